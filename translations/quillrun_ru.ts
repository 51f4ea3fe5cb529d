<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Игровой бланк</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>missing value after %1</source>
        <translation>не указано значение после %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 указан более одного раза</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>%1 goes with --save-pdf or --print</source>
        <translation>%1 используется только вместе с --save-pdf или --print</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not %3</source>
        <translation>%1 принимает целое число от 1 до %2, а не %3</translation>
    </message>
    <message>
        <source>a set has %1 sheets: --first %2 leaves room for %3, not %4</source>
        <translation>в наборе %1 листов: при --first %2 остаётся место только для %3, а не для %4</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: the name is not UTF-8, and the program writes a file only under the name it was given.</source>
        <translation>Не удалось сохранить лист как %1: имя файла не в кодировке UTF-8, а программа сохраняет файл только под тем именем, которое ей передано.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Лист не напечатан: принтер %1 неизвестен системе печати.</translation>
    </message>
    <message>
        <source>Makes game sheets for a pencil-and-paper points game. Without options it opens its window; with --save-pdf or --print it makes the sheets without any window or display.</source>
        <translation>Создаёт игровые бланки для игры на очки с карандашом и бумагой. Без параметров открывает окно программы; с --save-pdf или --print создаёт листы, не открывая окон и не требуя дисплея.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
    <message>
        <source>Write the sheets into FILE, a PDF of one sheet a page on the locale&apos;s paper, and end; “-” writes it to the standard output.</source>
        <translation>Записать листы в файл FILE (PDF, по листу на страницу, формат бумаги — по локали) и выйти; «-» — записать в стандартный вывод.</translation>
    </message>
    <message>
        <source>Print the sheets as one job on the default printer (or on --printer), on its own paper, and end.</source>
        <translation>Напечатать листы одним заданием печати на принтере по умолчанию (или на принтере из --printer), на бумаге, заданной для этого принтера, и выйти.</translation>
    </message>
    <message>
        <source>With --print: the printer to print on, as lp names it (NAME or NAME/INSTANCE).</source>
        <translation>Вместе с --print: принтер для печати, под тем именем, которое использует lp (NAME или NAME/INSTANCE).</translation>
    </message>
    <message>
        <source>How many sheets, 1 to %1 (1 unless given): the first sheet, then the next ones.</source>
        <translation>Количество листов, от 1 до %1 (по умолчанию 1): первый лист и следующие за ним.</translation>
    </message>
    <message>
        <source>The set the sheets are of, 1 to %1 (1 unless given). Set 1 is the series the window shows from its start; every other set is a fixed series of its own, the same on every machine.</source>
        <translation>Набор, из которого берутся листы, от 1 до %1 (по умолчанию 1). Набор 1 — это серия, которую показывает окно программы после запуска; каждый другой набор — своя неизменная серия, одинаковая на любом компьютере.</translation>
    </message>
    <message>
        <source>The number in its set of the first sheet (1 unless given), to print a sheet or a series of them again.</source>
        <translation>Номер первого листа в его наборе (по умолчанию 1) — чтобы заново напечатать лист или серию листов.</translation>
    </message>
    <message>
        <source>How many copies of the sheets, 1 to %1 (1 unless given), collated: sheets A and B in two copies come out A B A B.</source>
        <translation>Количество копий, от 1 до %1 (по умолчанию 1), с разбором по копиям: листы A и B в двух копиях выходят в порядке A B A B.</translation>
    </message>
    <message>
        <source>Leave out the line under each sheet that names its set and number (“Set 7 · Sheet 12”).</source>
        <translation>Не добавлять под каждым листом строку с номером набора и листа («Набор 7 · Лист 12»).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>%1; see “quillrun --help”.</source>
        <translation>%1; см. «quillrun --help».</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>--save-pdf and --print cannot be given together</source>
        <translation>--save-pdf и --print нельзя указывать вместе</translation>
    </message>
    <message>
        <source>--printer goes with --print</source>
        <translation>--printer используется только вместе с --print</translation>
    </message>
    <message>
        <source>--save-pdf needs the name of the file to write</source>
        <translation>для --save-pdf нужно имя файла, в который записывать</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>для --printer нужно имя принтера</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>ошибка записи: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>ошибка записи</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <source>Saved %n sheets to %1</source>
        <translation>
            <numerusform>%n лист сохранён в %1</numerusform>
            <numerusform>%n листа сохранены в %1</numerusform>
            <numerusform>%n листов сохранены в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the print system…</source>
        <translation>Ожидание системы печати…</translation>
    </message>
    <message>
        <source>Drawing sheet %1 of %2…</source>
        <translation>Подготовка листа %1 из %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Saved the sheet to %1</source>
        <translation>Лист сохранён в %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the saving was cancelled before the file was written.</source>
        <translation>Ничего не сохранено: сохранение отменено до записи файла.</translation>
    </message>
    <message>
        <source>Nothing was printed: the print was cancelled before it was sent to the printer.</source>
        <translation>Ничего не напечатано: печать отменена до отправки на принтер.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Сохранить как PDF…</translation>
    </message>
    <message>
        <source>The sheet cannot be saved in your home folder: its name (“%1”) cannot be read in this system&apos;s character encoding, so the program cannot open it. Choose another folder to save the sheet in.</source>
        <translation>Лист нельзя сохранить в домашней папке: её имя («%1») не читается в кодировке символов этой системы, поэтому программа не может её открыть. Выберите другую папку для сохранения листа.</translation>
    </message>
    <message>
        <source>Your home folder (“%1”) does not exist, nor does a documents folder. Choose a folder to save the sheet in.</source>
        <translation>Домашней папки («%1») нет, как нет и папки документов. Выберите папку для сохранения листа.</translation>
    </message>
    <message>
        <source>Save the sheet as PDF</source>
        <translation>Сохранить лист как PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet was not saved: the file name holds a control character (a line break or a tab, for instance), which a file name must not hold. Choose another name.</source>
        <translation>Лист не сохранён: в имени файла есть управляющий символ (например, перевод строки или табуляция), которого в имени файла быть не должно. Выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 – %2 (default)</source>
        <translation>%1 – %2 (по умолчанию)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The number of sheets must be a whole number from 1 to %1.</source>
        <translation>Количество листов должно быть целым числом от 1 до %1.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to %1.</source>
        <translation>Количество копий должно быть целым числом от 1 до %1.</translation>
    </message>
    <message>
        <source>The set must be a whole number from 1 to %1.</source>
        <translation>Номер набора должен быть целым числом от 1 до %1.</translation>
    </message>
    <message>
        <source>The first sheet must be a whole number from 1 to %1.</source>
        <translation>Номер первого листа должен быть целым числом от 1 до %1.</translation>
    </message>
    <message>
        <source>A set has %1 sheets: from sheet %2, at most %3 can be printed.</source>
        <translation>В наборе %1 листов: начиная с листа %2, можно напечатать не более %3.</translation>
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
        <translation>Не удалось напечатать лист: ошибка загрузки клиентской библиотеки системы печати (%1).</translation>
    </message>
    <message>
        <source>The sheets could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Не удалось напечатать листы: ошибка загрузки клиентской библиотеки системы печати (%1).</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Лист не напечатан: система печати по адресу %1 не ответила за %2 с.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Листы не напечатаны: система печати по адресу %1 не ответила за %2 с.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Лист не напечатан: система печати по адресу %1 недоступна — она не запущена.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Листы не напечатаны: система печати по адресу %1 недоступна — она не запущена.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection before it took the sheet.</source>
        <translation>Лист не напечатан: система печати по адресу %1 разорвала соединение, не приняв лист.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection before it took the sheets.</source>
        <translation>Листы не напечатаны: система печати по адресу %1 разорвала соединение, не приняв листы.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 stopped running before it took the sheet.</source>
        <translation>Лист не напечатан: система печати по адресу %1 завершила работу, не приняв лист.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 stopped running before it took the sheets.</source>
        <translation>Листы не напечатаны: система печати по адресу %1 завершила работу, не приняв листы.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Лист не напечатан: принтер %1 неизвестен системе печати.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1 is not known to the print system.</source>
        <translation>Листы не напечатаны: принтер %1 неизвестен системе печати.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Лист не напечатан: принтер %1, заданный по умолчанию параметром %2, неизвестен системе печати.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Листы не напечатаны: принтер %1, заданный по умолчанию параметром %2, неизвестен системе печати.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Лист не напечатан: принтер %1, заданный по умолчанию в файле %2, неизвестен системе печати.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Листы не напечатаны: принтер %1, заданный по умолчанию в файле %2, неизвестен системе печати.</translation>
    </message>
    <message>
        <source>The sheet was not printed: no default printer is set up.</source>
        <translation>Лист не напечатан: принтер по умолчанию не настроен.</translation>
    </message>
    <message>
        <source>The sheets were not printed: no default printer is set up.</source>
        <translation>Листы не напечатаны: принтер по умолчанию не настроен.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Лист не напечатан: система печати по адресу %1 не смогла определить принтер по умолчанию (%2).</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Листы не напечатаны: система печати по адресу %1 не смогла определить принтер по умолчанию (%2).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheet: %2.</source>
        <translation>Принтер %1 не принял лист: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheets: %2.</source>
        <translation>Принтер %1 не принял листы: %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection while the sheet was being sent to the printer %2.</source>
        <translation>Лист не напечатан: система печати по адресу %1 разорвала соединение во время отправки листа на принтер %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection while the sheets were being sent to the printer %2.</source>
        <translation>Листы не напечатаны: система печати по адресу %1 разорвала соединение во время отправки листов на принтер %2.</translation>
    </message>
    <message>
        <source>The sheet was sent to the printer %1, but the print system never confirmed that it took it, so it may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Лист отправлен на принтер %1, но система печати так и не подтвердила, что приняла его, поэтому он ещё может быть напечатан: прежде чем печатать снова, проверьте очередь печати принтера.</translation>
    </message>
    <message>
        <source>The sheets were sent to the printer %1, but the print system never confirmed that it took them, so they may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Листы отправлены на принтер %1, но система печати так и не подтвердила, что приняла их, поэтому они ещё могут быть напечатаны: прежде чем печатать снова, проверьте очередь печати принтера.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output: %1.</source>
        <translation>Не удалось записать лист в стандартный вывод: %1.</translation>
    </message>
    <message>
        <source>The sheets could not be written to the standard output: %1.</source>
        <translation>Не удалось записать листы в стандартный вывод: %1.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Не удалось сохранить лист как «%1»: на диске недостаточно свободного места.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Не удалось сохранить листы как «%1»: на диске недостаточно свободного места.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: %2.</source>
        <translation>Не удалось сохранить лист как «%1»: %2.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: %2.</source>
        <translation>Не удалось сохранить листы как «%1»: %2.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Не удалось получить список принтеров: ошибка загрузки клиентской библиотеки системы печати (%1).</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Не удалось получить список принтеров: система печати по адресу %1 не ответила за %2 с.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Не удалось получить список принтеров: система печати по адресу %1 недоступна — она не запущена.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>не удалось записать вывод</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>не удалось записать файл</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>причина не указана</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>No font is installed, so every text of the program shows as empty boxes, on the screen and on paper. Install the font package fonts-liberation2 and start the program again.</source>
        <translation>Не установлено ни одного шрифта, поэтому весь текст программы отображается пустыми прямоугольниками — и на экране, и на бумаге. Установите пакет шрифтов fonts-liberation2 и запустите программу снова.</translation>
    </message>
