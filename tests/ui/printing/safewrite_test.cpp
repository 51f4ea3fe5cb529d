// A saved file that replaces another keeps what the other had (its mode, owner and group, as cp
// and editors keep them), and a full disk stops a long save at the first page that does not fit.
// Both need root (to own files as others, to mount the small disk of
// tests/support/with-small-disks.sh) and are skipped without it.
#include "ui/printing/pdffile.h"
#include "ui/printing/printrequest.h"
#include "ui/printing/safewrite.h"
#include "ui/printing/sheetdocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillrun {
namespace {

struct Owner {
    uid_t uid;
    gid_t gid;
};

// Saves `contents` as `path`, as `user` (with `groups` besides its own) in a process of its own,
// or as this one for no user; empty on success, else why not.
QString saveAs(const passwd* user, const std::vector<gid_t>& groups, const QString& path,
               const QByteArray& contents) {
    if (user == nullptr) {
        return saveFileAtomically(path, contents);
    }
    const pid_t child = fork();
    if (child == 0) {
        const bool became = setgroups(groups.size(), groups.data()) == 0 &&
                            setgid(user->pw_gid) == 0 && setuid(user->pw_uid) == 0;
        _exit(!became ? 2 : saveFileAtomically(path, contents).isEmpty() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return QStringLiteral("could not start the user's process");
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0
               ? QString()
               : QStringLiteral("the user's save ended with status %1").arg(status);
}

TEST(ReplacedFile, KeepsItsModeAndTheOwnerAndGroupTheUserMaySet) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to own files as others";
    }
    const passwd* nobody = getpwnam("nobody");
    const group* users = getgrnam("users");
    ASSERT_NE(nobody, nullptr);
    ASSERT_NE(users, nullptr);
    ASSERT_NE(nobody->pw_gid, users->gr_gid);
    const Owner rootUsers{0, users->gr_gid};
    const Owner nobodyUsers{nobody->pw_uid, users->gr_gid};
    const Owner nobodyOwn{nobody->pw_uid, nobody->pw_gid};
    // A user may replace only a file they may write, as with cp; root any.
    const struct {
        const char* what;
        const passwd* savedBy; // root where none
        std::vector<gid_t> groups;
        Owner old;
        mode_t mode;
        bool saves;
        Owner kept;
    } cases[] = {
        {"read-only, another's, saved by root", nullptr, {}, nobodyUsers, 0444, true, nobodyUsers},
        {"private", nullptr, {}, rootUsers, 0600, true, rootUsers},
        {"set-group, shared", nullptr, {}, nobodyUsers, 02775, true, nobodyUsers},
        {"another's, by a user in its group",
         nobody,
         {users->gr_gid},
         rootUsers,
         0664,
         true,
         nobodyUsers},
        {"a user's own, in a group not theirs", nobody, {}, nobodyUsers, 0640, true, nobodyOwn},
        {"a user's own, set-user", nobody, {}, nobodyOwn, 04755, true, nobodyOwn},
        {"a user's own read-only one", nobody, {}, nobodyOwn, 0444, false, nobodyOwn},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Any user may replace a file in it (and it is not sticky, where only the owner may).
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("sheet%1.pdf").arg(++n));
        const QByteArray name = QFile::encodeName(path);
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old sheet");
        }
        ASSERT_EQ(chown(name.constData(), c.old.uid, c.old.gid), 0);
        ASSERT_EQ(chmod(name.constData(), c.mode), 0);

        const QString failed = saveAs(c.savedBy, c.groups, path, "%PDF-1.4 new sheet");

        EXPECT_EQ(failed.isEmpty(), c.saves) << failed.toStdString();
        struct stat saved = {};
        ASSERT_EQ(stat(name.constData(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, c.mode) << std::oct << (saved.st_mode & 07777);
        EXPECT_EQ(saved.st_uid, c.kept.uid);
        EXPECT_EQ(saved.st_gid, c.kept.gid);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.saves ? QByteArray("%PDF-1.4 new sheet") : "old sheet");
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), n) << "a temporary file was left";
}

// A thousand sheets onto a disk too small for them: the save stops at the first write that does
// not fit, long before the last sheet, says why, and leaves the disk as it was.
TEST(FullDisk, StopsALongSaveAtTheFirstPageThatDoesNotFit) {
    const QString full = qEnvironmentVariable("QUILLRUN_FULL_DIR");
    if (full.isEmpty()) {
        GTEST_SKIP() << "needs the small disks of tests/support/with-small-disks.sh";
    }
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "over an existing file" : "a new file");
        const QString path = full + QStringLiteral("/sheets.pdf");
        if (over) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old sheet");
        }
        PrintRequest request;
        request.sheets = PrintRequest::MostSheets;
        request.target = PrintTarget::pdfFile(path);
        PrintControl control;

        const PrintResult result = writePdfFile(request, control);

        EXPECT_FALSE(result.accepted);
        EXPECT_EQ(result.failure.kind, PrintFailure::Kind::DiskFull);
        EXPECT_TRUE(result.message().contains(path)) << result.message().toStdString();
        EXPECT_TRUE(result.message().contains(QStringLiteral("not enough free space")))
            << result.message().toStdString();
        // The disk holds 64 KiB: a few pages at most.
        EXPECT_GE(control.pagesDrawn(), 1);
        EXPECT_LE(control.pagesDrawn(), 10);
        const QStringList left = QDir(full).entryList(QDir::Files);
        EXPECT_EQ(left, over ? QStringList{QStringLiteral("sheets.pdf")} : QStringList())
            << "a temporary file was left";
        if (over) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("old sheet"));
        }
        QFile::remove(path);
    }
}

} // namespace
} // namespace quillrun
