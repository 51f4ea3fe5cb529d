#pragma once

#include "ui/printing/printfailure.h"

#include <QByteArray>
#include <QString>
#include <cups/cups.h>

namespace quillrun {

class CupsLibrary;
class Deadline;

// One print's conversation with the print system: a connection of its own, whose every wait
// ends at the deadline, and what the print asks besides (a destination, the fate of its job)
// on connections of their own under the same deadline.
class PrintSession {
public:
    PrintSession(const CupsLibrary& cups, Deadline& deadline);
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    bool connect();
    http_t* http() const { return http_; }
    const CupsLibrary& cups() const { return cups_; }
    Deadline& deadline() const { return deadline_; }
    // The print system's address as the user would look for it: a socket path, or host:port.
    const QString& address() const { return address_; }

    // Whether the last request lost the print system instead of getting its answer.
    bool lost() const;

    // Why the print system gave no answer: silence until the deadline, or a connection that
    // broke off, in which case a second attempt tells whether anything still listens.
    PrintFailure lostBeforeTheSheets(const QString& printer);
    PrintFailure notRunning() const;
    PrintFailure noAnswer(const QString& printer) const;

    enum class Presence { Known, Unknown, NoAnswer };
    // Asks about a destination the user named, on this connection: libcups' own lookup of a
    // name the server does not answer for goes on to search the network over a connection of
    // its own, which no deadline would bound.
    Presence askAbout(const QByteArray& name);

    enum class JobFate { HoldsTheSheets, NoSheets, Unknown };
    // What became of a job whose answer was lost, asked on a connection of its own; a job that
    // never got its whole document is cancelled, since it would only wait in the queue.
    JobFate askAboutJob(cups_dest_t* dest, int jobId);
    // Gives up a job whose document is being sent or was never whole: the request in flight
    // goes with this session's connection, and the job is cancelled on a connection of its own
    // within a short time of its own, so that nothing of it prints. Where the print system does
    // not answer that, the job is cancelled at the next print's connection to it.
    void abandonJob(cups_dest_t* dest, int jobId);

private:
    http_t* openConnection();
    http_t* openConnection(Deadline& deadline);
    void close(http_t* http);
    void close(http_t* http, Deadline& deadline);
    // Cancels the jobs that earlier prints gave up and could not cancel on this print system.
    void cancelUnfinishedJobs();

    const CupsLibrary& cups_;
    Deadline& deadline_;
    QString address_;
    http_t* http_ = nullptr;
};

} // namespace quillrun
