/*
 * Chooses a page size from the locale that the environment names. localePaper picks the variable
 * and paperOfLocale turns its value into paper, first from the installed locale's own measures,
 * then from the territory in the name. The process's current locale is neither read nor changed.
 */
#include "ui/printing/localepaper.h"

#include <QSizeF>
#include <QtGlobal>
#include <array>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace quillrun {

namespace {

// The territories whose glibc locales all take US Letter (LC_PAPER 216 x 279 mm).
constexpr std::array<std::string_view, 14> LetterTerritories = {
    "BO", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE"};

// The territory of "language_TERRITORY.codeset@modifier", or nothing.
std::string_view territoryOf(std::string_view locale) {
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) {
        return {};
    }
    std::string_view territory = locale.substr(underscore + 1);
    // "de_DE@euro" leaves "DE@euro" after the underscore and is cut at 2 to "DE"; with no codeset
    // or modifier, npos keeps the whole rest.
    return territory.substr(0, territory.find_first_of(".@"));
}

QPageSize paperOfSize(int widthMm, int heightMm) {
    // Letter is really 215.9 x 279.4 mm, so the locale's whole millimetres are matched to the
    // named size.
    if (widthMm == 216 && heightMm == 279) {
        return QPageSize(QPageSize::Letter);
    }
    if (widthMm == 210 && heightMm == 297) {
        return QPageSize(QPageSize::A4);
    }
    return QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter);
}

// glibc hands the paper's measures back as integers in the place of the string.
int langinfoNumber(nl_item item, locale_t locale) {
    // Reading the same bytes back, where a cast would take the pointer's low bits, does not depend
    // on byte order.
    union {
        const char* string;
        unsigned int number;
    } value{};
    value.string = nl_langinfo_l(item, locale);
    return int(value.number);
}

} // namespace

QPageSize paperOfLocale(const QByteArray& locale) {
    if (!locale.isEmpty()) {
        // Null when the locale is not installed; the name's territory then decides.
        if (const locale_t installed = newlocale(LC_PAPER_MASK, locale.constData(), locale_t(0))) {
            const int width = langinfoNumber(_NL_PAPER_WIDTH, installed);
            const int height = langinfoNumber(_NL_PAPER_HEIGHT, installed);
            // Both numbers are read before this, since the query needs the live locale object.
            freelocale(installed);
            if (width > 0 && height > 0) {
                return paperOfSize(width, height);
            }
        }
    }
    // An empty name or "C" has no territory, matches no entry and ends at A4.
    const std::string_view territory =
        territoryOf(std::string_view(locale.constData(), std::size_t(locale.size())));
    for (const std::string_view letter : LetterTerritories) {
        if (territory == letter) {
            return QPageSize(QPageSize::Letter);
        }
    }
    return QPageSize(QPageSize::A4);
}

QPageSize localePaper() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        // A variable set to nothing counts as unset. The first one with a value decides alone:
        // with LC_ALL=C, LANG is never read.
        if (!value.isEmpty()) {
            return paperOfLocale(value);
        }
    }
    return paperOfLocale(QByteArray());
}

} // namespace quillrun
