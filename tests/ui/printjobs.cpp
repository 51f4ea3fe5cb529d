/*
 * Reads the CUPS job list into plain structs and polls it until no job is pending or the time
 * limit passes, each poll being a complete new query.
 */
#include "printjobs.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cups/cups.h>

namespace quillrun::test {

namespace {

constexpr int SettleMilliseconds = 30000;

} // namespace

std::vector<PrintJob> allJobs() {
    // The server may have changed since the last question.
    cupsSetServer(nullptr);
    cups_job_t* jobs = nullptr;
    // A failed query returns -1, which skips the loop, so the caller gets an empty list.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<PrintJob> found;
    for (int i = 0; i < count; ++i) {
        // IPP states are ordered numbers, with held, processing and stopped jobs below cancelled
        // ones, so these count as pending.
        found.push_back({jobs[i].id, QString::fromUtf8(jobs[i].dest),
                         jobs[i].state == IPP_JSTATE_COMPLETED,
                         jobs[i].state < IPP_JSTATE_CANCELED});
    }
    cupsFreeJobs(count, jobs);
    return found;
}

std::vector<PrintJob> jobsOnceSettled() {
    QElapsedTimer clock;
    clock.start();
    std::vector<PrintJob> jobs = allJobs();
    while (clock.elapsed() < SettleMilliseconds &&
           std::any_of(jobs.begin(), jobs.end(), [](const PrintJob& job) { return job.pending; })) {
        QThread::msleep(100);
        jobs = allJobs();
    }
    return jobs;
}

} // namespace quillrun::test
