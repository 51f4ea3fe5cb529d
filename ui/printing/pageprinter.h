#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

namespace quillrun {

class CupsLibrary;

// What became of a print. `message` is a sentence for the user, naming the printer where one is
// known; it is empty when the print system took the job.
struct PrintResult {
    bool accepted = false;
    int jobId = 0;
    QString printer;
    QString message;
};

// The longest a print may hold the window, from its start to the print system's answer, whatever
// the print system does meanwhile.
inline constexpr int PrintDeadlineSeconds = 15;

// Prints the picture that `paint` draws, 0,0 to `sourceSize`, as one portrait page on the print
// system's default destination, on the paper that destination prints on, and waits only until
// the print system has taken or refused the job, and never past the deadline.
PrintResult printOnDefaultPrinter(const QString& jobTitle, QSizeF sourceSize,
                                  const std::function<void(QPainter&)>& paint);
// The same through a given binding of the print system.
PrintResult printOnDefaultPrinter(const CupsLibrary& cups, const QString& jobTitle,
                                  QSizeF sourceSize, const std::function<void(QPainter&)>& paint);

// The page of a sheet on the given paper: portrait, with the margins of every printed sheet.
QPageLayout sheetPageLayout(const QPageSize& paper);

// The paper of a destination's "media" value: a PWG name ("iso_a4_210x297mm"), a PPD name
// ("Letter"), or either followed by tray and type ("A4,Tray1"). Nothing when it names none.
std::optional<QPageSize> pageSizeForMedia(const QString& media);

} // namespace quillrun
