#pragma once
#include <string>

/// Keeps the player's folder for one copy of the game at a time: an exclusive lock (flock) on the file
/// "save.lock" in the folder, taken when the lock is made and held until it goes or the process ends
/// (a crash or a kill lets it go too). A second lock on the same folder, in this process or another,
/// is refused. An empty folder name locks nothing; a folder where the lock file cannot be made (read-only) is not locked; there the save
/// file cannot be written either.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// True when another copy holds the folder: this one must not use it.
    bool HeldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};
