/*
 * Checks when a copy of the game may take the lock of its folder and when it must refuse. Helpers
 * fork processes that live on or have ended and write lock files in their names. The first test
 * puts one thing after another in the lock's place, calls take(), and then checks either the new
 * lock and its release or the message and the untouched entry. The second holds a real lock and
 * tries a second one against it. The code relies on POSIX calls such as fork, flock and mkfifo.
 */
#include "app/FolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvo::app {

// Stands in the enum's own namespace and outside the unnamed one, because GoogleTest finds PrintTo
// through the namespace of the argument's type.
void PrintTo(FolderLock::Taking taking, std::ostream* out)
{
    // Indexed by the enumerator's value, so the names must keep the order of the enum.
    const char* const names[] = {"Taken", "Unlockable", "HeldByALiveCopy", "InTheWay"};
    *out << names[static_cast<int>(taking)];
}

namespace {

using Taking = FolderLock::Taking;

// A process of this very program that lives until the test ends it, as a second copy of
// the game would.
class LiveCopy {
public:
    // The fork runs the same executable, which is what makes it a copy of this program.
    LiveCopy()
        : m_process(::fork())
    {
        // The child stays here until it is killed, and so does not go on to run the tests a second
        // time. The loop is needed because pause() returns after a signal that has been handled.
        if (m_process == 0) {
            for (;;)
                ::pause();
        }
    }
    ~LiveCopy()
    {
        ::kill(m_process, SIGKILL);
        ::waitpid(m_process, nullptr, 0);
    }
    // Two objects with one process number would both kill and wait for it, the second after the
    // number had been given up.
    LiveCopy(const LiveCopy&) = delete;
    LiveCopy& operator=(const LiveCopy&) = delete;

