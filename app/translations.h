#pragma once

#include <QStringList>

namespace quillrun {

// The languages the user reads, in the order asked for (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG, as gettext reads them): none under the C locale, which is English.
QStringList userLanguages();

// Loads the words of the program and those of Qt (its buttons, its file dialog, its messages) in
// the first of the user's languages the program has, English where it has none. Needs the
// application object; the translations live as long as it does.
void installTranslations();

} // namespace quillrun
