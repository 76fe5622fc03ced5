#include "app/FolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace zelvo::app {
namespace {

// A lock names a process, a program and a machine in a few dozen bytes; what goes
// beyond is none of them.
constexpr qsizetype MaxLockBytes = 4096;

// Another copy may make its lock between this copy's look and its try.
constexpr int Rounds = 3;

// What the system tells of a live process: its program's name, as the kernel keeps it,
// or nothing for one that has ended (a zombie among them).
QByteArray programOf(qint64 process)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(process));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // "1234 (Zelvo) S ...": the name may hold blanks and brackets of its own.
    const QByteArray line = status.read(512);
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X')
        return {};
    return line.mid(open + 1, close - open - 1);
}

// A lock as QLockFile writes it: the process, the program and the machine, a line each.
bool namesALiveCopy(const QByteArray& lock)
{
    const QList<QByteArray> lines = lock.split('\n');
    if (lines.size() < 3)
        return false;
    bool number = false;
    const qlonglong process = lines[0].toLongLong(&number);
    // This copy's own number is that of a copy that ended before it was given it again.
    if (!number || process <= 0 || process > INT_MAX || process == QCoreApplication::applicationPid())
        return false;
    if (QString::fromUtf8(lines[2]) != QSysInfo::machineHostName())
        return false;
    const QByteArray program = programOf(process);
    return !program.isEmpty() && program == programOf(QCoreApplication::applicationPid());
}

enum class Found { Nothing, LiveCopy, Other };

// Looks at what has the lock's name, without following a link or waiting for a pipe.
Found lookAt(const QByteArray& path, struct stat& seen)
{
    if (::lstat(path.constData(), &seen) != 0)
        return Found::Nothing;
    if (!S_ISREG(seen.st_mode))
        return Found::Other;
    const int file = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return Found::Other;
    // A copy keeps a lock of the system's on its lock file as long as it lives, from the
    // moment it made it, before it has written it.
    if (::flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(file);
        return Found::LiveCopy;
    }
    QByteArray lock(MaxLockBytes, Qt::Uninitialized);
    const ssize_t read = ::read(file, lock.data(), MaxLockBytes);
    ::close(file);
    lock.truncate(read > 0 ? read : 0);
    return namesALiveCopy(lock) ? Found::LiveCopy : Found::Other;
}

// Removes what was looked at, and only that: a lock another copy made since stays.
bool remove(const QByteArray& path, const struct stat& seen)
{
    struct stat now = {};
    if (::lstat(path.constData(), &now) != 0 || now.st_dev != seen.st_dev || now.st_ino != seen.st_ino)
        return true;
    return (S_ISDIR(now.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 || errno == ENOENT;
}

// Makes the lock where nothing has its name: Taken, Unlockable, or HeldByALiveCopy for a
// lock another copy made first.
FolderLock::Taking makeLock(const QByteArray& path, int& held)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return errno == EEXIST ? FolderLock::Taking::HeldByALiveCopy : FolderLock::Taking::Unlockable;
    // Where the file system keeps no such locks, the lock's text alone tells a live copy.
    ::flock(file, LOCK_EX | LOCK_NB);
    const QByteArray lock = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::write(file, lock.constData(), size_t(lock.size())) != lock.size()) {
        ::unlink(path.constData());
        ::close(file);
        return FolderLock::Taking::Unlockable;
    }
    held = file;
    return FolderLock::Taking::Taken;
}

} // namespace

FolderLock::FolderLock(const QString& folder)
    : m_path(QDir(folder).filePath(FileName))
{
}

void FolderLock::release()
{
    if (m_held < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(std::exchange(m_held, -1));
}

FolderLock::Taking FolderLock::take()
{
    const QByteArray path = QFile::encodeName(m_path);
    for (int round = 0; round < Rounds; ++round) {
        struct stat seen = {};
        const Found found = lookAt(path, seen);
        if (found == Found::LiveCopy)
            return Taking::HeldByALiveCopy;
        if (found == Found::Other && !remove(path, seen))
            return Taking::InTheWay;
        const Taking made = makeLock(path, m_held);
        if (made != Taking::HeldByALiveCopy)
            return made;
    }
    return Taking::HeldByALiveCopy;
}

QString FolderLock::refusal(Taking taking) const
{
    switch (taking) {
    case Taking::HeldByALiveCopy:
        return QCoreApplication::translate("Zelvo", "Игра Zelvo уже запущена в этой папке.");
    case Taking::InTheWay:
        return QCoreApplication::translate(
            "Zelvo", "Игра Zelvo не может начаться, пока есть %1. Удалите его и запустите игру снова.")
            .arg(QDir::toNativeSeparators(path()));
    case Taking::Taken:
    case Taking::Unlockable:
        break;
    }
    return {};
}

} // namespace zelvo::app
