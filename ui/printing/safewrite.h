#pragma once

#include "ui/printing/printfailure.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace quillrun {

// A file written as a whole or not at all: what is written goes into a temporary file beside
// it, which replaces the file only once all is written, so that a full disk or a failed write
// leaves whatever was there before, and no temporary file behind. A device or a pipe at the path
// (/dev/stdout, say) is written into, never replaced, as a shell's redirection does. A file
// replaced leaves its mode, and its owner and group where the user may set them, to the new one,
// as cp and editors do. Every write goes to the file system at once, so a full disk shows at the
// write that met it.
class SafeFileWrite {
public:
    explicit SafeFileWrite(const QString& path);
    ~SafeFileWrite();
    SafeFileWrite(const SafeFileWrite&) = delete;
    SafeFileWrite& operator=(const SafeFileWrite&) = delete;

    // Each says why it failed, as a save's failure, or nothing; after a failure nothing is kept.
    PrintFailure open();
    PrintFailure write(const char* data, qint64 size);
    PrintFailure commit();

private:
    PrintFailure failure(qint64 needed);

    QString path_;
    bool intoDevice_;
    QSaveFile saved_;
    QFile device_;
    QFileDevice& file_;
    // The mode of the file replaced, kept for the new one; -1 for a new file.
    int keptMode_ = -1;
};

// Writes `contents` to `path` as a whole or not at all (see SafeFileWrite). Empty on success,
// else a sentence for the user.
QString saveFileAtomically(const QString& path, const QByteArray& contents);

} // namespace quillrun
