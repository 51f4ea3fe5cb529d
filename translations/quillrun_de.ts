<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Spielblatt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>missing value after %1</source>
        <translation>fehlender Wert nach %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 wurde mehrfach angegeben</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>%1 goes with --save-pdf or --print</source>
        <translation>%1 ist nur zusammen mit --save-pdf oder --print möglich</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not %3</source>
        <translation>%1 erwartet eine ganze Zahl von 1 bis %2, nicht %3</translation>
    </message>
    <message>
        <source>a set has %1 sheets: --first %2 leaves room for %3, not %4</source>
        <translation>ein Satz hat %1 Blätter: Mit --first %2 bleibt nur Platz für %3, nicht für %4</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: the name is not UTF-8, and the program writes a file only under the name it was given.</source>
        <translation>Das Blatt konnte nicht als %1 gespeichert werden: Der Name ist nicht in UTF-8 kodiert, und das Programm schreibt eine Datei nur unter genau dem angegebenen Namen.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Das Blatt wurde nicht gedruckt: Der Drucker %1 ist dem Drucksystem nicht bekannt.</translation>
    </message>
    <message>
        <source>Makes game sheets for a pencil-and-paper points game. Without options it opens its window; with --save-pdf or --print it makes the sheets without any window or display.</source>
        <translation>Erstellt Spielblätter für ein Punktespiel mit Papier und Bleistift. Ohne Optionen öffnet das Programm sein Fenster; mit --save-pdf oder --print erstellt es die Blätter ganz ohne Fenster und ohne Bildschirmanzeige.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Write the sheets into FILE, a PDF of one sheet a page on the locale&apos;s paper, and end; “-” writes it to the standard output.</source>
        <translation>Die Blätter in FILE schreiben – ein PDF mit einem Blatt je Seite im Papierformat der Regionaleinstellungen – und beenden; „-“ schreibt es in die Standardausgabe.</translation>
    </message>
    <message>
        <source>Print the sheets as one job on the default printer (or on --printer), on its own paper, and end.</source>
        <translation>Die Blätter als einen Druckauftrag auf dem Standarddrucker (oder dem mit --printer angegebenen) drucken, auf dem dort eingelegten Papier, und beenden.</translation>
    </message>
    <message>
        <source>With --print: the printer to print on, as lp names it (NAME or NAME/INSTANCE).</source>
        <translation>Mit --print: der Drucker, auf dem gedruckt wird, so benannt wie bei lp (NAME oder NAME/INSTANCE).</translation>
    </message>
    <message>
        <source>How many sheets, 1 to %1 (1 unless given): the first sheet, then the next ones.</source>
        <translation>Anzahl der Blätter, 1 bis %1 (ohne Angabe 1): das erste Blatt, dann die folgenden.</translation>
    </message>
    <message>
        <source>The set the sheets are of, 1 to %1 (1 unless given). Set 1 is the series the window shows from its start; every other set is a fixed series of its own, the same on every machine.</source>
        <translation>Der Satz, aus dem die Blätter stammen, 1 bis %1 (ohne Angabe 1). Satz 1 ist die Folge, die das Fenster ab dem Start zeigt; jeder andere Satz ist eine eigene, feste Folge, auf jedem Rechner dieselbe.</translation>
    </message>
    <message>
        <source>The number in its set of the first sheet (1 unless given), to print a sheet or a series of them again.</source>
        <translation>Die Nummer des ersten Blatts in seinem Satz (ohne Angabe 1), um ein Blatt oder eine Folge von Blättern erneut zu drucken.</translation>
    </message>
    <message>
        <source>How many copies of the sheets, 1 to %1 (1 unless given), collated: sheets A and B in two copies come out A B A B.</source>
        <translation>Anzahl der Kopien, 1 bis %1 (ohne Angabe 1), sortiert: Die Blätter A und B in zwei Kopien kommen als A B A B heraus.</translation>
    </message>
    <message>
        <source>Leave out the line under each sheet that names its set and number (“Set 7 · Sheet 12”).</source>
        <translation>Die Zeile unter jedem Blatt weglassen, die seinen Satz und seine Nummer nennt („Satz 7 · Blatt 12“).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>%1; see “quillrun --help”.</source>
        <translation>%1; siehe „quillrun --help“.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>--save-pdf and --print cannot be given together</source>
        <translation>--save-pdf und --print können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--printer goes with --print</source>
        <translation>--printer ist nur zusammen mit --print möglich</translation>
    </message>
    <message>
        <source>--save-pdf needs the name of the file to write</source>
        <translation>--save-pdf braucht den Namen der zu schreibenden Datei</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer braucht den Namen eines Druckers</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <source>Saved %n sheets to %1</source>
        <translation>
            <numerusform>%n Blatt in %1 gespeichert</numerusform>
            <numerusform>%n Blätter in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the print system…</source>
        <translation>Warten auf das Drucksystem…</translation>
    </message>
    <message>
        <source>Drawing sheet %1 of %2…</source>
        <translation>Blatt %1 von %2 wird gezeichnet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saved the sheet to %1</source>
        <translation>Blatt in %1 gespeichert</translation>
    </message>
    <message>
        <source>Nothing was saved: the saving was cancelled before the file was written.</source>
        <translation>Es wurde nichts gespeichert: Das Speichern wurde abgebrochen, bevor die Datei geschrieben war.</translation>
    </message>
    <message>
        <source>Nothing was printed: the print was cancelled before it was sent to the printer.</source>
        <translation>Es wurde nichts gedruckt: Der Druck wurde abgebrochen, bevor er an den Drucker gesendet war.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>The sheet cannot be saved in your home folder: its name (“%1”) cannot be read in this system&apos;s character encoding, so the program cannot open it. Choose another folder to save the sheet in.</source>
        <translation>Das Blatt kann nicht in Ihrem persönlichen Ordner gespeichert werden: Sein Name („%1“) lässt sich in der Zeichenkodierung dieses Systems nicht lesen, daher kann das Programm ihn nicht öffnen. Wählen Sie einen anderen Ordner für das Blatt.</translation>
    </message>
    <message>
        <source>Your home folder (“%1”) does not exist, nor does a documents folder. Choose a folder to save the sheet in.</source>
        <translation>Ihr persönlicher Ordner („%1“) existiert nicht, ebenso wenig ein Dokumente-Ordner. Wählen Sie einen Ordner, in dem das Blatt gespeichert werden soll.</translation>
    </message>
    <message>
        <source>Save the sheet as PDF</source>
        <translation>Blatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet was not saved: the file name holds a control character (a line break or a tab, for instance), which a file name must not hold. Choose another name.</source>
        <translation>Das Blatt wurde nicht gespeichert: Der Dateiname enthält ein Steuerzeichen (etwa einen Zeilenumbruch oder einen Tabulator), das ein Dateiname nicht enthalten darf. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 – %2 (default)</source>
        <translation>%1 – %2 (Standard)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The number of sheets must be a whole number from 1 to %1.</source>
        <translation>Die Anzahl der Blätter muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to %1.</source>
        <translation>Die Anzahl der Kopien muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The set must be a whole number from 1 to %1.</source>
        <translation>Der Satz muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The first sheet must be a whole number from 1 to %1.</source>
        <translation>Das erste Blatt muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>A set has %1 sheets: from sheet %2, at most %3 can be printed.</source>
        <translation>Ein Satz hat %1 Blätter: Ab Blatt %2 können höchstens %3 gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Das Blatt konnte nicht gedruckt werden: Die Client-Bibliothek des Drucksystems konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>The sheets could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Die Blätter konnten nicht gedruckt werden: Die Client-Bibliothek des Drucksystems konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Das Blatt wurde nicht gedruckt: Das Drucksystem unter %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Die Blätter wurden nicht gedruckt: Das Drucksystem unter %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Das Blatt wurde nicht gedruckt: Das Drucksystem unter %1 ist nicht erreichbar; es läuft nicht.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Die Blätter wurden nicht gedruckt: Das Drucksystem unter %1 ist nicht erreichbar; es läuft nicht.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection before it took the sheet.</source>
        <translation>Das Blatt wurde nicht gedruckt: Das Drucksystem unter %1 hat die Verbindung abgebrochen, bevor es das Blatt angenommen hat.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection before it took the sheets.</source>
        <translation>Die Blätter wurden nicht gedruckt: Das Drucksystem unter %1 hat die Verbindung abgebrochen, bevor es die Blätter angenommen hat.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 stopped running before it took the sheet.</source>
        <translation>Das Blatt wurde nicht gedruckt: Das Drucksystem unter %1 hat sich beendet, bevor es das Blatt angenommen hat.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 stopped running before it took the sheets.</source>
        <translation>Die Blätter wurden nicht gedruckt: Das Drucksystem unter %1 hat sich beendet, bevor es die Blätter angenommen hat.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>Das Blatt wurde nicht gedruckt: Der Drucker %1 ist dem Drucksystem nicht bekannt.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1 is not known to the print system.</source>
        <translation>Die Blätter wurden nicht gedruckt: Der Drucker %1 ist dem Drucksystem nicht bekannt.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Das Blatt wurde nicht gedruckt: Der Drucker %1, der durch die Einstellung %2 als Standarddrucker festgelegt ist, ist dem Drucksystem nicht bekannt.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Die Blätter wurden nicht gedruckt: Der Drucker %1, der durch die Einstellung %2 als Standarddrucker festgelegt ist, ist dem Drucksystem nicht bekannt.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Das Blatt wurde nicht gedruckt: Der Drucker %1, der in %2 als Standarddrucker festgelegt ist, ist dem Drucksystem nicht bekannt.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Die Blätter wurden nicht gedruckt: Der Drucker %1, der in %2 als Standarddrucker festgelegt ist, ist dem Drucksystem nicht bekannt.</translation>
    </message>
    <message>
        <source>The sheet was not printed: no default printer is set up.</source>
        <translation>Das Blatt wurde nicht gedruckt: Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>The sheets were not printed: no default printer is set up.</source>
        <translation>Die Blätter wurden nicht gedruckt: Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Das Blatt wurde nicht gedruckt: Das Drucksystem unter %1 konnte den Standarddrucker nicht ermitteln (%2).</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Die Blätter wurden nicht gedruckt: Das Drucksystem unter %1 konnte den Standarddrucker nicht ermitteln (%2).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheet: %2.</source>
        <translation>Der Drucker %1 hat das Blatt nicht angenommen: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheets: %2.</source>
        <translation>Der Drucker %1 hat die Blätter nicht angenommen: %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection while the sheet was being sent to the printer %2.</source>
        <translation>Das Blatt wurde nicht gedruckt: Das Drucksystem unter %1 hat die Verbindung abgebrochen, während das Blatt an den Drucker %2 gesendet wurde.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection while the sheets were being sent to the printer %2.</source>
        <translation>Die Blätter wurden nicht gedruckt: Das Drucksystem unter %1 hat die Verbindung abgebrochen, während die Blätter an den Drucker %2 gesendet wurden.</translation>
    </message>
    <message>
        <source>The sheet was sent to the printer %1, but the print system never confirmed that it took it, so it may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Das Blatt wurde an den Drucker %1 gesendet, aber das Drucksystem hat nie bestätigt, dass es angenommen wurde; es wird also möglicherweise noch gedruckt. Sehen Sie in der Warteschlange des Druckers nach, bevor Sie erneut drucken.</translation>
    </message>
    <message>
        <source>The sheets were sent to the printer %1, but the print system never confirmed that it took them, so they may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Die Blätter wurden an den Drucker %1 gesendet, aber das Drucksystem hat nie bestätigt, dass sie angenommen wurden; sie werden also möglicherweise noch gedruckt. Sehen Sie in der Warteschlange des Druckers nach, bevor Sie erneut drucken.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output: %1.</source>
        <translation>Das Blatt konnte nicht in die Standardausgabe geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The sheets could not be written to the standard output: %1.</source>
        <translation>Die Blätter konnten nicht in die Standardausgabe geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Das Blatt konnte nicht als „%1“ gespeichert werden: Auf dem Datenträger ist nicht genügend Speicherplatz frei.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Die Blätter konnten nicht als „%1“ gespeichert werden: Auf dem Datenträger ist nicht genügend Speicherplatz frei.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: %2.</source>
        <translation>Das Blatt konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: %2.</source>
        <translation>Die Blätter konnten nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Die Drucker konnten nicht aufgelistet werden: Die Client-Bibliothek des Drucksystems konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Die Drucker konnten nicht aufgelistet werden: Das Drucksystem unter %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Die Drucker konnten nicht aufgelistet werden: Das Drucksystem unter %1 ist nicht erreichbar; es läuft nicht.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>No font is installed, so every text of the program shows as empty boxes, on the screen and on paper. Install the font package fonts-liberation2 and start the program again.</source>
        <translation>Es ist keine Schrift installiert, daher erscheint jeder Text des Programms als leere Kästchen, auf dem Bildschirm wie auf Papier. Installieren Sie das Schriftpaket fonts-liberation2 und starten Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>QueueWait</name>
    <message>
        <source>The printer %1 is paused: the job waits in its queue until the printer is resumed.</source>
        <translation>Der Drucker %1 ist angehalten: Der Auftrag wartet in seiner Warteschlange, bis der Drucker fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: the job waits in its queue until the print system reaches it.</source>
        <translation>Der Drucker %1 ist nicht erreichbar: Der Auftrag wartet in seiner Warteschlange, bis das Drucksystem ihn erreicht.</translation>
    </message>
    <message>
        <source>The printer %1 is out of paper: the job waits in its queue until paper is loaded.</source>
        <translation>Im Drucker %1 ist kein Papier: Der Auftrag wartet in seiner Warteschlange, bis Papier eingelegt ist.</translation>
    </message>
    <message>
        <source>The printer %1 is out of toner or ink: the job waits in its queue until it is replaced.</source>
        <translation>Im Drucker %1 ist der Toner oder die Tinte leer: Der Auftrag wartet in seiner Warteschlange, bis sie ersetzt sind.</translation>
    </message>
    <message>
        <source>The printer %1 reports a fault (%2): the job waits in its queue until it is cleared.</source>
        <translation>Der Drucker %1 meldet einen Fehler (%2): Der Auftrag wartet in seiner Warteschlange, bis er behoben ist.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Set %1 · Sheet %2</source>
        <translation>Satz %1 · Blatt %2</translation>
    </message>
    <message>
        <source>KESTOVAR Quillrun game form</source>
        <translation>KESTOVAR Quillrun – Spielblatt</translation>
    </message>
    <message numerus="yes">
        <source>KESTOVAR Quillrun game forms, %n sheets</source>
        <translation>
            <numerusform>KESTOVAR Quillrun – %n Spielblatt</numerusform>
            <numerusform>KESTOVAR Quillrun – %n Spielblätter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%1” needs an X display, and DISPLAY is not set); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (die Plattform „%1“ braucht ein X-Display, und DISPLAY ist nicht gesetzt); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the X display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (die Plattform „%2“ braucht das X-Display „%1“, das sich nicht öffnen lässt); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (the X display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (das X-Display „%1“ lässt sich nicht öffnen); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the Wayland display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (die Plattform „%2“ braucht das Wayland-Display „%1“, das sich nicht öffnen lässt); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (the Wayland display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (das Wayland-Display „%1“ lässt sich nicht öffnen); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs an X display or the Wayland display “%1”: DISPLAY is not set, and the Wayland display cannot be opened); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (die Plattform „%2“ braucht ein X-Display oder das Wayland-Display „%1“: DISPLAY ist nicht gesetzt, und das Wayland-Display lässt sich nicht öffnen); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%3” needs the X display “%1” or the Wayland display “%2”, and neither can be opened); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (die Plattform „%3“ braucht das X-Display „%1“ oder das Wayland-Display „%2“, und keines von beiden lässt sich öffnen); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>no graphical display was found (neither the X display “%1” nor the Wayland display “%2” can be opened); the program needs a desktop session.</source>
        <translation>keine grafische Anzeige gefunden (weder das X-Display „%1“ noch das Wayland-Display „%2“ lässt sich öffnen); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts); the program needs a desktop session.</source>
        <translation>das Fenstersystem konnte nicht gestartet werden (Qt hat kein Plattform-Plugin gefunden, das startet); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts for the platform “%1”); the program needs a desktop session.</source>
        <translation>das Fenstersystem konnte nicht gestartet werden (Qt hat kein Plattform-Plugin gefunden, das für die Plattform „%1“ startet); das Programm braucht eine Desktop-Sitzung.</translation>
    </message>
