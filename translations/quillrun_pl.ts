<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Accessibility</name>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Arkusz gry</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>missing value after %1</source>
        <translation>brak wartości po %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>%1 goes with --save-pdf or --print</source>
        <translation>%1 można użyć tylko razem z --save-pdf lub --print</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not %3</source>
        <translation>%1 przyjmuje liczbę całkowitą od 1 do %2, a nie %3</translation>
    </message>
    <message>
        <source>a set has %1 sheets: --first %2 leaves room for %3, not %4</source>
        <translation>liczba arkuszy w zestawie wynosi %1: --first %2 zostawia miejsce na %3, a nie na %4</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: the name is not UTF-8, and the program writes a file only under the name it was given.</source>
        <translation>Nie można zapisać arkusza jako %1: nazwa nie jest zapisana w UTF-8, a program zapisuje plik wyłącznie pod dokładnie podaną nazwą.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania nie zna drukarki %1.</translation>
    </message>
    <message>
        <source>Makes game sheets for a pencil-and-paper points game. Without options it opens its window; with --save-pdf or --print it makes the sheets without any window or display.</source>
        <translation>Tworzy arkusze do gry punktowej typu „papier i ołówek”. Uruchomiony bez opcji otwiera okno; z --save-pdf lub --print tworzy arkusze bez otwierania okna i bez potrzeby ekranu graficznego.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Wyświetla wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>Write the sheets into FILE, a PDF of one sheet a page on the locale&apos;s paper, and end; “-” writes it to the standard output.</source>
        <translation>Zapisuje arkusze do pliku PDF o nazwie FILE, po jednym arkuszu na stronę, na papierze zgodnym z ustawieniami regionalnymi, i kończy działanie; „-” oznacza zapis na standardowe wyjście.</translation>
    </message>
    <message>
        <source>Print the sheets as one job on the default printer (or on --printer), on its own paper, and end.</source>
        <translation>Drukuje arkusze jako jedno zadanie drukowania na drukarce domyślnej (lub wskazanej przez --printer), na papierze ustawionym w tej drukarce, i kończy działanie.</translation>
    </message>
    <message>
        <source>With --print: the printer to print on, as lp names it (NAME or NAME/INSTANCE).</source>
        <translation>Z --print: drukarka, na której ma odbyć się drukowanie, pod nazwą używaną przez lp (NAME lub NAME/INSTANCE).</translation>
    </message>
    <message>
        <source>How many sheets, 1 to %1 (1 unless given): the first sheet, then the next ones.</source>
        <translation>Liczba arkuszy, od 1 do %1 (domyślnie 1): pierwszy arkusz, a po nim kolejne.</translation>
    </message>
    <message>
        <source>The set the sheets are of, 1 to %1 (1 unless given). Set 1 is the series the window shows from its start; every other set is a fixed series of its own, the same on every machine.</source>
        <translation>Zestaw, z którego pochodzą arkusze, od 1 do %1 (domyślnie 1). Zestaw 1 to seria, którą okno pokazuje od uruchomienia; każdy inny zestaw to osobna, stała seria, taka sama na każdym komputerze.</translation>
    </message>
    <message>
        <source>The number in its set of the first sheet (1 unless given), to print a sheet or a series of them again.</source>
        <translation>Numer pierwszego arkusza w jego zestawie (domyślnie 1), aby ponownie wydrukować arkusz lub serię arkuszy.</translation>
    </message>
    <message>
        <source>How many copies of the sheets, 1 to %1 (1 unless given), collated: sheets A and B in two copies come out A B A B.</source>
        <translation>Liczba kopii arkuszy, od 1 do %1 (domyślnie 1), z sortowaniem kopii: dwie kopie arkuszy A i B zostaną wydrukowane w kolejności A B A B.</translation>
    </message>
    <message>
        <source>Leave out the line under each sheet that names its set and number (“Set 7 · Sheet 12”).</source>
        <translation>Pomija wiersz pod każdym arkuszem, który podaje jego zestaw i numer („Zestaw 7 · Arkusz 12”).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>%1; see “quillrun --help”.</source>
        <translation>%1; więcej informacji: „quillrun --help”.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>--save-pdf and --print cannot be given together</source>
        <translation>--save-pdf i --print nie mogą być podane razem</translation>
    </message>
    <message>
        <source>--printer goes with --print</source>
        <translation>--printer można użyć tylko razem z --print</translation>
    </message>
    <message>
        <source>--save-pdf needs the name of the file to write</source>
        <translation>--save-pdf wymaga nazwy pliku do zapisania</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer wymaga nazwy drukarki</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>błąd zapisu: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>błąd zapisu</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <source>Saved %n sheets to %1</source>
        <translation>
            <numerusform>Zapisano %n arkusz w %1</numerusform>
            <numerusform>Zapisano %n arkusze w %1</numerusform>
            <numerusform>Zapisano %n arkuszy w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the print system…</source>
        <translation>Oczekiwanie na system drukowania…</translation>
    </message>
    <message>
        <source>Drawing sheet %1 of %2…</source>
        <translation>Rysowanie arkusza %1 z %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Saved the sheet to %1</source>
        <translation>Zapisano arkusz w %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the saving was cancelled before the file was written.</source>
        <translation>Nic nie zapisano: zapisywanie anulowano, zanim plik został zapisany.</translation>
    </message>
    <message>
        <source>Nothing was printed: the print was cancelled before it was sent to the printer.</source>
        <translation>Nic nie wydrukowano: drukowanie anulowano, zanim zostało wysłane do drukarki.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>The sheet cannot be saved in your home folder: its name (“%1”) cannot be read in this system&apos;s character encoding, so the program cannot open it. Choose another folder to save the sheet in.</source>
        <translation>Nie można zapisać arkusza w folderze domowym: jego nazwy („%1”) nie da się odczytać w kodowaniu znaków tego systemu, więc program nie może go otworzyć. Wybierz inny folder, w którym zapiszesz arkusz.</translation>
    </message>
    <message>
        <source>Your home folder (“%1”) does not exist, nor does a documents folder. Choose a folder to save the sheet in.</source>
        <translation>Folder domowy („%1”) nie istnieje, nie ma też folderu dokumentów. Wybierz folder, w którym zapiszesz arkusz.</translation>
    </message>
    <message>
        <source>Save the sheet as PDF</source>
        <translation>Zapisz arkusz jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet was not saved: the file name holds a control character (a line break or a tab, for instance), which a file name must not hold. Choose another name.</source>
        <translation>Arkusz nie został zapisany: nazwa pliku zawiera znak sterujący (np. koniec wiersza lub tabulację), którego nazwa pliku nie może zawierać. Wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 – %2 (default)</source>
        <translation>%1 – %2 (domyślna)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (domyślna)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The number of sheets must be a whole number from 1 to %1.</source>
        <translation>Liczba arkuszy musi być liczbą całkowitą od 1 do %1.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to %1.</source>
        <translation>Liczba kopii musi być liczbą całkowitą od 1 do %1.</translation>
    </message>
    <message>
        <source>The set must be a whole number from 1 to %1.</source>
        <translation>Zestaw musi być liczbą całkowitą od 1 do %1.</translation>
    </message>
    <message>
        <source>The first sheet must be a whole number from 1 to %1.</source>
        <translation>Pierwszy arkusz musi być liczbą całkowitą od 1 do %1.</translation>
    </message>
    <message>
        <source>A set has %1 sheets: from sheet %2, at most %3 can be printed.</source>
        <translation>Zestaw ma %1 arkuszy: od arkusza %2 można wydrukować najwyżej %3.</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Nie można wydrukować arkusza: nie udało się wczytać biblioteki klienckiej systemu drukowania (%1).</translation>
    </message>
    <message>
        <source>The sheets could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Nie można wydrukować arkuszy: nie udało się wczytać biblioteki klienckiej systemu drukowania (%1).</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania pod adresem %1 nie odpowiedział w wyznaczonym czasie (%2 s).</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania pod adresem %1 nie odpowiedział w wyznaczonym czasie (%2 s).</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Arkusz nie został wydrukowany: nie można połączyć się z systemem drukowania pod adresem %1, ponieważ nie jest on uruchomiony.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Arkusze nie zostały wydrukowane: nie można połączyć się z systemem drukowania pod adresem %1, ponieważ nie jest on uruchomiony.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection before it took the sheet.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania pod adresem %1 przerwał połączenie, zanim przyjął arkusz.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection before it took the sheets.</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania pod adresem %1 przerwał połączenie, zanim przyjął arkusze.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 stopped running before it took the sheet.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania pod adresem %1 przestał działać, zanim przyjął arkusz.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 stopped running before it took the sheets.</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania pod adresem %1 przestał działać, zanim przyjął arkusze.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania nie zna drukarki %1.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1 is not known to the print system.</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania nie zna drukarki %1.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania nie zna drukarki %1, wskazanej jako domyślna w ustawieniu %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania nie zna drukarki %1, wskazanej jako domyślna w ustawieniu %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania nie zna drukarki %1, wskazanej jako domyślna w %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania nie zna drukarki %1, wskazanej jako domyślna w %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: no default printer is set up.</source>
        <translation>Arkusz nie został wydrukowany: nie skonfigurowano drukarki domyślnej.</translation>
    </message>
    <message>
        <source>The sheets were not printed: no default printer is set up.</source>
        <translation>Arkusze nie zostały wydrukowane: nie skonfigurowano drukarki domyślnej.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Arkusz nie został wydrukowany: system drukowania pod adresem %1 nie mógł podać drukarki domyślnej (%2).</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania pod adresem %1 nie mógł podać drukarki domyślnej (%2).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheet: %2.</source>
        <translation>Drukarka %1 nie przyjęła arkusza: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheets: %2.</source>
        <translation>Drukarka %1 nie przyjęła arkuszy: %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection while the sheet was being sent to the printer %2.</source>
        <translation>Arkusz nie został wydrukowany: system drukowania pod adresem %1 przerwał połączenie podczas wysyłania arkusza do drukarki %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection while the sheets were being sent to the printer %2.</source>
        <translation>Arkusze nie zostały wydrukowane: system drukowania pod adresem %1 przerwał połączenie podczas wysyłania arkuszy do drukarki %2.</translation>
    </message>
    <message>
        <source>The sheet was sent to the printer %1, but the print system never confirmed that it took it, so it may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Arkusz został wysłany do drukarki %1, ale system drukowania nie potwierdził jego przyjęcia, więc może jeszcze zostać wydrukowany: przed ponownym drukowaniem sprawdź kolejkę drukarki.</translation>
    </message>
    <message>
        <source>The sheets were sent to the printer %1, but the print system never confirmed that it took them, so they may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Arkusze zostały wysłane do drukarki %1, ale system drukowania nie potwierdził ich przyjęcia, więc mogą jeszcze zostać wydrukowane: przed ponownym drukowaniem sprawdź kolejkę drukarki.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output: %1.</source>
        <translation>Nie można zapisać arkusza na standardowe wyjście: %1.</translation>
    </message>
    <message>
        <source>The sheets could not be written to the standard output: %1.</source>
        <translation>Nie można zapisać arkuszy na standardowe wyjście: %1.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Nie można zapisać arkusza jako „%1”: na dysku brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Nie można zapisać arkuszy jako „%1”: na dysku brakuje wolnego miejsca.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: %2.</source>
        <translation>Nie można zapisać arkusza jako „%1”: %2.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: %2.</source>
        <translation>Nie można zapisać arkuszy jako „%1”: %2.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Nie można wyświetlić listy drukarek: nie udało się wczytać biblioteki klienckiej systemu drukowania (%1).</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Nie można wyświetlić listy drukarek: system drukowania pod adresem %1 nie odpowiedział w wyznaczonym czasie (%2 s).</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Nie można wyświetlić listy drukarek: nie można połączyć się z systemem drukowania pod adresem %1, ponieważ nie jest on uruchomiony.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>nie udało się zapisać danych wyjściowych</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nie podano przyczyny</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>No font is installed, so every text of the program shows as empty boxes, on the screen and on paper. Install the font package fonts-liberation2 and start the program again.</source>
        <translation>Nie zainstalowano żadnej czcionki, więc każdy tekst programu wygląda jak puste prostokąty, na ekranie i na papierze. Zainstaluj pakiet czcionek fonts-liberation2 i uruchom program ponownie.</translation>
    </message>
