/*
 * Helpers for tests that print to a CUPS server described by the environment. fromEnvironment
 * collects the queue, output file, socket and spool; runTool runs a command and reports its
 * failure; waitForPrintedFile polls until pendingJobs is empty and the output has content.
 * forgetCupsServer resets the server name held by the CUPS library within this process.
 */
#include "privatecups.h"

#include "ui/printing/cupslibrary.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <dlfcn.h>

namespace quillrun::test {

namespace {

constexpr int ToolMilliseconds = 30000;
constexpr int PrintedFileMilliseconds = 30000;

} // namespace

std::optional<PrivateCups> PrivateCups::fromEnvironment() {
    PrivateCups cups{
        qEnvironmentVariable("QUILLRUN_PRINT_QUEUE"), qEnvironmentVariable("QUILLRUN_PRINT_OUT"),
        qEnvironmentVariable("CUPS_SERVER"), qEnvironmentVariable("QUILLRUN_PRINT_SPOOL")};
    // All four settings are needed; with one missing or empty there is no server to use.
    if (cups.queue.isEmpty() || cups.outputFile.isEmpty() || cups.socket.isEmpty() ||
        cups.spool.isEmpty()) {
        return std::nullopt;
    }
    return cups;
}

QString PrivateCups::submittedDocument(int jobId) const {
    // The job number is padded to five digits: job 42 gives d00042-001.
    return QStringLiteral("%1/d%2-001").arg(spool).arg(jobId, 5, 10, QLatin1Char('0'));
}

testing::AssertionResult runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    if (!tool.waitForFinished(ToolMilliseconds)) {
        // The killed process is waited for, so that it has ended before its QProcess is destroyed.
        tool.kill();
        tool.waitForFinished();
        return testing::AssertionFailure()
               << command.toStdString() << ": " << tool.errorString().toStdString();
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        return testing::AssertionFailure()
               << command.toStdString() << " failed: " << tool.readAllStandardError().toStdString();
    }
    return testing::AssertionSuccess();
}

QString pendingJobs() {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    lpstat.waitForFinished(ToolMilliseconds);
    return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).trimmed();
}

testing::AssertionResult waitForPrintedFile(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    QString pending;
    while (clock.elapsed() < PrintedFileMilliseconds) {
        pending = pendingJobs();
        // Both must hold: the queue is empty and the file has bytes. A missing file has size 0,
        // and a new QFileInfo each round avoids a cached size.
        if (pending.isEmpty() && QFileInfo(path).size() > 0) {
            return testing::AssertionSuccess();
        }
        QThread::msleep(100);
    }
    return testing::AssertionFailure()
           << "no finished job in " << path.toStdString() << "; pending: " << pending.toStdString();
}

void forgetCupsServer() {
    // RTLD_NOLOAD gives a handle only if the library is already loaded; otherwise there is nothing
    // to reset. The handle adds a reference, which dlclose gives back.
    void* library = dlopen(CupsLibrary::SoName, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return;
    }
    if (auto setServer =
            reinterpret_cast<decltype(&cupsSetServer)>(dlsym(library, "cupsSetServer"))) {
        // A null name makes CUPS go back to its default server.
        setServer(nullptr);
    }
    dlclose(library);
}

} // namespace quillrun::test
