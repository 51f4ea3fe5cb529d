<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Feuille de jeu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>missing value after %1</source>
        <translation>valeur manquante après %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est indiqué plusieurs fois</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>%1 goes with --save-pdf or --print</source>
        <translation>%1 s’utilise uniquement avec --save-pdf ou --print</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not %3</source>
        <translation>%1 attend un nombre entier de 1 à %2, et non %3</translation>
    </message>
    <message>
        <source>a set has %1 sheets: --first %2 leaves room for %3, not %4</source>
        <translation>une série compte %1 feuilles&#xa0;: à partir de --first %2, il en reste %3, et non %4</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: the name is not UTF-8, and the program writes a file only under the name it was given.</source>
        <translation>Impossible d’enregistrer la feuille sous %1&#xa0;: le nom n’est pas en UTF-8, et le programme n’écrit un fichier que sous le nom exact qui lui a été donné.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: l’imprimante %1 est inconnue du système d’impression.</translation>
    </message>
    <message>
        <source>Makes game sheets for a pencil-and-paper points game. Without options it opens its window; with --save-pdf or --print it makes the sheets without any window or display.</source>
        <translation>Crée des feuilles de jeu pour un jeu de points papier-crayon. Sans option, le programme ouvre sa fenêtre&#xa0;; avec --save-pdf ou --print, il crée les feuilles sans aucune fenêtre ni affichage.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Write the sheets into FILE, a PDF of one sheet a page on the locale&apos;s paper, and end; “-” writes it to the standard output.</source>
        <translation>Écrire les feuilles dans FILE, un PDF d’une feuille par page au format de papier des paramètres régionaux, puis quitter&#xa0;; «&#xa0;-&#xa0;» l’écrit sur la sortie standard.</translation>
    </message>
    <message>
        <source>Print the sheets as one job on the default printer (or on --printer), on its own paper, and end.</source>
        <translation>Imprimer les feuilles en une seule tâche d’impression sur l’imprimante par défaut (ou sur celle de --printer), sur son propre papier, puis quitter.</translation>
    </message>
    <message>
        <source>With --print: the printer to print on, as lp names it (NAME or NAME/INSTANCE).</source>
        <translation>Avec --print&#xa0;: l’imprimante à utiliser, désignée comme pour lp (NAME ou NAME/INSTANCE).</translation>
    </message>
    <message>
        <source>How many sheets, 1 to %1 (1 unless given): the first sheet, then the next ones.</source>
        <translation>Nombre de feuilles, de 1 à %1 (1 par défaut)&#xa0;: la première feuille, puis les suivantes.</translation>
    </message>
    <message>
        <source>The set the sheets are of, 1 to %1 (1 unless given). Set 1 is the series the window shows from its start; every other set is a fixed series of its own, the same on every machine.</source>
        <translation>La série à laquelle appartiennent les feuilles, de 1 à %1 (1 par défaut). La série 1 est la suite que la fenêtre affiche dès son ouverture&#xa0;; chaque autre série est une suite fixe qui lui est propre, identique sur toutes les machines.</translation>
    </message>
    <message>
        <source>The number in its set of the first sheet (1 unless given), to print a sheet or a series of them again.</source>
        <translation>Le numéro de la première feuille dans sa série (1 par défaut), pour réimprimer une feuille ou une suite de feuilles.</translation>
    </message>
    <message>
        <source>How many copies of the sheets, 1 to %1 (1 unless given), collated: sheets A and B in two copies come out A B A B.</source>
        <translation>Nombre de copies des feuilles, de 1 à %1 (1 par défaut), assemblées&#xa0;: les feuilles A et B en deux copies sortent dans l’ordre A B A B.</translation>
    </message>
    <message>
        <source>Leave out the line under each sheet that names its set and number (“Set 7 · Sheet 12”).</source>
        <translation>Omettre la ligne sous chaque feuille qui indique sa série et son numéro («&#xa0;Série 7 · Feuille 12&#xa0;»).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; see “quillrun --help”.</source>
        <translation>%1&#xa0;; voir «&#xa0;quillrun --help&#xa0;».</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>--save-pdf and --print cannot be given together</source>
        <translation>--save-pdf et --print ne peuvent pas être indiqués ensemble</translation>
    </message>
    <message>
        <source>--printer goes with --print</source>
        <translation>--printer s’utilise uniquement avec --print</translation>
    </message>
    <message>
        <source>--save-pdf needs the name of the file to write</source>
        <translation>--save-pdf demande le nom du fichier à écrire</translation>
    </message>
    <message>
        <source>--printer needs the name of a printer</source>
        <translation>--printer demande le nom d’une imprimante</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d’écriture</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <source>Saved %n sheets to %1</source>
        <translation>
            <numerusform>%n feuille enregistrée dans %1</numerusform>
            <numerusform>%n feuilles enregistrées dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the print system…</source>
        <translation>En attente du système d’impression…</translation>
    </message>
    <message>
        <source>Drawing sheet %1 of %2…</source>
        <translation>Dessin de la feuille %1 sur %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saved the sheet to %1</source>
        <translation>Feuille enregistrée dans %1</translation>
    </message>
    <message>
        <source>Nothing was saved: the saving was cancelled before the file was written.</source>
        <translation>Rien n’a été enregistré : l’enregistrement a été annulé avant l’écriture du fichier.</translation>
    </message>
    <message>
        <source>Nothing was printed: the print was cancelled before it was sent to the printer.</source>
        <translation>Rien n’a été imprimé : l’impression a été annulée avant d’être envoyée à l’imprimante.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>The sheet cannot be saved in your home folder: its name (“%1”) cannot be read in this system&apos;s character encoding, so the program cannot open it. Choose another folder to save the sheet in.</source>
        <translation>La feuille ne peut pas être enregistrée dans votre dossier personnel : son nom (« %1 ») est illisible dans l’encodage de caractères de ce système, le programme ne peut donc pas l’ouvrir. Choisissez un autre dossier pour y enregistrer la feuille.</translation>
    </message>
    <message>
        <source>Your home folder (“%1”) does not exist, nor does a documents folder. Choose a folder to save the sheet in.</source>
        <translation>Votre dossier personnel (« %1 ») n’existe pas, pas plus qu’un dossier Documents. Choisissez un dossier où enregistrer la feuille.</translation>
    </message>
    <message>
        <source>Save the sheet as PDF</source>
        <translation>Enregistrer la feuille en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet was not saved: the file name holds a control character (a line break or a tab, for instance), which a file name must not hold. Choose another name.</source>
        <translation>La feuille n’a pas été enregistrée : le nom du fichier contient un caractère de contrôle (un saut de ligne ou une tabulation, par exemple), qu’un nom de fichier ne doit pas contenir. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 – %2 (default)</source>
        <translation>%1 – %2 (par défaut)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The number of sheets must be a whole number from 1 to %1.</source>
        <translation>Le nombre de feuilles doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to %1.</source>
        <translation>Le nombre de copies doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The set must be a whole number from 1 to %1.</source>
        <translation>La série doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The first sheet must be a whole number from 1 to %1.</source>
        <translation>La première feuille doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>A set has %1 sheets: from sheet %2, at most %3 can be printed.</source>
        <translation>Une série compte %1 feuilles : à partir de la feuille %2, %3 au plus peuvent être imprimées.</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The sheet could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Impossible d’imprimer la feuille&#xa0;: la bibliothèque cliente du système d’impression n’a pas pu être chargée (%1).</translation>
    </message>
    <message>
        <source>The sheets could not be printed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Impossible d’imprimer les feuilles&#xa0;: la bibliothèque cliente du système d’impression n’a pas pu être chargée (%1).</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: le système d’impression à l’adresse %1 n’a pas répondu dans un délai de %2 secondes.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: le système d’impression à l’adresse %1 n’a pas répondu dans un délai de %2 secondes.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: le système d’impression à l’adresse %1 est injoignable&#xa0;; il n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: le système d’impression à l’adresse %1 est injoignable&#xa0;; il n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection before it took the sheet.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: le système d’impression à l’adresse %1 a interrompu la connexion avant d’avoir pris en charge la feuille.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection before it took the sheets.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: le système d’impression à l’adresse %1 a interrompu la connexion avant d’avoir pris en charge les feuilles.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 stopped running before it took the sheet.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: le système d’impression à l’adresse %1 s’est arrêté avant d’avoir pris en charge la feuille.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 stopped running before it took the sheets.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: le système d’impression à l’adresse %1 s’est arrêté avant d’avoir pris en charge les feuilles.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1 is not known to the print system.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: l’imprimante %1 est inconnue du système d’impression.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1 is not known to the print system.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: l’imprimante %1 est inconnue du système d’impression.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: l’imprimante %1, désignée comme imprimante par défaut par le paramètre %2, est inconnue du système d’impression.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default by the %2 setting, is not known to the print system.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: l’imprimante %1, désignée comme imprimante par défaut par le paramètre %2, est inconnue du système d’impression.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: l’imprimante %1, désignée comme imprimante par défaut dans %2, est inconnue du système d’impression.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the printer %1, named as the default in %2, is not known to the print system.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: l’imprimante %1, désignée comme imprimante par défaut dans %2, est inconnue du système d’impression.</translation>
    </message>
    <message>
        <source>The sheet was not printed: no default printer is set up.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: aucune imprimante par défaut n’est configurée.</translation>
    </message>
    <message>
        <source>The sheets were not printed: no default printer is set up.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: aucune imprimante par défaut n’est configurée.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: le système d’impression à l’adresse %1 n’a pas pu indiquer l’imprimante par défaut (%2).</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 could not name the default printer (%2).</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: le système d’impression à l’adresse %1 n’a pas pu indiquer l’imprimante par défaut (%2).</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheet: %2.</source>
        <translation>L’imprimante %1 n’a pas accepté la feuille&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the sheets: %2.</source>
        <translation>L’imprimante %1 n’a pas accepté les feuilles&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The sheet was not printed: the print system at %1 broke off the connection while the sheet was being sent to the printer %2.</source>
        <translation>La feuille n’a pas été imprimée&#xa0;: le système d’impression à l’adresse %1 a interrompu la connexion pendant l’envoi de la feuille à l’imprimante %2.</translation>
    </message>
    <message>
        <source>The sheets were not printed: the print system at %1 broke off the connection while the sheets were being sent to the printer %2.</source>
        <translation>Les feuilles n’ont pas été imprimées&#xa0;: le système d’impression à l’adresse %1 a interrompu la connexion pendant l’envoi des feuilles à l’imprimante %2.</translation>
    </message>
    <message>
        <source>The sheet was sent to the printer %1, but the print system never confirmed that it took it, so it may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>La feuille a été envoyée à l’imprimante %1, mais le système d’impression n’a jamais confirmé l’avoir prise en charge&#xa0;; elle peut donc encore être imprimée. Consultez la file d’attente de l’imprimante avant de relancer l’impression.</translation>
    </message>
    <message>
        <source>The sheets were sent to the printer %1, but the print system never confirmed that it took them, so they may still print: look at the printer&apos;s queue before printing again.</source>
        <translation>Les feuilles ont été envoyées à l’imprimante %1, mais le système d’impression n’a jamais confirmé les avoir prises en charge&#xa0;; elles peuvent donc encore être imprimées. Consultez la file d’attente de l’imprimante avant de relancer l’impression.</translation>
    </message>
    <message>
        <source>The sheet could not be written to the standard output: %1.</source>
        <translation>Impossible d’écrire la feuille sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The sheets could not be written to the standard output: %1.</source>
        <translation>Impossible d’écrire les feuilles sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Impossible d’enregistrer la feuille sous «&#xa0;%1&#xa0;»&#xa0;: l’espace libre sur le disque est insuffisant.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: there is not enough free space on the disk for it.</source>
        <translation>Impossible d’enregistrer les feuilles sous «&#xa0;%1&#xa0;»&#xa0;: l’espace libre sur le disque est insuffisant.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as “%1”: %2.</source>
        <translation>Impossible d’enregistrer la feuille sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The sheets could not be saved as “%1”: %2.</source>
        <translation>Impossible d’enregistrer les feuilles sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system&apos;s client library could not be loaded (%1).</source>
        <translation>Impossible d’obtenir la liste des imprimantes : la bibliothèque cliente du système d’impression n’a pas pu être chargée (%1).</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 did not answer within %2 seconds.</source>
        <translation>Impossible d’obtenir la liste des imprimantes : le système d’impression à l’adresse %1 n’a pas répondu dans un délai de %2 secondes.</translation>
    </message>
    <message>
        <source>The printers could not be listed: the print system at %1 could not be reached; it is not running.</source>
        <translation>Impossible d’obtenir la liste des imprimantes : le système d’impression à l’adresse %1 est injoignable ; il n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>la sortie n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>No font is installed, so every text of the program shows as empty boxes, on the screen and on paper. Install the font package fonts-liberation2 and start the program again.</source>
        <translation>Aucune police n’est installée : tous les textes du programme s’affichent comme des cases vides, à l’écran comme sur papier. Installez le paquet de polices fonts-liberation2 puis relancez le programme.</translation>
    </message>
</context>
<context>
    <name>QueueWait</name>
    <message>
        <source>The printer %1 is paused: the job waits in its queue until the printer is resumed.</source>
        <translation>L’imprimante %1 est en pause : la tâche attend dans sa file jusqu’à la reprise de l’imprimante.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: the job waits in its queue until the print system reaches it.</source>
        <translation>L’imprimante %1 est injoignable : la tâche attend dans sa file jusqu’à ce que le système d’impression la joigne.</translation>
    </message>
    <message>
        <source>The printer %1 is out of paper: the job waits in its queue until paper is loaded.</source>
        <translation>L’imprimante %1 n’a plus de papier : la tâche attend dans sa file jusqu’à ce que du papier soit chargé.</translation>
    </message>
    <message>
        <source>The printer %1 is out of toner or ink: the job waits in its queue until it is replaced.</source>
        <translation>L’imprimante %1 n’a plus de toner ou d’encre : la tâche attend dans sa file jusqu’à son remplacement.</translation>
    </message>
    <message>
        <source>The printer %1 reports a fault (%2): the job waits in its queue until it is cleared.</source>
        <translation>L’imprimante %1 signale une panne (%2) : la tâche attend dans sa file jusqu’à ce qu’elle soit résolue.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Set %1 · Sheet %2</source>
        <translation>Série %1 · Feuille %2</translation>
    </message>
    <message>
        <source>KESTOVAR Quillrun game form</source>
        <translation>Feuille de jeu KESTOVAR Quillrun</translation>
    </message>
    <message numerus="yes">
        <source>KESTOVAR Quillrun game forms, %n sheets</source>
        <translation>
            <numerusform>%n feuille de jeu KESTOVAR Quillrun</numerusform>
            <numerusform>%n feuilles de jeu KESTOVAR Quillrun</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%1” needs an X display, and DISPLAY is not set); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (la plateforme «&#xa0;%1&#xa0;» a besoin d’un affichage X, et DISPLAY n’est pas défini)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the X display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (la plateforme «&#xa0;%2&#xa0;» a besoin de l’affichage X «&#xa0;%1&#xa0;», qui ne peut pas être ouvert)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (the X display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs the Wayland display “%1”, which cannot be opened); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (la plateforme «&#xa0;%2&#xa0;» a besoin de l’affichage Wayland «&#xa0;%1&#xa0;», qui ne peut pas être ouvert)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (the Wayland display “%1” cannot be opened); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (impossible d’ouvrir l’affichage Wayland «&#xa0;%1&#xa0;»)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%2” needs an X display or the Wayland display “%1”: DISPLAY is not set, and the Wayland display cannot be opened); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (la plateforme «&#xa0;%2&#xa0;» a besoin d’un affichage X ou de l’affichage Wayland «&#xa0;%1&#xa0;»&#xa0;: DISPLAY n’est pas défini, et l’affichage Wayland ne peut pas être ouvert)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (the platform “%3” needs the X display “%1” or the Wayland display “%2”, and neither can be opened); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (la plateforme «&#xa0;%3&#xa0;» a besoin de l’affichage X «&#xa0;%1&#xa0;» ou de l’affichage Wayland «&#xa0;%2&#xa0;», et aucun des deux ne peut être ouvert)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>no graphical display was found (neither the X display “%1” nor the Wayland display “%2” can be opened); the program needs a desktop session.</source>
        <translation>aucun affichage graphique n’a été trouvé (ni l’affichage X «&#xa0;%1&#xa0;» ni l’affichage Wayland «&#xa0;%2&#xa0;» ne peut être ouvert)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts); the program needs a desktop session.</source>
        <translation>le système de fenêtrage n’a pas pu être démarré (Qt n’a trouvé aucun greffon de plateforme qui démarre)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
    <message>
        <source>the window system could not be started (Qt found no platform plugin that starts for the platform “%1”); the program needs a desktop session.</source>
        <translation>le système de fenêtrage n’a pas pu être démarré (Qt n’a trouvé aucun greffon de plateforme qui démarre pour la plateforme «&#xa0;%1&#xa0;»)&#xa0;; le programme a besoin d’une session de bureau.</translation>
    </message>
</context>
<context>
    <name>quillrun::Form1</name>
    <message>
        <source>Game form, set %1, sheet %2</source>
        <translation>Feuille de jeu, série %1, feuille %2</translation>
    </message>
    <message>
        <source>&amp;Generate New</source>
        <translation>&amp;Nouvelle feuille</translation>
    </message>
    <message>
        <source>&amp;Printing</source>
        <translation>Imprimer &amp;directement</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Site web</translation>
    </message>
    <message>
        <source>Go to S&amp;heet…</source>
        <translation>&amp;Aller à la feuille…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>New sheet.</source>
        <translation>Nouvelle feuille.</translation>
    </message>
    <message>
        <source>Set %1, sheet %2.</source>
        <translation>Série %1, feuille %2.</translation>
    </message>
    <message>
        <source>Sheet sent to the printer.</source>
        <translation>Feuille envoyée à l’imprimante.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer.</source>
        <translation>
            <numerusform>%n feuille envoyée à l’imprimante.</numerusform>
            <numerusform>%n feuilles envoyées à l’imprimante.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sheet sent to the printer %1.</source>
        <translation>Feuille envoyée à l’imprimante %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets sent to the printer %1.</source>
        <translation>
            <numerusform>%n feuille envoyée à l’imprimante %1.</numerusform>
            <numerusform>%n feuilles envoyées à l’imprimante %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillrun::GoToSheetDialog</name>
    <message>
        <source>Go to Sheet</source>
        <translation>Aller à la feuille</translation>
    </message>
    <message>
        <source>Set 1 is the series every launch shows; every other set is a series of its own</source>
        <translation>La série 1 est la suite affichée à chaque lancement&#xa0;; chaque autre série est une suite qui lui est propre</translation>
    </message>
    <message>
        <source>The sheet&apos;s number in its set, 1 its first</source>
        <translation>Le numéro de la feuille dans sa série, 1 pour la première</translation>
    </message>
    <message>
        <source>&amp;Set:</source>
        <translation>&amp;Série&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Feuille&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quillrun::PrintDialog</name>
    <message>
        <source>Print on &amp;both sides</source>
        <translation>Imprimer en &amp;recto verso</translation>
    </message>
    <message>
        <source>&amp;Number each sheet</source>
        <translation>&amp;Numéroter chaque feuille</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Each sheet is a different one, one a page, the first the one shown</source>
        <translation>Chaque feuille est différente, une par page, la première étant celle affichée</translation>
    </message>
    <message>
        <source>Each copy holds every sheet, in order</source>
        <translation>Chaque copie contient toutes les feuilles, dans l’ordre</translation>
    </message>
    <message>
        <source>Under each sheet, its set and number</source>
        <translation>Sous chaque feuille, sa série et son numéro</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Number of &amp;sheets:</source>
        <translation>Nombre de &amp;feuilles :</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante :</translation>
    </message>
    <message>
        <source>C&amp;opies:</source>
        <translation>Co&amp;pies :</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>&amp;Série :</translation>
    </message>
    <message>
        <source>&amp;First sheet:</source>
        <translation>Pre&amp;mière feuille :</translation>
    </message>
</context>
</TS>
