<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Hoja de juego</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>missing value after %1</source>
        <translation>falta un valor después de %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se ha indicado más de una vez</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 goes with --save-pdf or --print</source>
        <translation>%1 solo se puede usar junto con --save-pdf o --print</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not %3</source>
        <translation>%1 admite un número entero del 1 al %2, no %3</translation>
    </message>
    <message>
        <source>a set has %1 sheets: --first %2 leaves room for %3, not %4</source>
        <translation>una serie tiene %1 hojas: --first %2 deja sitio para %3, no para %4</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: the name is not UTF-8, and the program writes a file only under the name it was given.</source>
        <translation>No se ha podido guardar la hoja como %1: el nombre no está en UTF-8 y el programa solo escribe un archivo con el nombre exacto que se le ha indicado.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión no conoce la impresora %1.</translation>
    </message>
    <message>
        <source>Makes game sheets for a pencil-and-paper points game. Without options it opens its window; with --save-pdf or --print it makes the sheets without any window or display.</source>
        <translation>Crea hojas para un juego de puntuación de lápiz y papel. Sin opciones, abre su ventana; con --save-pdf o --print, crea las hojas sin abrir ninguna ventana y sin necesidad de pantalla gráfica.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Write the sheets into FILE, a PDF of one sheet a page on the locale&apos;s paper, and end; “-” writes it to the standard output.</source>
        <translation>Escribe las hojas en FILE, un PDF con una hoja por página en el tamaño de papel de la configuración regional, y termina; «-» lo escribe en la salida estándar.</translation>
    </message>
    <message>
        <source>Print the sheets as one job on the default printer (or on --printer), on its own paper, and end.</source>
        <translation>Imprime las hojas como un único trabajo de impresión en la impresora predeterminada (o en la indicada con --printer), en el papel de la propia impresora, y termina.</translation>
    </message>
    <message>
        <source>With --print: the printer to print on, as lp names it (NAME or NAME/INSTANCE).</source>
        <translation>Con --print: la impresora en la que imprimir, con el nombre que le da lp (NAME o NAME/INSTANCE).</translation>
    </message>
    <message>
        <source>How many sheets, 1 to %1 (1 unless given): the first sheet, then the next ones.</source>
        <translation>Cuántas hojas, de 1 a %1 (1 si no se indica): la primera hoja y, a continuación, las siguientes.</translation>
    </message>
    <message>
        <source>The set the sheets are of, 1 to %1 (1 unless given). Set 1 is the series the window shows from its start; every other set is a fixed series of its own, the same on every machine.</source>
        <translation>La serie a la que pertenecen las hojas, de 1 a %1 (1 si no se indica). La serie 1 es la secuencia que muestra la ventana al abrirse; cada una de las demás series es una secuencia fija propia, igual en todos los equipos.</translation>
    </message>
    <message>
        <source>The number in its set of the first sheet (1 unless given), to print a sheet or a series of them again.</source>
        <translation>El número de la primera hoja dentro de su serie (1 si no se indica), para volver a imprimir una hoja o una secuencia de hojas.</translation>
    </message>
    <message>
        <source>How many copies of the sheets, 1 to %1 (1 unless given), collated: sheets A and B in two copies come out A B A B.</source>
        <translation>Cuántas copias de las hojas, de 1 a %1 (1 si no se indica), intercaladas: dos copias de las hojas A y B salen en el orden A B A B.</translation>
    </message>
    <message>
        <source>Leave out the line under each sheet that names its set and number (“Set 7 · Sheet 12”).</source>
        <translation>Omite la línea bajo cada hoja que indica su serie y su número («Serie 7 · Hoja 12»).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>%1; see “quillrun --help”.</source>
        <translation>%1; consulte «quillrun --help».</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>--save-pdf and --print cannot be given together</source>
        <translation>--save-pdf y --print no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>--printer goes with --print</source>
        <translation>--printer solo se puede usar junto con --print</translation>
    </message>
    <message>
        <source>--save-pdf needs the name of the file to write</source>
        <translation>--save-pdf necesita el nombre del archivo que se va a escribir</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer necesita el nombre de una impresora</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <source>Saved %n sheets to %1</source>
        <translation>
            <numerusform>Se ha guardado %n hoja en %1</numerusform>
            <numerusform>Se han guardado %n hojas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the print system…</source>
        <translation>Esperando al sistema de impresión…</translation>
    </message>
    <message>
        <source>Drawing sheet %1 of %2…</source>
        <translation>Dibujando la hoja %1 de %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saved the sheet to %1</source>
        <translation>Se ha guardado la hoja en %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the saving was cancelled before the file was written.</source>
        <translation>No se ha guardado nada: el guardado se canceló antes de escribir el archivo.</translation>
    </message>
    <message>
        <source>Nothing was printed: the print was cancelled before it was sent to the printer.</source>
        <translation>No se ha impreso nada: la impresión se canceló antes de enviarla a la impresora.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>The sheet cannot be saved in your home folder: its name (“%1”) cannot be read in this system&apos;s character encoding, so the program cannot open it. Choose another folder to save the sheet in.</source>
        <translation>La hoja no se puede guardar en su carpeta personal: su nombre («%1») no se puede leer en la codificación de caracteres de este sistema, así que el programa no puede abrirla. Elija otra carpeta para guardar la hoja.</translation>
    </message>
    <message>
        <source>Your home folder (“%1”) does not exist, nor does a documents folder. Choose a folder to save the sheet in.</source>
        <translation>Su carpeta personal («%1») no existe, ni tampoco una carpeta de documentos. Elija una carpeta para guardar la hoja.</translation>
    </message>
    <message>
        <source>Save the sheet as PDF</source>
        <translation>Guardar la hoja como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet was not saved: the file name holds a control character (a line break or a tab, for instance), which a file name must not hold. Choose another name.</source>
        <translation>No se ha guardado la hoja: el nombre del archivo contiene un carácter de control (por ejemplo, un salto de línea o un tabulador), que un nombre de archivo no debe contener. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 – %2 (default)</source>
        <translation>%1 – %2 (predeterminada)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The number of sheets must be a whole number from 1 to %1.</source>
        <translation>El número de hojas debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to %1.</source>
        <translation>El número de copias debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>The set must be a whole number from 1 to %1.</source>
        <translation>La serie debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>The first sheet must be a whole number from 1 to %1.</source>
        <translation>La primera hoja debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>A set has %1 sheets: from sheet %2, at most %3 can be printed.</source>
        <translation>Una serie tiene %1 hojas: desde la hoja %2 se pueden imprimir como máximo %3.</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>No se ha podido imprimir la hoja: no se ha podido cargar la biblioteca cliente del sistema de impresión (%1).</translation>
    </message>
    <message>
        <source>The sheets could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>No se han podido imprimir las hojas: no se ha podido cargar la biblioteca cliente del sistema de impresión (%1).</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión en %1 no ha respondido en %2 segundos.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>No se han impreso las hojas: el sistema de impresión en %1 no ha respondido en %2 segundos.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>No se ha impreso la hoja: no se ha podido conectar con el sistema de impresión en %1; no está en ejecución.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>No se han impreso las hojas: no se ha podido conectar con el sistema de impresión en %1; no está en ejecución.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection before it took the sheet.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión en %1 ha cortado la conexión antes de recibir la hoja.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection before it took the sheets.</source>
        <translation>No se han impreso las hojas: el sistema de impresión en %1 ha cortado la conexión antes de recibir las hojas.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 stopped running before it took the sheet.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión en %1 ha dejado de funcionar antes de recibir la hoja.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 stopped running before it took the sheets.</source>
        <translation>No se han impreso las hojas: el sistema de impresión en %1 ha dejado de funcionar antes de recibir las hojas.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión no conoce la impresora %1.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1 is not known to the print system.</source>
        <translation>No se han impreso las hojas: el sistema de impresión no conoce la impresora %1.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión no conoce la impresora %1, establecida como predeterminada en el ajuste %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>No se han impreso las hojas: el sistema de impresión no conoce la impresora %1, establecida como predeterminada en el ajuste %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión no conoce la impresora %1, establecida como predeterminada en %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>No se han impreso las hojas: el sistema de impresión no conoce la impresora %1, establecida como predeterminada en %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: no default printer is set up.</source>
        <translation>No se ha impreso la hoja: no hay ninguna impresora predeterminada configurada.</translation>
    </message>
    <message>
        <source>The sheets were not printed: no default printer is set up.</source>
        <translation>No se han impreso las hojas: no hay ninguna impresora predeterminada configurada.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>No se ha impreso la hoja: el sistema de impresión en %1 no ha podido indicar cuál es la impresora predeterminada (%2).</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>No se han impreso las hojas: el sistema de impresión en %1 no ha podido indicar cuál es la impresora predeterminada (%2).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheet: %2.</source>
        <translation>La impresora %1 no ha aceptado la hoja: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheets: %2.</source>
        <translation>La impresora %1 no ha aceptado las hojas: %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection while the sheet was being sent to the printer %2.</source>
        <translation>No se ha impreso la hoja: el sistema de impresión en %1 ha cortado la conexión mientras se enviaba la hoja a la impresora %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection while the sheets were being sent to the printer %2.</source>
        <translation>No se han impreso las hojas: el sistema de impresión en %1 ha cortado la conexión mientras se enviaban las hojas a la impresora %2.</translation>
    </message>
    <message>
        <source>The sheet was sent to the printer %1, but the print system never confirmed that it took it, so it may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>La hoja se ha enviado a la impresora %1, pero el sistema de impresión no ha confirmado que la haya recibido, así que aún podría imprimirse: revise la cola de la impresora antes de volver a imprimir.</translation>
    </message>
    <message>
        <source>The sheets were sent to the printer %1, but the print system never confirmed that it took them, so they may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Las hojas se han enviado a la impresora %1, pero el sistema de impresión no ha confirmado que las haya recibido, así que aún podrían imprimirse: revise la cola de la impresora antes de volver a imprimir.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output: %1.</source>
        <translation>No se ha podido escribir la hoja en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>The sheets could not be written to the standard output: %1.</source>
        <translation>No se han podido escribir las hojas en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>No se ha podido guardar la hoja como «%1»: no hay suficiente espacio libre en el disco.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>No se han podido guardar las hojas como «%1»: no hay suficiente espacio libre en el disco.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: %2.</source>
        <translation>No se ha podido guardar la hoja como «%1»: %2.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: %2.</source>
        <translation>No se han podido guardar las hojas como «%1»: %2.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>No se ha podido obtener la lista de impresoras: no se ha podido cargar la biblioteca cliente del sistema de impresión (%1).</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>No se ha podido obtener la lista de impresoras: el sistema de impresión en %1 no ha respondido en %2 segundos.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 could not be reached; it is not running.</source>
        <translation>No se ha podido obtener la lista de impresoras: no se ha podido conectar con el sistema de impresión en %1; no está en ejecución.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>no se ha podido escribir la salida</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se ha podido escribir el archivo</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>No font is installed, so every text of the program shows as empty boxes, on the screen and on paper. Install the font package fonts-liberation2 and start the program again.</source>
        <translation>No hay ningún tipo de letra instalado, así que todos los textos del programa se ven como recuadros vacíos, en la pantalla y en el papel. Instale el paquete de tipos de letra fonts-liberation2 y vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>QueueWait</name>
    <message>
        <source>The printer %1 is paused: the job waits in its queue until the printer is resumed.</source>
        <translation>La impresora %1 está en pausa: el trabajo espera en su cola hasta que se reanude la impresora.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: the job waits in its queue until the print system reaches it.</source>
        <translation>No se puede conectar con la impresora %1: el trabajo espera en su cola hasta que el sistema de impresión conecte con ella.</translation>
    </message>
    <message>
        <source>The printer %1 is out of paper: the job waits in its queue until paper is loaded.</source>
        <translation>La impresora %1 no tiene papel: el trabajo espera en su cola hasta que se cargue papel.</translation>
    </message>
    <message>
        <source>The printer %1 is out of toner or ink: the job waits in its queue until it is replaced.</source>
        <translation>La impresora %1 no tiene tóner o tinta: el trabajo espera en su cola hasta que se sustituya.</translation>
    </message>
    <message>
        <source>The printer %1 reports a fault (%2): the job waits in its queue until it is cleared.</source>
        <translation>La impresora %1 informa de un fallo (%2): el trabajo espera en su cola hasta que se resuelva.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Set %1 · Sheet %2</source>
        <translation>Serie %1 · Hoja %2</translation>
    </message>
    <message>
        <source>KESTOVAR Quillrun game form</source>
        <translation>Hoja de juego de KESTOVAR Quillrun</translation>
    </message>
    <message numerus="yes">
        <source>KESTOVAR Quillrun game forms, %n sheets</source>
        <translation>
            <numerusform>Hojas de juego de KESTOVAR Quillrun, %n hoja</numerusform>
            <numerusform>Hojas de juego de KESTOVAR Quillrun, %n hojas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (no están definidas ni DISPLAY ni WAYLAND_DISPLAY); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%1” needs an X display, and DISPLAY is not set); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (la plataforma «%1» necesita una pantalla X y DISPLAY no está definida); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the X display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (la plataforma «%2» necesita la pantalla X «%1», que no se puede abrir); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (the X display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (no se puede abrir la pantalla X «%1»); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the Wayland display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (la plataforma «%2» necesita la pantalla Wayland «%1», que no se puede abrir); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (the Wayland display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (no se puede abrir la pantalla Wayland «%1»); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs an X display or the Wayland display “%1”: DISPLAY is not set, and the Wayland display cannot be opened); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (la plataforma «%2» necesita una pantalla X o la pantalla Wayland «%1»: DISPLAY no está definida y la pantalla Wayland no se puede abrir); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%3” needs the X display “%1” or the Wayland display “%2”, and neither can be opened); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (la plataforma «%3» necesita la pantalla X «%1» o la pantalla Wayland «%2», y no se puede abrir ninguna de las dos); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>no graphical display was found (neither the X display “%1” nor the Wayland display “%2” can be opened); the program needs a desktop session.</source>
        <translation>no se encontró ninguna pantalla gráfica (no se puede abrir ni la pantalla X «%1» ni la pantalla Wayland «%2»); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts); the program needs a desktop session.</source>
        <translation>no se pudo iniciar el sistema de ventanas (Qt no encontró ningún complemento de plataforma que se inicie); el programa necesita una sesión de escritorio.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts for the platform “%1”); the program needs a desktop session.</source>
        <translation>no se pudo iniciar el sistema de ventanas (Qt no encontró ningún complemento de plataforma que se inicie para la plataforma «%1»); el programa necesita una sesión de escritorio.</translation>
    </message>
