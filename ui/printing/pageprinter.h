#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace quillrun {

class CupsLibrary;
class PrintPages;

// What became of a print. `message` is a sentence for the user, naming the printer where one is
// known; it is empty when the print system took the job.
struct PrintResult {
    bool accepted = false;
    int jobId = 0;
    QString printer;
    QString message;
    // The user cancelled the print before it was sent: nothing was printed.
    bool cancelled = false;
};

// The longest a print may hold the window waiting for the print system, from its start to the
// print system's answer, whatever the print system does meanwhile. The time spent drawing the
// pages is the program's own and does not count.
inline constexpr int PrintDeadlineSeconds = 15;

// Prints `pages` as one job of as many pages on the destination `printer` ("name" or
// "name/instance", as lp names one), or where that is empty on the print system's default
// destination, each page on the paper that destination prints on. Waits only until the print
// system has taken or refused the job, and never past the deadline.
PrintResult printPages(const QString& jobTitle, const QString& printer, PrintPages& pages);
// The same through a given binding of the print system.
PrintResult printPages(const CupsLibrary& cups, const QString& jobTitle, const QString& printer,
                       PrintPages& pages);

// One page, the picture that `paint` draws, 0,0 to `sourceSize`, on the default destination.
PrintResult printOnDefaultPrinter(const QString& jobTitle, QSizeF sourceSize,
                                  const std::function<void(QPainter&)>& paint);
PrintResult printOnDefaultPrinter(const CupsLibrary& cups, const QString& jobTitle,
                                  QSizeF sourceSize, const std::function<void(QPainter&)>& paint);

// A destination as the print system lists it, for the user to choose from.
struct PrinterChoice {
    // "name" or "name/instance", as printPages takes it.
    QString name;
    // The destination's description, else its location; empty where it has neither.
    QString description;
    bool isDefault = false;
};

// Every destination the print system lists, the default among them, in the print system's
// order; or, where it could not list them within the deadline, why not.
struct PrinterList {
    std::vector<PrinterChoice> printers;
    QString failure;
};
PrinterList listPrinters();
PrinterList listPrinters(const CupsLibrary& cups);

// The page of a sheet on the given paper: portrait, with the margins of every printed sheet.
QPageLayout sheetPageLayout(const QPageSize& paper);

// The paper of a destination's "media" value: a PWG name ("iso_a4_210x297mm"), a PPD name
// ("Letter"), or either followed by tray and type ("A4,Tray1"). Nothing when it names none.
std::optional<QPageSize> pageSizeForMedia(const QString& media);

} // namespace quillrun
