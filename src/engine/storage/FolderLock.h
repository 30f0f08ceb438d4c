#pragma once
// An exclusive OS lock on a lock file in a folder, held for as long as the
// object lives, so that a second copy of the game on the same data folder can
// tell that it is not alone. The OS drops the lock when the process ends,
// however it ends, so a crash never leaves the folder barred.

#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    // The lock file's name inside the folder.
    static constexpr const char* kFileName = "wildhome.lock";

    enum class Outcome {
        Taken,          // this process holds the folder
        HeldElsewhere,  // another process (or another lock in this one) holds it
        NoLockFile,     // the lock file can be neither made nor opened (a read-only or missing folder)
    };

    // Takes the folder's lock without waiting; the lock when taken, with the outcome either way.
    static std::unique_ptr<FolderLock> take(const std::string& folder, Outcome& outcome);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