</context>
<context>
    <name>QueueWait</name>
    <message>
        <source>The printer %1 is paused: the job waits in its queue until the printer is resumed.</source>
        <translation>Drukarka %1 jest wstrzymana: zadanie czeka w kolejce, aż drukarka zostanie wznowiona.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: the job waits in its queue until the print system reaches it.</source>
        <translation>Drukarka %1 jest nieosiągalna: zadanie czeka w kolejce, aż system drukowania się z nią połączy.</translation>
    </message>
    <message>
        <source>The printer %1 is out of paper: the job waits in its queue until paper is loaded.</source>
        <translation>W drukarce %1 skończył się papier: zadanie czeka w kolejce, aż papier zostanie włożony.</translation>
    </message>
    <message>
        <source>The printer %1 is out of toner or ink: the job waits in its queue until it is replaced.</source>
        <translation>W drukarce %1 skończył się toner lub atrament: zadanie czeka w kolejce, aż zostanie wymieniony.</translation>
    </message>
    <message>
        <source>The printer %1 reports a fault (%2): the job waits in its queue until it is cleared.</source>
        <translation>Drukarka %1 zgłasza usterkę (%2): zadanie czeka w kolejce, aż zostanie usunięta.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Set %1 · Sheet %2</source>
        <translation>Zestaw %1 · Arkusz %2</translation>
    </message>
    <message>
        <source>KESTOVAR Quillrun game form</source>
        <translation>Arkusz gry KESTOVAR Quillrun</translation>
    </message>
    <message numerus="yes">
        <source>KESTOVAR Quillrun game forms, %n sheets</source>
        <translation>
            <numerusform>Arkusze gry KESTOVAR Quillrun, %n arkusz</numerusform>
            <numerusform>Arkusze gry KESTOVAR Quillrun, %n arkusze</numerusform>
            <numerusform>Arkusze gry KESTOVAR Quillrun, %n arkuszy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%1” needs an X display, and DISPLAY is not set); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (platforma „%1” wymaga ekranu X, a zmienna DISPLAY nie jest ustawiona); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the X display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (platforma „%2” wymaga ekranu X „%1”, którego nie można otworzyć); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (the X display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (nie można otworzyć ekranu X „%1”); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the Wayland display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (platforma „%2” wymaga ekranu Wayland „%1”, którego nie można otworzyć); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (the Wayland display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (nie można otworzyć ekranu Wayland „%1”); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs an X display or the Wayland display “%1”: DISPLAY is not set, and the Wayland display cannot be opened); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (platforma „%2” wymaga ekranu X lub ekranu Wayland „%1”: zmienna DISPLAY nie jest ustawiona, a ekranu Wayland nie można otworzyć); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%3” needs the X display “%1” or the Wayland display “%2”, and neither can be opened); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (platforma „%3” wymaga ekranu X „%1” lub ekranu Wayland „%2”, a żadnego z nich nie można otworzyć); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>no graphical display was found (neither the X display “%1” nor the Wayland display “%2” can be opened); the program needs a desktop session.</source>
        <translation>nie znaleziono ekranu graficznego (nie można otworzyć ani ekranu X „%1”, ani ekranu Wayland „%2”); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts); the program needs a desktop session.</source>
        <translation>nie można uruchomić systemu okien (Qt nie znalazło żadnej wtyczki platformy, która by się uruchomiła); program wymaga sesji pulpitu.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts for the platform “%1”); the program needs a desktop session.</source>
        <translation>nie można uruchomić systemu okien (Qt nie znalazło żadnej wtyczki platformy, która by się uruchomiła dla platformy „%1”); program wymaga sesji pulpitu.</translation>
    </message>
