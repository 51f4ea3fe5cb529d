#include "ui/printing/safewrite.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace quillrun {

namespace {

// "-" names the standard output, as it does for most programs.
bool isStandardOutput(const QString& path) {
    return path == QLatin1String("-");
}

bool isDevice(const QString& path) {
    if (isStandardOutput(path)) {
        return true;
    }
    const QFileInfo target(path);
    return target.exists() && !target.isFile() && !target.isDir();
}

// What a file replaced had, for its successor (on the temporary file before it takes its place):
// its mode whole (a read-only file stays read-only, as cp and editors keep it), and its owner and
// group where this user may set them (root both, another user the group where it is one of theirs;
// else the file is the user's own, as a new one is). Nothing of it fails the save: the file is then
// written as a new one would be.
void keepOwner(int file, const struct stat& old) {
    if (::fchown(file, old.st_uid, old.st_gid) != 0 &&
        ::fchown(file, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither is this user's to give.
    }
}

void keepMode(int file, int mode) {
    if (mode >= 0 && ::fchmod(file, static_cast<mode_t>(mode)) != 0) {
        // The temporary file's own mode stays.
    }
}

} // namespace

SafeFileWrite::SafeFileWrite(const QString& path)
    : path_(path), intoDevice_(isDevice(path)), saved_(path), device_(path),
      file_(intoDevice_ ? static_cast<QFileDevice&>(device_) : saved_) {}

SafeFileWrite::~SafeFileWrite() {
    // Never committed: the temporary file goes, and what was there stays.
    if (!intoDevice_ && saved_.isOpen()) {
        saved_.cancelWriting();
    }
}

PrintFailure SafeFileWrite::failure(qint64 needed) {
    PrintFailure failure;
    failure.work = PrintFailure::Work::Save;
    failure.file = path_;
    failure.kind = PrintFailure::Kind::FileNotWritten;
    failure.detail = file_.errorString();
    // Qt names a failed write only as an unknown error at times; the user still needs words.
    if (const QStorageInfo disk(QFileInfo(path_).absolutePath());
        needed > 0 && !isStandardOutput(path_) && disk.isValid() && disk.isReady() &&
        disk.bytesAvailable() < needed) {
        failure.kind = PrintFailure::Kind::DiskFull;
    }
    if (!intoDevice_) {
        saved_.cancelWriting();
    }
    return failure;
}

PrintFailure SafeFileWrite::open() {
    struct stat old = {};
    const bool replaces = !intoDevice_ && ::stat(QFile::encodeName(path_).constData(), &old) == 0 &&
                          S_ISREG(old.st_mode);
    const bool opened =
        isStandardOutput(path_)
            ? device_.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                           QFileDevice::DontCloseHandle)
            : file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!opened) {
        return failure(0);
    }
    // On the temporary file from the start: while it is written, it is no more open to others
    // than the file it replaces. The mode after the owner, since a change of owner clears the
    // set-user and set-group bits, and again before the commit, since a write may clear them.
    if (replaces) {
        keptMode_ = int(old.st_mode & 07777);
        keepOwner(saved_.handle(), old);
        keepMode(saved_.handle(), keptMode_);
    }
    return {};
}

PrintFailure SafeFileWrite::write(const char* data, qint64 size) {
    if (file_.write(data, size) != size) {
        return failure(size);
    }
    return {};
}

PrintFailure SafeFileWrite::commit() {
    if (!intoDevice_) {
        keepMode(saved_.handle(), keptMode_);
    }
    if (!intoDevice_ && !saved_.commit()) {
        return failure(1);
    }
    if (intoDevice_) {
        device_.close();
    }
    return {};
}

QString saveFileAtomically(const QString& path, const QByteArray& contents) {
    SafeFileWrite file(path);
    PrintFailure failure = file.open();
    if (!failure.failed()) {
        failure = file.write(contents.constData(), contents.size());
    }
    if (!failure.failed()) {
        failure = file.commit();
    }
    return describe(failure);
}

} // namespace quillrun
