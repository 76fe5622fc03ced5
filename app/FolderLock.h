#pragma once

#include <QLockFile>
#include <QString>

namespace zelvo::app {

// Keeps a second copy of the game out of its folder: two copies would each write
// options.dat at the end, the last one wiping out the records of the other. The lock is
// the file zelvo.lock, which QLockFile makes and removes, naming the process, the program
// and the machine of the copy that holds it.
class FolderLock {
public:
    static inline const QString FileName = QStringLiteral("zelvo.lock");

    enum class Taking {
        // This copy holds the lock until it is released.
        Taken,
        // No lock can be made in the folder at all (a read-only one): the game plays as
        // ever.
        Unlockable,
        // A copy of this program on this machine, alive, holds it.
        HeldByALiveCopy,
        // Something of the lock's name that nothing holds, but that cannot be removed.
        InTheWay,
    };

    explicit FolderLock(const QString& folder);

    // Only a live copy keeps the lock: whatever else has the lock's name (a lock that
    // cannot be read or names a dead process, another program's process or another
    // machine, a folder, a link of any kind, a pipe) is removed and the lock taken. Never
    // waits, and reads no more of a lock than a lock holds.
    Taking take();
    // What the player reads when the game does not start for a lock it could not take:
    // that another copy plays, or what to remove. Empty when the game starts.
    QString refusal(Taking taking) const;
    // Removes the lock, if this copy holds it; its end does the same.
    void release() { m_lock.unlock(); }
    QString path() const { return m_lock.fileName(); }

private:
    QLockFile m_lock;
};

} // namespace zelvo::app
