#include "ui/printing/paper.h"

#include "ui/printing/cupslibrary.h"
#include "ui/printing/localepaper.h"

#include <QMarginsF>
#include <QRegularExpression>
#include <QSizeF>

namespace quillrun {

namespace {

// Clear of the unprintable edge of common office printers (4 to 6 mm), with some room.
constexpr qreal MarginMillimetres = 10;

// The media keyword of a paper that the locale gives.
QByteArray mediaOfPaper(const QPageSize& paper) {
    if (paper.isEquivalentTo(QPageSize(QPageSize::Letter))) {
        return "na_letter_8.5x11in";
    }
    if (paper.isEquivalentTo(QPageSize(QPageSize::A4))) {
        return "iso_a4_210x297mm";
    }
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return QStringLiteral("custom_%1x%2mm").arg(mm.width()).arg(mm.height()).toLatin1();
}

// The destination's own default paper as the print system reports it: a driverless printer's
// media-default, a PPD's default page size. (cupsGetDestMediaDefault is no help here: where the
// destination's options name no paper, it answers US Letter whatever the destination's default.)
std::optional<QPageSize> defaultPaperOf(const CupsLibrary& cups, http_t* http, cups_dest_t* dest,
                                        cups_dinfo_t* info) {
    ipp_attribute_t* media = cups.cupsFindDestDefault(http, dest, info, "media");
    const char* keyword = media != nullptr ? cups.ippGetString(media, 0, nullptr) : nullptr;
    if (keyword == nullptr) {
        return std::nullopt;
    }
    if (auto size = pageSizeForMedia(QString::fromUtf8(keyword))) {
        return size;
    }
    cups_size_t measured{};
    if (cups.cupsGetDestMediaByName(http, dest, info, keyword, CUPS_MEDIA_FLAGS_DEFAULT,
                                    &measured) != 0 &&
        measured.width > 0 && measured.length > 0) {
        // Hundredths of a millimetre.
        return QPageSize(QSizeF(measured.width / 100.0, measured.length / 100.0),
                         QPageSize::Millimeter);
    }
    return std::nullopt;
}

} // namespace

QPageLayout sheetPageLayout(const QPageSize& paper) {
    return QPageLayout(
        paper, QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

std::optional<QPageSize> pageSizeForMedia(const QString& media) {
    static const QRegularExpression selfDescribing(
        QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in)$"));
    for (const QString& part : media.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString keyword = part.trimmed();
        if (const QRegularExpressionMatch match = selfDescribing.match(keyword); match.hasMatch()) {
            const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
            return QPageSize(size, match.captured(3) == QLatin1String("mm") ? QPageSize::Millimeter
                                                                            : QPageSize::Inch);
        }
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const auto pageSize = QPageSize::PageSizeId(id);
            if (QPageSize::key(pageSize).compare(keyword, Qt::CaseInsensitive) == 0) {
                return QPageSize(pageSize);
            }
        }
    }
    return std::nullopt;
}

SheetPaper paperOf(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    bool userChose = false;
    for (const char* option : {"media", "PageSize"}) {
        if (const char* media = cups.cupsGetOption(option, dest->num_options, dest->options)) {
            if (auto size = pageSizeForMedia(QString::fromUtf8(media))) {
                return {*size, {}};
            }
            userChose = true;
        }
    }
    if (auto size = defaultPaperOf(cups, http, dest, info)) {
        return {*size, {}};
    }
    const QPageSize paper = localePaper();
    // A choice of the user's that names no paper known here goes with the job as it is.
    return {paper, userChose ? QByteArray() : mediaOfPaper(paper)};
}

} // namespace quillrun
