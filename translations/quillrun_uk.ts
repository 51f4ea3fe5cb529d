<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Accessibility</name>
    <message>
        <source>Commands</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Ігровий бланк</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>missing value after %1</source>
        <translation>не вказано значення після %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не приймає значення</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 вказано більше одного разу</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>зайвий аргумент %1</translation>
    </message>
    <message>
        <source>%1 goes with --save-pdf or --print</source>
        <translation>%1 використовується лише разом із --save-pdf або --print</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not %3</source>
        <translation>%1 приймає ціле число від 1 до %2, а не %3</translation>
    </message>
    <message>
        <source>a set has %1 sheets: --first %2 leaves room for %3, not %4</source>
        <translation>у наборі %1 аркушів: з --first %2 лишається місце лише для %3, а не для %4</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: the name is not UTF-8, and the program writes a file only under the name it was given.</source>
        <translation>Не вдалося зберегти аркуш як %1: назва файлу не в кодуванні UTF-8, а програма зберігає файл лише під тією назвою, яку їй передано.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Аркуш не надруковано: принтер %1 невідомий системі друку.</translation>
    </message>
    <message>
        <source>Makes game sheets for a pencil-and-paper points game. Without options it opens its window; with --save-pdf or --print it makes the sheets without any window or display.</source>
        <translation>Створює ігрові бланки для гри на очки з олівцем і папером. Без параметрів відкриває вікно програми; з --save-pdf або --print створює аркуші, не відкриваючи вікон і не потребуючи дисплея.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Показати версію програми і вийти.</translation>
    </message>
    <message>
        <source>Write the sheets into FILE, a PDF of one sheet a page on the locale&apos;s paper, and end; “-” writes it to the standard output.</source>
        <translation>Записати аркуші у файл FILE (PDF, по аркушу на сторінку, формат паперу — за локаллю) і вийти; «-» — записати до стандартного виводу.</translation>
    </message>
    <message>
        <source>Print the sheets as one job on the default printer (or on --printer), on its own paper, and end.</source>
        <translation>Надрукувати аркуші одним завданням друку на типовому принтері (або на принтері з --printer), на папері, заданому для цього принтера, і вийти.</translation>
    </message>
    <message>
        <source>With --print: the printer to print on, as lp names it (NAME or NAME/INSTANCE).</source>
        <translation>Разом із --print: принтер для друку, під тією назвою, яку використовує lp (NAME або NAME/INSTANCE).</translation>
    </message>
    <message>
        <source>How many sheets, 1 to %1 (1 unless given): the first sheet, then the next ones.</source>
        <translation>Кількість аркушів, від 1 до %1 (типово 1): перший аркуш і наступні за ним.</translation>
    </message>
    <message>
        <source>The set the sheets are of, 1 to %1 (1 unless given). Set 1 is the series the window shows from its start; every other set is a fixed series of its own, the same on every machine.</source>
        <translation>Набір, з якого беруться аркуші, від 1 до %1 (типово 1). Набір 1 — це серія, яку показує вікно програми після запуску; кожен інший набір — окрема незмінна серія, однакова на будь-якому комп’ютері.</translation>
    </message>
    <message>
        <source>The number in its set of the first sheet (1 unless given), to print a sheet or a series of them again.</source>
        <translation>Номер першого аркуша в його наборі (типово 1) — щоб повторно надрукувати аркуш або серію аркушів.</translation>
    </message>
    <message>
        <source>How many copies of the sheets, 1 to %1 (1 unless given), collated: sheets A and B in two copies come out A B A B.</source>
        <translation>Кількість копій, від 1 до %1 (типово 1), комплектами: аркуші A і B у двох копіях виходять у порядку A B A B.</translation>
    </message>
    <message>
        <source>Leave out the line under each sheet that names its set and number (“Set 7 · Sheet 12”).</source>
        <translation>Не додавати під кожним аркушем рядок із номером набору й аркуша («Набір 7 · Аркуш 12»).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>%1; see “quillrun --help”.</source>
        <translation>%1; див. «quillrun --help».</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>--save-pdf and --print cannot be given together</source>
        <translation>--save-pdf і --print не можна вказувати разом</translation>
    </message>
    <message>
        <source>--printer goes with --print</source>
        <translation>--printer використовується лише разом із --print</translation>
    </message>
    <message>
        <source>--save-pdf needs the name of the file to write</source>
        <translation>для --save-pdf потрібна назва файла, до якого записувати</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>для --printer потрібна назва принтера</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>помилка запису: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>помилка запису</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <source>Saved %n sheets to %1</source>
        <translation>
            <numerusform>%n аркуш збережено в %1</numerusform>
            <numerusform>%n аркуші збережено в %1</numerusform>
            <numerusform>%n аркушів збережено в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the print system…</source>
        <translation>Очікування системи друку…</translation>
    </message>
    <message>
        <source>Drawing sheet %1 of %2…</source>
        <translation>Підготовка аркуша %1 з %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Saved the sheet to %1</source>
        <translation>Аркуш збережено в %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the saving was cancelled before the file was written.</source>
        <translation>Нічого не збережено: збереження скасовано до запису файла.</translation>
    </message>
    <message>
        <source>Nothing was printed: the print was cancelled before it was sent to the printer.</source>
        <translation>Нічого не надруковано: друк скасовано до надсилання на принтер.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Зберегти як PDF…</translation>
    </message>
    <message>
        <source>The sheet cannot be saved in your home folder: its name (“%1”) cannot be read in this system&apos;s character encoding, so the program cannot open it. Choose another folder to save the sheet in.</source>
        <translation>Аркуш не можна зберегти в домашній теці: її назву («%1») не вдається прочитати в кодуванні символів цієї системи, тому програма не може її відкрити. Виберіть іншу теку для збереження аркуша.</translation>
    </message>
    <message>
        <source>Your home folder (“%1”) does not exist, nor does a documents folder. Choose a folder to save the sheet in.</source>
        <translation>Домашньої теки («%1») не існує, як і теки документів. Виберіть теку для збереження аркуша.</translation>
    </message>
    <message>
        <source>Save the sheet as PDF</source>
        <translation>Зберегти аркуш як PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet was not saved: the file name holds a control character (a line break or a tab, for instance), which a file name must not hold. Choose another name.</source>
        <translation>Аркуш не збережено: у назві файла є керівний символ (наприклад, розрив рядка або табуляція), якого в назві файла бути не повинно. Виберіть іншу назву.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 – %2 (default)</source>
        <translation>%1 – %2 (типовий)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (типовий)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The number of sheets must be a whole number from 1 to %1.</source>
        <translation>Кількість аркушів має бути цілим числом від 1 до %1.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to %1.</source>
        <translation>Кількість копій має бути цілим числом від 1 до %1.</translation>
    </message>
    <message>
        <source>The set must be a whole number from 1 to %1.</source>
        <translation>Номер набору має бути цілим числом від 1 до %1.</translation>
    </message>
    <message>
        <source>The first sheet must be a whole number from 1 to %1.</source>
        <translation>Номер першого аркуша має бути цілим числом від 1 до %1.</translation>
    </message>
    <message>
        <source>A set has %1 sheets: from sheet %2, at most %3 can be printed.</source>
        <translation>У наборі %1 аркушів: починаючи з аркуша %2, можна надрукувати не більше ніж %3.</translation>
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
        <translation>Не вдалося надрукувати аркуш: помилка завантаження клієнтської бібліотеки системи друку (%1).</translation>
    </message>
    <message>
        <source>The sheets could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Не вдалося надрукувати аркуші: помилка завантаження клієнтської бібліотеки системи друку (%1).</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Аркуш не надруковано: система друку за адресою %1 не відповіла протягом %2 с.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Аркуші не надруковано: система друку за адресою %1 не відповіла протягом %2 с.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Аркуш не надруковано: система друку за адресою %1 недоступна — її не запущено.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Аркуші не надруковано: система друку за адресою %1 недоступна — її не запущено.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection before it took the sheet.</source>
        <translation>Аркуш не надруковано: система друку за адресою %1 розірвала з’єднання, не прийнявши аркуш.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection before it took the sheets.</source>
        <translation>Аркуші не надруковано: система друку за адресою %1 розірвала з’єднання, не прийнявши аркуші.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 stopped running before it took the sheet.</source>
        <translation>Аркуш не надруковано: система друку за адресою %1 завершила роботу, не прийнявши аркуш.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 stopped running before it took the sheets.</source>
        <translation>Аркуші не надруковано: система друку за адресою %1 завершила роботу, не прийнявши аркуші.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Аркуш не надруковано: принтер %1 невідомий системі друку.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1 is not known to the print system.</source>
        <translation>Аркуші не надруковано: принтер %1 невідомий системі друку.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Аркуш не надруковано: принтер %1, заданий як типовий параметром %2, невідомий системі друку.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Аркуші не надруковано: принтер %1, заданий як типовий параметром %2, невідомий системі друку.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Аркуш не надруковано: принтер %1, заданий як типовий у файлі %2, невідомий системі друку.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Аркуші не надруковано: принтер %1, заданий як типовий у файлі %2, невідомий системі друку.</translation>
    </message>
    <message>
        <source>The sheet was not printed: no default printer is set up.</source>
        <translation>Аркуш не надруковано: типовий принтер не налаштовано.</translation>
    </message>
    <message>
        <source>The sheets were not printed: no default printer is set up.</source>
        <translation>Аркуші не надруковано: типовий принтер не налаштовано.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Аркуш не надруковано: система друку за адресою %1 не змогла визначити типовий принтер (%2).</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Аркуші не надруковано: система друку за адресою %1 не змогла визначити типовий принтер (%2).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheet: %2.</source>
        <translation>Принтер %1 не прийняв аркуш: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheets: %2.</source>
        <translation>Принтер %1 не прийняв аркуші: %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection while the sheet was being sent to the printer %2.</source>
        <translation>Аркуш не надруковано: система друку за адресою %1 розірвала з’єднання під час надсилання аркуша на принтер %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection while the sheets were being sent to the printer %2.</source>
        <translation>Аркуші не надруковано: система друку за адресою %1 розірвала з’єднання під час надсилання аркушів на принтер %2.</translation>
    </message>
    <message>
        <source>The sheet was sent to the printer %1, but the print system never confirmed that it took it, so it may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Аркуш надіслано на принтер %1, але система друку так і не підтвердила, що прийняла його, тож його ще може бути надруковано: перш ніж друкувати знову, перевірте чергу друку принтера.</translation>
    </message>
    <message>
        <source>The sheets were sent to the printer %1, but the print system never confirmed that it took them, so they may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Аркуші надіслано на принтер %1, але система друку так і не підтвердила, що прийняла їх, тож їх ще може бути надруковано: перш ніж друкувати знову, перевірте чергу друку принтера.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output: %1.</source>
        <translation>Не вдалося записати аркуш до стандартного виводу: %1.</translation>
    </message>
    <message>
        <source>The sheets could not be written to the standard output: %1.</source>
        <translation>Не вдалося записати аркуші до стандартного виводу: %1.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Не вдалося зберегти аркуш як «%1»: на диску недостатньо вільного місця.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Не вдалося зберегти аркуші як «%1»: на диску недостатньо вільного місця.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: %2.</source>
        <translation>Не вдалося зберегти аркуш як «%1»: %2.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: %2.</source>
        <translation>Не вдалося зберегти аркуші як «%1»: %2.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Не вдалося отримати список принтерів: помилка завантаження клієнтської бібліотеки системи друку (%1).</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Не вдалося отримати список принтерів: система друку за адресою %1 не відповіла протягом %2 с.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Не вдалося отримати список принтерів: система друку за адресою %1 недоступна — її не запущено.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>не вдалося записати вивід</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>не вдалося записати файл</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>причину не вказано</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>No font is installed, so every text of the program shows as empty boxes, on the screen and on paper. Install the font package fonts-liberation2 and start the program again.</source>
        <translation>Не встановлено жодного шрифту, тому весь текст програми показується порожніми прямокутниками — і на екрані, і на папері. Установіть пакунок шрифтів fonts-liberation2 і запустіть програму знову.</translation>
    </message>