</context>
<context>
    <name>QueueWait</name>
    <message>
        <source>The printer %1 is paused: the job waits in its queue until the printer is resumed.</source>
        <translation>Принтер %1 приостановлен: задание ждёт в очереди, пока работа принтера не будет возобновлена.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: the job waits in its queue until the print system reaches it.</source>
        <translation>Принтер %1 недоступен: задание ждёт в очереди, пока система печати не свяжется с ним.</translation>
    </message>
    <message>
        <source>The printer %1 is out of paper: the job waits in its queue until paper is loaded.</source>
        <translation>В принтере %1 закончилась бумага: задание ждёт в очереди, пока не будет загружена бумага.</translation>
    </message>
    <message>
        <source>The printer %1 is out of toner or ink: the job waits in its queue until it is replaced.</source>
        <translation>В принтере %1 закончился тонер или чернила: задание ждёт в очереди до их замены.</translation>
    </message>
    <message>
        <source>The printer %1 reports a fault (%2): the job waits in its queue until it is cleared.</source>
        <translation>Принтер %1 сообщает о неисправности (%2): задание ждёт в очереди, пока она не будет устранена.</translation>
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
        <translation>Набор %1 · Лист %2</translation>
    </message>
    <message>
        <source>KESTOVAR Quillrun game form</source>
        <translation>Игровой бланк KESTOVAR Quillrun</translation>
    </message>
    <message numerus="yes">
        <source>KESTOVAR Quillrun game forms, %n sheets</source>
        <translation>
            <numerusform>Игровые бланки KESTOVAR Quillrun, %n лист</numerusform>
            <numerusform>Игровые бланки KESTOVAR Quillrun, %n листа</numerusform>
            <numerusform>Игровые бланки KESTOVAR Quillrun, %n листов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (не заданы ни DISPLAY, ни WAYLAND_DISPLAY); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%1” needs an X display, and DISPLAY is not set); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (платформе «%1» нужен дисплей X, а переменная DISPLAY не задана); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the X display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (платформе «%2» нужен дисплей X «%1», но его не удаётся открыть); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (the X display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (не удаётся открыть дисплей X «%1»); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the Wayland display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (платформе «%2» нужен дисплей Wayland «%1», но его не удаётся открыть); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (the Wayland display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (не удаётся открыть дисплей Wayland «%1»); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs an X display or the Wayland display “%1”: DISPLAY is not set, and the Wayland display cannot be opened); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (платформе «%2» нужен дисплей X или дисплей Wayland «%1»: переменная DISPLAY не задана, а дисплей Wayland не удаётся открыть); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%3” needs the X display “%1” or the Wayland display “%2”, and neither can be opened); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (платформе «%3» нужен дисплей X «%1» или дисплей Wayland «%2», но не удаётся открыть ни тот, ни другой); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>no graphical display was found (neither the X display “%1” nor the Wayland display “%2” can be opened); the program needs a desktop session.</source>
        <translation>графический дисплей не найден (не удаётся открыть ни дисплей X «%1», ни дисплей Wayland «%2»); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts); the program needs a desktop session.</source>
        <translation>не удалось запустить оконную систему (Qt не нашёл ни одного модуля платформы, который бы запустился); программе нужен сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts for the platform “%1”); the program needs a desktop session.</source>
        <translation>не удалось запустить оконную систему (Qt не нашёл ни одного модуля платформы, который бы запустился для платформы «%1»); программе нужен сеанс рабочего стола.</translation>
    </message>