</context>
<context>
    <name>quillrun::Form1</name>
    <message>
        <source>Game form, set %1, sheet %2</source>
        <translation>Arkusz gry, zestaw %1, arkusz %2</translation>
    </message>
    <message>
        <source>&amp;Generate New</source>
        <translation>&amp;Generuj nowy</translation>
    </message>
    <message>
        <source>&amp;Printing</source>
        <translation>&amp;Drukowanie</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>D&amp;rukuj…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Strona internetowa</translation>
    </message>
    <message>
        <source>Go to S&amp;heet…</source>
        <translation>Przejdź do &amp;arkusza…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>New sheet.</source>
        <translation>Nowy arkusz.</translation>
    </message>
    <message>
        <source>Set %1, sheet %2.</source>
        <translation>Zestaw %1, arkusz %2.</translation>
    </message>
    <message>
        <source>Sheet sent to the printer.</source>
        <translation>Arkusz wysłano do drukarki.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer.</source>
        <translation>
            <numerusform>%n arkusz wysłano do drukarki.</numerusform>
            <numerusform>%n arkusze wysłano do drukarki.</numerusform>
            <numerusform>%n arkuszy wysłano do drukarki.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheet sent to the printer %1.</source>
        <translation>Arkusz wysłano do drukarki %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer %1.</source>
        <translation>
            <numerusform>%n arkusz wysłano do drukarki %1.</numerusform>
            <numerusform>%n arkusze wysłano do drukarki %1.</numerusform>
            <numerusform>%n arkuszy wysłano do drukarki %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillrun::GoToSheetDialog</name>
    <message>
        <source>Go to Sheet</source>
        <translation>Przejdź do arkusza</translation>
    </message>
    <message>
        <source>Set 1 is the series every launch shows; every other set is a series of its own</source>
        <translation>Zestaw 1 to seria pokazywana przy każdym uruchomieniu; każdy inny zestaw to osobna seria</translation>
    </message>
    <message>
        <source>The sheet&apos;s number in its set, 1 its first</source>
        <translation>Numer arkusza w zestawie; pierwszy ma numer 1</translation>
    </message>
    <message>
        <source>&amp;Set:</source>
        <translation>&amp;Zestaw:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Arkusz:</translation>
    </message>