</context>
<context>
    <name>QueueWait</name>
    <message>
        <source>The printer %1 is paused: the job waits in its queue until the printer is resumed.</source>
        <translation>Принтер %1 призупинено: завдання чекає в черзі, доки роботу принтера не буде відновлено.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: the job waits in its queue until the print system reaches it.</source>
        <translation>Принтер %1 недоступний: завдання чекає в черзі, доки система друку не зв’яжеться з ним.</translation>
    </message>
    <message>
        <source>The printer %1 is out of paper: the job waits in its queue until paper is loaded.</source>
        <translation>У принтері %1 закінчився папір: завдання чекає в черзі, доки не буде завантажено папір.</translation>
    </message>
    <message>
        <source>The printer %1 is out of toner or ink: the job waits in its queue until it is replaced.</source>
        <translation>У принтері %1 закінчився тонер або чорнило: завдання чекає в черзі до їх заміни.</translation>
    </message>
    <message>
        <source>The printer %1 reports a fault (%2): the job waits in its queue until it is cleared.</source>
        <translation>Принтер %1 повідомляє про несправність (%2): завдання чекає в черзі, доки її не буде усунено.</translation>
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
        <translation>Набір %1 · Аркуш %2</translation>
    </message>
    <message>
        <source>KESTOVAR Quillrun game form</source>
        <translation>Ігровий бланк KESTOVAR Quillrun</translation>
    </message>
    <message numerus="yes">
        <source>KESTOVAR Quillrun game forms, %n sheets</source>
        <translation>
            <numerusform>Ігрові бланки KESTOVAR Quillrun, %n аркуш</numerusform>
            <numerusform>Ігрові бланки KESTOVAR Quillrun, %n аркуші</numerusform>
            <numerusform>Ігрові бланки KESTOVAR Quillrun, %n аркушів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (не задано ні DISPLAY, ні WAYLAND_DISPLAY); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%1” needs an X display, and DISPLAY is not set); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (платформі «%1» потрібен дисплей X, а змінну DISPLAY не задано); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the X display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (платформі «%2» потрібен дисплей X «%1», але його не вдається відкрити); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (the X display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (не вдається відкрити дисплей X «%1»); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the Wayland display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (платформі «%2» потрібен дисплей Wayland «%1», але його не вдається відкрити); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (the Wayland display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (не вдається відкрити дисплей Wayland «%1»); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs an X display or the Wayland display “%1”: DISPLAY is not set, and the Wayland display cannot be opened); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (платформі «%2» потрібен дисплей X або дисплей Wayland «%1»: змінну DISPLAY не задано, а дисплей Wayland не вдається відкрити); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%3” needs the X display “%1” or the Wayland display “%2”, and neither can be opened); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (платформі «%3» потрібен дисплей X «%1» або дисплей Wayland «%2», але не вдається відкрити жоден із них); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>no graphical display was found (neither the X display “%1” nor the Wayland display “%2” can be opened); the program needs a desktop session.</source>
        <translation>графічний дисплей не знайдено (не вдається відкрити ні дисплей X «%1», ні дисплей Wayland «%2»); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts); the program needs a desktop session.</source>
        <translation>не вдалося запустити віконну систему (Qt не знайшов жодного модуля платформи, який би запустився); програмі потрібен сеанс стільниці.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts for the platform “%1”); the program needs a desktop session.</source>
        <translation>не вдалося запустити віконну систему (Qt не знайшов жодного модуля платформи, який би запустився для платформи «%1»); програмі потрібен сеанс стільниці.</translation>
    </message>
