#pragma once

#include <QString>
#include <vector>

namespace quillrun::test {

// A job as the print system keeps it, finished or not.
struct PrintJob {
    int id = 0;
    QString queue;
    bool printed = false; // finished and printed, not cancelled or aborted
    bool pending = false; // not finished yet
};

// Every job of the print system that CUPS_SERVER names, finished ones included.
std::vector<PrintJob> allJobs();
// Waits, bounded, until no job is pending; the jobs then.
std::vector<PrintJob> jobsOnceSettled();

} // namespace quillrun::test
