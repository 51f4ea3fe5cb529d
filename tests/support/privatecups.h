#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace quillrun::test {

// The print system that tests/support/with-cups.sh set up for this process.
struct PrivateCups {
    QString queue;      // the server's default queue
    QString outputFile; // where that queue writes each job's PDF
    QString socket;
    QString spool;

    // The document of a job as the program submitted it, before any filter ran.
    QString submittedDocument(int jobId) const;

    // Empty outside with-cups.sh.
    static std::optional<PrivateCups> fromEnvironment();
};

// Runs a command-line tool, bounded, and fails unless it exits with 0: one of the print
// system's tools runs against the private server the environment names.
testing::AssertionResult runTool(const QString& program, const QStringList& arguments);
// What `lpstat -o` lists: the jobs not yet finished.
QString pendingJobs();
// Waits, bounded, until no job is pending and `path` holds the finished PDF.
testing::AssertionResult waitForPrintedFile(const QString& path);

// libcups reads CUPS_SERVER once per process; this makes it read it again.
void forgetCupsServer();

} // namespace quillrun::test
