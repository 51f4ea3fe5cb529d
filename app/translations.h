#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>

namespace quillrun {

// The languages the user reads, in the order asked for (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG, as gettext reads them): none under the C locale, which is English.
QStringList userLanguages();

// Loads the words of the program and those of Qt (its buttons, its file dialog, its messages) in
// the first of the user's languages the program has, English where it has none. Needs the
// application object; the translations live as long as it does.
void installTranslations();

// The program's own catalogue in the user's language, not installed: for the words said before
// there is an application object to install it in. Null where the program speaks English.
std::unique_ptr<QTranslator> programCatalogue();

} // namespace quillrun