</context>
<context>
    <name>quillrun::Form1</name>
    <message>
        <source>Game form, set %1, sheet %2</source>
        <translation>Игровой бланк, набор %1, лист %2</translation>
    </message>
    <message>
        <source>&amp;Generate New</source>
        <translation>&amp;Новый лист</translation>
    </message>
    <message>
        <source>&amp;Printing</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Сохранить как PDF…</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Веб-сайт</translation>
    </message>
    <message>
        <source>Go to S&amp;heet…</source>
        <translation>Перейти к &amp;листу…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>New sheet.</source>
        <translation>Новый лист.</translation>
    </message>
    <message>
        <source>Set %1, sheet %2.</source>
        <translation>Набор %1, лист %2.</translation>
    </message>
    <message>
        <source>Sheet sent to the printer.</source>
        <translation>Лист отправлен на принтер.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer.</source>
        <translation>
            <numerusform>%n лист отправлен на принтер.</numerusform>
            <numerusform>%n листа отправлены на принтер.</numerusform>
            <numerusform>%n листов отправлены на принтер.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheet sent to the printer %1.</source>
        <translation>Лист отправлен на принтер %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer %1.</source>
        <translation>
            <numerusform>%n лист отправлен на принтер %1.</numerusform>
            <numerusform>%n листа отправлены на принтер %1.</numerusform>
            <numerusform>%n листов отправлены на принтер %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillrun::GoToSheetDialog</name>
    <message>
        <source>Go to Sheet</source>
        <translation>Перейти к листу</translation>
    </message>
    <message>
        <source>Set 1 is the series every launch shows; every other set is a series of its own</source>
        <translation>Набор 1 — серия, которая показывается при каждом запуске; каждый другой набор — отдельная серия</translation>
    </message>
    <message>
        <source>The sheet&apos;s number in its set, 1 its first</source>
        <translation>Номер листа в наборе, начиная с 1</translation>
    </message>
    <message>
        <source>&amp;Set:</source>
        <translation>&amp;Набор:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Лист:</translation>
    </message>
</context>
<context>
    <name>quillrun::PrintDialog</name>
    <message>
        <source>Print on &amp;both sides</source>
        <translation>Печать с &amp;двух сторон</translation>
    </message>
    <message>
        <source>&amp;Number each sheet</source>
        <translation>&amp;Нумеровать каждый лист</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Each sheet is a different one, one a page, the first the one shown</source>
        <translation>Все листы разные, по одному на страницу, первый — показанный</translation>
    </message>
    <message>
        <source>Each copy holds every sheet, in order</source>
        <translation>Каждая копия содержит все листы по порядку</translation>
    </message>
    <message>
        <source>Under each sheet, its set and number</source>
        <translation>Под каждым листом — его набор и номер</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Принтер по умолчанию</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Файл PDF</translation>
    </message>
    <message>
        <source>Number of &amp;sheets:</source>
        <translation>Количество &amp;листов:</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Принтер:</translation>
    </message>
    <message>
        <source>C&amp;opies:</source>
        <translation>&amp;Копии:</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>На&amp;бор:</translation>
    </message>
    <message>
        <source>&amp;First sheet:</source>
        <translation>П&amp;ервый лист:</translation>
    </message>
</context>
</TS>
