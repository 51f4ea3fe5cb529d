#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <cups/cups.h>
#include <optional>

namespace quillrun {

class CupsLibrary;

// The page of a sheet on the given paper: portrait, with the margins of every printed sheet.
QPageLayout sheetPageLayout(const QPageSize& paper);

// The paper of a destination's "media" value: a PWG name ("iso_a4_210x297mm"), a PPD name
// ("Letter"), or either followed by tray and type ("A4,Tray1"). Nothing when it names none.
std::optional<QPageSize> pageSizeForMedia(const QString& media);

// The paper a print goes on, and the "media" the job names where the destination itself names
// no paper, so that the print system prints the page as it is instead of fitting it onto paper
// of its own choice. Where the destination names its paper, the page is on that paper already:
// naming it again would only risk a refusal (a printer whose A4 measures 209.9 x 297.04 mm turns
// "iso_a4_210x297mm" down).
struct SheetPaper {
    QPageSize size;
    QByteArray jobMedia;
};

// The paper the destination prints on: the user's own choice for it (its options, lpoptions
// included), else the destination's default, and only where it names none, the locale's.
SheetPaper paperOf(const CupsLibrary& cups, http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

} // namespace quillrun
