#pragma once

#include <QString>

namespace zelvo::app {

// Keeps a second copy of the game out of its folder: two copies would each write
// options.dat at the end, the last one wiping out the records of the other. The lock is
// the file zelvo.lock, made and removed as QLockFile makes and removes its own, naming the
// process, the program and the machine of the copy that holds it, a line each. Unlike
// QLockFile's, it is not synced to the disk: the system's lock on it, which a copy holds
// as long as it lives, tells a live copy, and a lock left by a crash, written or not, is
// taken over all the same. The sync cost the start 0.5 ms on an idle disk, and as much
// as the disk's queue on a busy one.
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
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Only a live copy keeps the lock: whatever else has the lock's name (a lock that
    // cannot be read or names a dead process, another program's process or another
    // machine, a folder, a link of any kind, a pipe) is removed and the lock taken. Never
    // waits, and reads no more of a lock than a lock holds.
    Taking take();
    // What the player reads when the game does not start for a lock it could not take:
    // that another copy plays, or what to remove. Empty when the game starts.
    QString refusal(Taking taking) const;
    // Removes the lock, if this copy holds it; its end does the same.
    void release();
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_held = -1; // the lock file, open with the system's lock on it, while this copy holds it
};

} // namespace zelvo::app