</context>
<context>
    <name>quillrun::Form1</name>
    <message>
        <source>Game form, set %1, sheet %2</source>
        <translation>Hoja de juego, serie %1, hoja %2</translation>
    </message>
    <message>
        <source>&amp;Generate New</source>
        <translation>Generar &amp;nueva</translation>
    </message>
    <message>
        <source>&amp;Printing</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Guardar como PDF…</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>Go to S&amp;heet…</source>
        <translation>Ir a la &amp;hoja…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>New sheet.</source>
        <translation>Hoja nueva.</translation>
    </message>
    <message>
        <source>Set %1, sheet %2.</source>
        <translation>Serie %1, hoja %2.</translation>
    </message>
    <message>
        <source>Sheet sent to the printer.</source>
        <translation>Hoja enviada a la impresora.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer.</source>
        <translation>
            <numerusform>%n hoja enviada a la impresora.</numerusform>
            <numerusform>%n hojas enviadas a la impresora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheet sent to the printer %1.</source>
        <translation>Hoja enviada a la impresora %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer %1.</source>
        <translation>
            <numerusform>%n hoja enviada a la impresora %1.</numerusform>
            <numerusform>%n hojas enviadas a la impresora %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillrun::GoToSheetDialog</name>
    <message>
        <source>Go to Sheet</source>
        <translation>Ir a la hoja</translation>
    </message>
    <message>
        <source>Set 1 is the series every launch shows; every other set is a series of its own</source>
        <translation>La serie 1 es la secuencia que se muestra cada vez que se abre el programa; cada una de las demás series es una secuencia propia</translation>
    </message>
    <message>
        <source>The sheet&apos;s number in its set, 1 its first</source>
        <translation>El número de la hoja dentro de su serie; la primera es la 1</translation>
    </message>
    <message>
        <source>&amp;Set:</source>
        <translation>&amp;Serie:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
</context>
<context>
    <name>quillrun::PrintDialog</name>
    <message>
        <source>Print on &amp;both sides</source>
        <translation>Imprimir a &amp;doble cara</translation>
    </message>
    <message>
        <source>&amp;Number each sheet</source>
        <translation>&amp;Numerar cada hoja</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Each sheet is a different one, one a page, the first the one shown</source>
        <translation>Cada hoja es distinta, una por página; la primera es la que se muestra</translation>
    </message>
    <message>
        <source>Each copy holds every sheet, in order</source>
        <translation>Cada copia contiene todas las hojas, en orden</translation>
    </message>
    <message>
        <source>Under each sheet, its set and number</source>
        <translation>Bajo cada hoja, su serie y su número</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Impresora predeterminada</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Number of &amp;sheets:</source>
        <translation>Número de &amp;hojas:</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>C&amp;opies:</source>
        <translation>C&amp;opias:</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>&amp;Serie:</translation>
    </message>
    <message>
        <source>&amp;First sheet:</source>
        <translation>&amp;Primera hoja:</translation>
    </message>
</context>
</TS>