</context>
<context>
    <name>quillrun::Form1</name>
    <message>
        <source>Game form, set %1, sheet %2</source>
        <translation>Ігровий бланк, набір %1, аркуш %2</translation>
    </message>
    <message>
        <source>&amp;Generate New</source>
        <translation>&amp;Новий аркуш</translation>
    </message>
    <message>
        <source>&amp;Printing</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Д&amp;рук…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Зберегти як PDF…</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Вебсайт</translation>
    </message>
    <message>
        <source>Go to S&amp;heet…</source>
        <translation>Перейти до &amp;аркуша…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>New sheet.</source>
        <translation>Новий аркуш.</translation>
    </message>
    <message>
        <source>Set %1, sheet %2.</source>
        <translation>Набір %1, аркуш %2.</translation>
    </message>
    <message>
        <source>Sheet sent to the printer.</source>
        <translation>Аркуш надіслано на принтер.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer.</source>
        <translation>
            <numerusform>%n аркуш надіслано на принтер.</numerusform>
            <numerusform>%n аркуші надіслано на принтер.</numerusform>
            <numerusform>%n аркушів надіслано на принтер.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheet sent to the printer %1.</source>
        <translation>Аркуш надіслано на принтер %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer %1.</source>
        <translation>
            <numerusform>%n аркуш надіслано на принтер %1.</numerusform>
            <numerusform>%n аркуші надіслано на принтер %1.</numerusform>
            <numerusform>%n аркушів надіслано на принтер %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillrun::GoToSheetDialog</name>
    <message>
        <source>Go to Sheet</source>
        <translation>Перейти до аркуша</translation>
    </message>
    <message>
        <source>Set 1 is the series every launch shows; every other set is a series of its own</source>
        <translation>Набір 1 — серія, яка показується під час кожного запуску; кожен інший набір — окрема серія</translation>
    </message>
    <message>
        <source>The sheet&apos;s number in its set, 1 its first</source>
        <translation>Номер аркуша в наборі, починаючи з 1</translation>
    </message>
    <message>
        <source>&amp;Set:</source>
        <translation>&amp;Набір:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Аркуш:</translation>
    </message>
</context>
<context>
    <name>quillrun::PrintDialog</name>
    <message>
        <source>Print on &amp;both sides</source>
        <translation>Друк з &amp;обох боків</translation>
    </message>
    <message>
        <source>&amp;Number each sheet</source>
        <translation>&amp;Нумерувати кожен аркуш</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Each sheet is a different one, one a page, the first the one shown</source>
        <translation>Усі аркуші різні, по одному на сторінку, перший — показаний</translation>
    </message>
    <message>
        <source>Each copy holds every sheet, in order</source>
        <translation>Кожна копія містить усі аркуші по порядку</translation>
    </message>
    <message>
        <source>Under each sheet, its set and number</source>
        <translation>Під кожним аркушем — його набір і номер</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Типовий принтер</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Файл PDF</translation>
    </message>
    <message>
        <source>Number of &amp;sheets:</source>
        <translation>Кількість &amp;аркушів:</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Принтер:</translation>
    </message>
    <message>
        <source>C&amp;opies:</source>
        <translation>&amp;Копії:</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>На&amp;бір:</translation>
    </message>
    <message>
        <source>&amp;First sheet:</source>
        <translation>П&amp;ерший аркуш:</translation>
    </message>
</context>
</TS>
