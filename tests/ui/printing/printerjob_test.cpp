/*
 * These tests check how paper is chosen from a media string and what a print reports when the
 * print system can't be used. The media cases run as one parameterised test over a table. The two
 * failure tests call `printOnPrinter` directly: one lets it find libcups itself but points it at a
 * socket that isn't there, the other hands it a library that failed to load.
 */
#include "support/environmentoverride.h"
#include "ui/printing/cupslibrary.h"
#include "ui/printing/paper.h"
#include "ui/printing/printerjob.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/sheetdocument.h"

#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace quillrun::test {
namespace {

struct MediaCase {
    const char* name;
    const char* media;
    std::optional<QPageSize> expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of `MediaCase`; failures then show the media string instead of raw bytes.
void PrintTo(const MediaCase& c, std::ostream* os) {
    *os << '"' << c.media << '"';
}

class MediaPaper : public testing::TestWithParam<MediaCase> {};

TEST_P(MediaPaper, NamesThePaper) {
    const std::optional<QPageSize> paper = pageSizeForMedia(QString::fromUtf8(GetParam().media));
    const std::optional<QPageSize>& expected = GetParam().expected;
    // Stops the test on a mismatch, so that `*expected` below is only read when both sides hold a
    // value.
    ASSERT_EQ(paper.has_value(), expected.has_value());
    if (paper) {
        // Equivalence compares sizes and ignores names, so a custom 100 x 150 mm page matches
        // whatever name the parser gave it.
        EXPECT_TRUE(paper->isEquivalentTo(*expected))
            << paper->name().toStdString() << " " << paper->size(QPageSize::Millimeter).width()
            << "x" << paper->size(QPageSize::Millimeter).height() << " mm";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Media, MediaPaper,
    testing::Values(
        MediaCase{"PwgA4", "iso_a4_210x297mm", QPageSize(QPageSize::A4)},
        MediaCase{"PwgLetter", "na_letter_8.5x11in", QPageSize(QPageSize::Letter)},
        MediaCase{"PwgLegal", "na_legal_8.5x14in", QPageSize(QPageSize::Legal)},
        MediaCase{"PwgA5", "iso_a5_148x210mm", QPageSize(QPageSize::A5)},
        MediaCase{"PwgCustom", "om_card_100x150mm",
                  QPageSize(QSizeF(100, 150), QPageSize::Millimeter)},
        MediaCase{"PpdLetter", "Letter", QPageSize(QPageSize::Letter)},
        MediaCase{"PpdNameInLowerCase", "a3", QPageSize(QPageSize::A3)},
        MediaCase{"SizeThenTrayAndType", "Letter,Tray1,Glossy", QPageSize(QPageSize::Letter)},
        MediaCase{"TrayThenSize", "Tray1,na_legal_8.5x14in", QPageSize(QPageSize::Legal)},
        MediaCase{"Nothing", "", std::nullopt},
        MediaCase{"Unknown", "no-such-paper", std::nullopt}),
    [](const testing::TestParamInfo<MediaCase>& info) { return std::string(info.param.name); });

bool libcupsIsLoaded() {
    // `RTLD_NOLOAD` returns a handle only if the library is already in the process, so asking
    // doesn't load it. A handle still adds a reference, which `dlclose` gives back.
    void* library = dlopen(CupsLibrary::SoName, RTLD_LAZY | RTLD_NOLOAD);
    if (library != nullptr) {
        dlclose(library);
    }
    return library != nullptr;
}

// Start-up must not pay for the print system: libcups comes with the first print.
TEST(PrintWithoutPrintSystem, TheFirstPrintLoadsLibcupsAndReportsTheUnreachableServer) {
    if (libcupsIsLoaded()) {
        GTEST_SKIP() << "an earlier test of this process has printed";
    }
    // The new directory is empty, so nothing listens at the socket path; the message must quote
    // that same path.
    const QTemporaryDir nobody;
    const QString socket = nobody.filePath(QStringLiteral("cups.sock"));
    const EnvironmentOverride server("CUPS_SERVER", socket.toUtf8());

    PrintControl control;
    const PrintResult result = printOnPrinter(PrintRequest(), control);

    EXPECT_TRUE(libcupsIsLoaded());
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.jobId, 0);
    EXPECT_TRUE(result.printer.isEmpty());
    EXPECT_TRUE(result.message().contains(QStringLiteral("could not be reached")))
        << result.message().toStdString();
    EXPECT_TRUE(result.message().contains(socket)) << result.message().toStdString();
}

TEST(PrintWithoutPrintSystem, AMissingLibcupsIsAFailureInPlainWords) {
    const CupsLibrary missing("libquillrun-no-such-cups.so.2");
    ASSERT_FALSE(missing.isLoaded());
    EXPECT_FALSE(missing.loadError().isEmpty());

    PrintControl control;
    const PrintResult result = printOnPrinter(missing, PrintRequest(), control);

    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.jobId, 0);
    EXPECT_TRUE(result.message().contains(QStringLiteral("could not be loaded")))
        << result.message().toStdString();
}

} // namespace
} // namespace quillrun::test