    pid_t process() const { return m_process; }

private:
    pid_t m_process;
};

// The number of a copy of this program that has ended.
pid_t endedCopy()
{
    // The child leaves by _exit, which skips the exit handlers and the flushing of buffers
    // inherited from the test. Waiting for it removes its zombie, which would otherwise still
    // occupy the number.
    const pid_t process = ::fork();
    if (process == 0)
        ::_exit(0);
    ::waitpid(process, nullptr, 0);
    return process;
}

// A lock as QLockFile writes it, for another process and perhaps another machine.
QByteArray lockOf(qint64 process, const QString& machine = QSysInfo::machineHostName())
{
    // The layout is taken from a lock that QLockFile really wrote, once, at the first call. The
    // file is read while the lock is held, since QLockFile removes it on unlocking.
    static const QList<QByteArray> written = [] {
        const QTemporaryDir folder;
        QLockFile lock(QDir(folder.path()).filePath(QStringLiteral("written.lock")));
        QFile file(lock.fileName());
        return lock.tryLock(0) && file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }();
    QList<QByteArray> lines = written;
    if (lines.size() < 3 || lines[0] != QByteArray::number(QCoreApplication::applicationPid())
        || lines[2] != QSysInfo::machineHostName().toUtf8())
        return "QLockFile writes no process and machine in lines 1 and 3";
    // Only the process and the machine change; the other lines stay as written for this program.
    lines[0] = QByteArray::number(process);
    lines[2] = machine.toUtf8();
    return lines.join('\n');
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only if the file opened and took all the bytes, so a half-made case is caught by the
    // caller's ASSERT.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool present(const QString& path)
{
    const QFileInfo entry(path);
    // exists() follows links and is false for a link to nothing, so the link itself is asked about
    // as well.
    return entry.exists() || entry.isSymLink();
}

TEST(FolderLock, OnlyALiveCopyOfTheGameOnThisMachineKeepsTheLock)
{
    const LiveCopy live;
    const QTemporaryDir beside;
    // Kept in a folder of its own, as the target for the case where the lock's place is taken by a
    // link.
    const QString liveLock = QDir(beside.path()).filePath(QStringLiteral("live.lock"));
    ASSERT_TRUE(put(liveLock, lockOf(live.process())));
    // A copy that has made its lock but not written it yet already holds the system's lock on it.
    int holder = -1;
    const struct {
        const char* what;
        // Puts the case's entry at path and returns false if that did not work.
        std::function<bool(const QString& path)> make;
        Taking taking;
    } cases[] = {
        {"nothing", [](const QString&) { return true; }, Taking::Taken},
        {"a live copy's lock", [&](const QString& path) { return put(path, lockOf(live.process())); },
            Taking::HeldByALiveCopy},
        {"a lock a live copy is still writing",
            [&](const QString& path) {
                // The file is created empty and only locked, so its content names no process. The
                // lock belongs to this open descriptor, and flock sets it against other openings
                // of the file even within one process.
                holder = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
                return holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0;
            },
            Taking::HeldByALiveCopy},
        {"a lock of an ended copy", [](const QString& path) { return put(path, lockOf(endedCopy())); }, Taking::Taken},
        {"a lock of this copy's own number, left by an ended one",
            [](const QString& path) { return put(path, lockOf(QCoreApplication::applicationPid())); }, Taking::Taken},
        {"a lock of another program's live process", [](const QString& path) { return put(path, lockOf(::getppid())); },
            Taking::Taken},
        {"a live copy's lock from another machine",
            [&](const QString& path) { return put(path, lockOf(live.process(), QStringLiteral("elsewhere"))); },
            Taking::Taken},
        {"an empty lock", [](const QString& path) { return put(path, {}); }, Taking::Taken},
        {"a garbled lock", [](const QString& path) { return put(path, QByteArray("\x01\xff\n\n-7\nZelvo\n", 12)); },
            Taking::Taken},
        {"a lock of 20 MB",
            [](const QString& path) {
                // Growing the file by resize() gives it 20 << 20 = 20971520 bytes without writing
                // them out.
                QFile file(path);
                return file.open(QIODevice::WriteOnly) && file.resize(20 << 20);
            },
            Taking::Taken},
        // Root reads it all the same.
        {"a lock that cannot be read",
            [](const QString& path) {
                return put(path, "garbled") && QFile::setPermissions(path, QFileDevice::Permissions());
            },
            Taking::Taken},
        {"another user's lock of an ended copy",
            [](const QString& path) {
                // Only root can give a file away. For other users the file stays their own, and
                // the case is the same as the plain lock of an ended copy.
                return put(path, lockOf(endedCopy()))
                    && (::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            },
            Taking::Taken},
        {"an empty folder", [](const QString& path) { return QDir().mkdir(path); }, Taking::Taken},
        {"a folder with a file in it",
            [](const QString& path) { return QDir().mkdir(path) && put(path + "/kept", "kept"); }, Taking::InTheWay},
        {"a link to nothing", [](const QString& path) { return QFile::link(path + ".gone", path); }, Taking::Taken},
        {"a link to itself", [](const QString& path) { return QFile::link(QFileInfo(path).fileName(), path); },
            Taking::Taken},
        {"a link to a live copy's lock", [&](const QString& path) { return QFile::link(liveLock, path); },
            Taking::Taken},
        {"a link to a device without end",
            [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }, Taking::Taken},
        {"a pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
            Taking::Taken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(FolderLock::FileName);
        ASSERT_TRUE(c.make(path));
        // Only a regular file is read here: opening the pipe could wait for a writer, and
        // /dev/zero has no end.
        const QByteArray before = QFileInfo(path).isFile() ? contentOf(path) : QByteArray();
        {
            // The inner block ends the lock's life before the holder is closed and the folder
            // removed.
            FolderLock lock(folder.path());
            EXPECT_EQ(lock.path(), path);
            EXPECT_EQ(lock.take(), c.taking);
            if (c.taking == Taking::Taken) {
                // isFile() follows links, so isSymLink() is needed to show that a link was
                // replaced by a real file.
                EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
                // The line end makes the number match whole: without it, 12 would also match a
                // lock that starts with 123.
                EXPECT_TRUE(contentOf(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"))
                    << "the lock names this copy";
                lock.release();
                EXPECT_FALSE(present(path)) << "and is gone once released";
                EXPECT_EQ(lock.refusal(c.taking), QString());
            } else {
                // A living copy and an entry that cannot be cleared away get different messages,
                // and only the second names the path to remove.
                EXPECT_EQ(lock.refusal(c.taking),
                    c.taking == Taking::InTheWay
                        ? "Игра Zelvo не может начаться, пока есть " + path + ". Удалите его и запустите игру снова."
                        : "Игра Zelvo уже запущена в этой папке.");
                EXPECT_TRUE(present(path)) << "left as it was";
                // The folder with a file in it has no content to compare, so for it only its
                // presence is checked.
                if (QFileInfo(path).isFile()) {
                    EXPECT_EQ(contentOf(path), before);
                }
            }
        }
        // Closing the descriptor gives up the system's lock. It is done only after take() has been
        // tried, and -1 keeps later cases from closing the number again.
        if (holder >= 0) {
            ::close(holder);
            holder = -1;
        }
    }
    // The case with a link to this file ends in Taken, so the link must have been replaced without
    // writing through it.
    EXPECT_EQ(contentOf(liveLock), lockOf(live.process())) << "what a link named is left as it was";
}

// Another copy tells the lock of a live one by the system's lock on it, or, where the file
// system keeps none, by its process and machine in the first and third lines.
TEST(FolderLock, TheLockTakenKeepsTheNextCopyOutUntilItIsReleased)
{
    const QTemporaryDir folder;
    FolderLock first(folder.path());
    ASSERT_EQ(first.take(), Taking::Taken);
    const QList<QByteArray> lines = contentOf(first.path()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(lines[2], QSysInfo::machineHostName().toUtf8());
    // A separate opening of the file, because flock treats it as another holder although the
    // process is the same.
    const int reader = ::open(QFile::encodeName(first.path()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Even a shared lock is refused while an exclusive one is held, and LOCK_NB makes the call
    // return at once instead of waiting.
    EXPECT_NE(::flock(reader, LOCK_SH | LOCK_NB), 0) << "the system's lock is held on it";
    ::close(reader);
    FolderLock second(folder.path());
    // The lock carries this process's own number, as in the case above of a number left by an
    // ended copy, which is taken. Here the system's lock is still held on the file, and the answer
    // is a refusal.
    EXPECT_EQ(second.take(), Taking::HeldByALiveCopy);
    first.release();
    // The same object may try again after a refusal.
    EXPECT_EQ(second.take(), Taking::Taken);
}

} // namespace
} // namespace zelvo::app
