#include "ui/printing/safewrite.h"

#include <QFileInfo>
#include <QStorageInfo>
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
    const bool opened =
        isStandardOutput(path_)
            ? device_.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                           QFileDevice::DontCloseHandle)
            : file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!opened) {
        return failure(0);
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