</context>
<context>
    <name>quillrun::PrintDialog</name>
    <message>
        <source>Print on &amp;both sides</source>
        <translation>Drukuj d&amp;wustronnie</translation>
    </message>
    <message>
        <source>&amp;Number each sheet</source>
        <translation>&amp;Numeruj każdy arkusz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Each sheet is a different one, one a page, the first the one shown</source>
        <translation>Każdy arkusz jest inny, jeden na stronę, pierwszy to ten wyświetlany</translation>
    </message>
    <message>
        <source>Each copy holds every sheet, in order</source>
        <translation>Każda kopia zawiera wszystkie arkusze po kolei</translation>
    </message>
    <message>
        <source>Under each sheet, its set and number</source>
        <translation>Pod każdym arkuszem jego zestaw i numer</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Drukarka domyślna</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Plik PDF</translation>
    </message>
    <message>
        <source>Number of &amp;sheets:</source>
        <translation>&amp;Liczba arkuszy:</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drukarka:</translation>
    </message>
    <message>
        <source>C&amp;opies:</source>
        <translation>&amp;Kopie:</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>&amp;Zestaw:</translation>
    </message>
    <message>
        <source>&amp;First sheet:</source>
        <translation>&amp;Pierwszy arkusz:</translation>
    </message>
</context>
</TS>
