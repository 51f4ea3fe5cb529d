/*
 * Checks which paper, US Letter or A4, follows from a locale's name, from the environment
 * variables that name a locale, and from an installed locale's own data. The first table hands
 * names straight to paperOfLocale(), the second sets three variables and asks localePaper(), and
 * the last test compiles a locale into a temporary folder and looks it up by name. Environment
 * changes are held by local EnvironmentOverride objects, which must still exist when the paper is
 * asked for.
 */
#include "support/environmentoverride.h"
#include "ui/printing/localepaper.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quillrun::test {
namespace {

// Equivalence goes by the size of the page and not by its name or id.
bool isLetter(const QPageSize& paper) {
    return paper.isEquivalentTo(QPageSize(QPageSize::Letter));
}

struct LocaleCase {
    const char* locale;
    bool letter;
};

// GoogleTest finds this overload by the type's namespace. The quotes keep the row with the empty
// name visible in its output.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << '"' << c.locale << '"';
}

class PaperOfLocale : public testing::TestWithParam<LocaleCase> {};

// Named as the environment names them, installed here or not (this machine has only C and
// C.UTF-8 unless a test makes more).
TEST_P(PaperOfLocale, IsLetterWhereTheTerritoryUsesIt) {
    const QPageSize paper = paperOfLocale(QByteArray(GetParam().locale));
    EXPECT_EQ(isLetter(paper), GetParam().letter) << paper.name().toStdString();
    if (!GetParam().letter) {
        // Not being Letter is not enough: a territory without Letter, or a name that gives none,
        // must lead to A4 exactly.
        EXPECT_TRUE(paper.isEquivalentTo(QPageSize(QPageSize::A4))) << paper.name().toStdString();
    }
}

// The territory decides, not the language: es_MX gives Letter and es_ES gives A4. The codeset or
// modifier after it may be spelt in several ways or be absent.
INSTANTIATE_TEST_SUITE_P(
    Locales, PaperOfLocale,
    testing::Values(LocaleCase{"en_US.UTF-8", true}, LocaleCase{"en_US", true},
                    LocaleCase{"fr_CA.UTF-8", true}, LocaleCase{"es_MX.UTF-8", true},
                    LocaleCase{"fil_PH.UTF-8", true}, LocaleCase{"es_PR", true},
                    LocaleCase{"es_CL.utf8", true}, LocaleCase{"de_DE.UTF-8", false},
                    LocaleCase{"de_DE@euro", false}, LocaleCase{"en_GB.UTF-8", false},
                    LocaleCase{"es_ES.UTF-8", false}, LocaleCase{"pt_BR.UTF-8", false},
                    LocaleCase{"C", false}, LocaleCase{"C.UTF-8", false},
                    LocaleCase{"POSIX", false}, LocaleCase{"", false},
                    LocaleCase{"no such locale", false}),
    [](const testing::TestParamInfo<LocaleCase>& info) {
        // Test names take only letters, digits and underscores, which rules out names such as
        // de_DE@euro, so the row's index stands in: Case0 is en_US.UTF-8.
        return "Case" + std::to_string(info.index);
    });

struct OrderCase {
    const char* name;
    std::optional<QByteArray> all;
    std::optional<QByteArray> paper;
    std::optional<QByteArray> lang;
    bool letter;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class LocalePaperOrder : public testing::TestWithParam<OrderCase> {};

// LC_ALL, then LC_PAPER, then LANG; one that is set but empty names nothing.
TEST_P(LocalePaperOrder, TakesTheFirstVariableThatNamesALocale) {
    const OrderCase& c = GetParam();
    // All three are overridden in every case, also those with no value, so that the locale of the
    // machine running the test cannot decide the result.
    const EnvironmentOverride all("LC_ALL", c.all);
    const EnvironmentOverride paper("LC_PAPER", c.paper);
    const EnvironmentOverride lang("LANG", c.lang);
    EXPECT_EQ(isLetter(localePaper()), c.letter);
}

// In EmptyAllIsSkipped the empty LC_ALL is passed over and LC_PAPER, en_US, gives Letter before
// LANG, de_DE, is looked at.
INSTANTIATE_TEST_SUITE_P(
    Variables, LocalePaperOrder,
    testing::Values(OrderCase{"LangAlone", std::nullopt, std::nullopt, "en_US.UTF-8", true},
                    OrderCase{"PaperOverLang", std::nullopt, "de_DE.UTF-8", "en_US.UTF-8", false},
                    OrderCase{"PaperOverLangTheOtherWay", std::nullopt, "en_CA.UTF-8",
                              "de_DE.UTF-8", true},
                    OrderCase{"AllOverPaper", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", false},
                    OrderCase{"EmptyAllIsSkipped", "", "en_US.UTF-8", "de_DE.UTF-8", true},
                    OrderCase{"NoneAtAll", std::nullopt, std::nullopt, std::nullopt, false}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// An installed locale answers for itself: one named de_DE but built with US Letter paper, as a
// user may build one, gives Letter where the territory alone would give A4.
TEST(InstalledLocale, SaysItsOwnPaper) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile source(folder.filePath(QStringLiteral("de_DE-letter")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // Every category but LC_PAPER is copied from de_DE, so the paper is the one thing in which
    // this locale differs from its territory.
    for (const char* category :
         {"LC_IDENTIFICATION", "LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME",
          "LC_MESSAGES", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT"}) {
        source.write(QByteArray(category) + "\ncopy \"de_DE\"\nEND " + category + "\n");
    }
    source.write("LC_PAPER\ncopy \"en_US\"\nEND LC_PAPER\n");
    // Closing writes out what is still buffered, before localedef reads the file.
    source.close();

    QProcess localedef;
    // The output path contains slashes, so localedef writes the compiled locale into that folder
    // and not among the system's locales.
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), source.fileName(), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), folder.filePath(QStringLiteral("de_DE.UTF-8"))});
    // A missing localedef, a timeout after 60 seconds or a failed build skips the test, since none
    // of them says anything about the paper.
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0) {
        GTEST_SKIP() << "localedef could not build a locale here: "
                     << localedef.readAllStandardError().toStdString();
    }
    // The C library looks for locales under LOCPATH, where the folder de_DE.UTF-8 now bears the
    // name asked for below.
    const EnvironmentOverride path("LOCPATH", folder.path().toUtf8());
    EXPECT_TRUE(isLetter(paperOfLocale("de_DE.UTF-8")));
}

} // namespace
} // namespace quillrun::test