</context>
<context>
    <name>quillrun::Form1</name>
    <message>
        <source>Game form, set %1, sheet %2</source>
        <translation>Spielblatt, Satz %1, Blatt %2</translation>
    </message>
    <message>
        <source>&amp;Generate New</source>
        <translation>&amp;Neues Blatt</translation>
    </message>
    <message>
        <source>&amp;Printing</source>
        <translation>&amp;Direkt drucken</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>D&amp;rucken…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>Go to S&amp;heet…</source>
        <translation>&amp;Gehe zu Blatt…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>New sheet.</source>
        <translation>Neues Blatt.</translation>
    </message>
    <message>
        <source>Set %1, sheet %2.</source>
        <translation>Satz %1, Blatt %2.</translation>
    </message>
    <message>
        <source>Sheet sent to the printer.</source>
        <translation>Blatt an den Drucker gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer.</source>
        <translation>
            <numerusform>%n Blatt an den Drucker gesendet.</numerusform>
            <numerusform>%n Blätter an den Drucker gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheet sent to the printer %1.</source>
        <translation>Blatt an den Drucker %1 gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer %1.</source>
        <translation>
            <numerusform>%n Blatt an den Drucker %1 gesendet.</numerusform>
            <numerusform>%n Blätter an den Drucker %1 gesendet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillrun::GoToSheetDialog</name>
    <message>
        <source>Go to Sheet</source>
        <translation>Gehe zu Blatt</translation>
    </message>
    <message>
        <source>Set 1 is the series every launch shows; every other set is a series of its own</source>
        <translation>Satz 1 ist die Folge, die bei jedem Start erscheint; jeder andere Satz ist eine eigene Folge</translation>
    </message>
    <message>
        <source>The sheet&apos;s number in its set, 1 its first</source>
        <translation>Die Nummer des Blatts in seinem Satz, 1 für das erste</translation>
    </message>
    <message>
        <source>&amp;Set:</source>
        <translation>&amp;Satz:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Blatt:</translation>
    </message>
</context>
<context>
    <name>quillrun::PrintDialog</name>
    <message>
        <source>Print on &amp;both sides</source>
        <translation>&amp;Zweiseitig drucken</translation>
    </message>
    <message>
        <source>&amp;Number each sheet</source>
        <translation>Jedes Blatt &amp;nummerieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Each sheet is a different one, one a page, the first the one shown</source>
        <translation>Jedes Blatt ist ein anderes, eines je Seite, das erste das angezeigte</translation>
    </message>
    <message>
        <source>Each copy holds every sheet, in order</source>
        <translation>Jede Kopie enthält alle Blätter der Reihe nach</translation>
    </message>
    <message>
        <source>Under each sheet, its set and number</source>
        <translation>Unter jedem Blatt sein Satz und seine Nummer</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Standarddrucker</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Number of &amp;sheets:</source>
        <translation>Anzahl der &amp;Blätter:</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>C&amp;opies:</source>
        <translation>&amp;Kopien:</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>&amp;Satz:</translation>
    </message>
    <message>
        <source>&amp;First sheet:</source>
        <translation>&amp;Erstes Blatt:</translation>
    </message>
</context>
</TS>
