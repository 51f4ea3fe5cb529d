#pragma once

#include <QByteArray>
#include <QPageSize>

namespace quillrun {

// The paper of a locale, named as the environment names one ("en_US.UTF-8", "de_DE@euro",
// "C"): what the installed locale says where it is installed, and otherwise what glibc's
// locales give its territory: US Letter in the Americas that use it and the Philippines, A4
// everywhere else.
QPageSize paperOfLocale(const QByteArray& locale);

// The user's paper as desktop programs read it: the locale that LC_ALL, else LC_PAPER, else LANG
// names.
QPageSize localePaper();

} // namespace quillrun
