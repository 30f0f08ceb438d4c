/*
 * Opens or creates the lock file in the given folder and asks for its flock without waiting; the
 * descriptor then belongs to the returned object, whose destructor closes it and so gives up the
 * lock.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::take(const std::string& folder, Outcome& outcome) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left read-only still carries the lock: flock needs no write access.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        outcome = Outcome::NoLockFile;
        return nullptr;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // A lock held through another open of the file shows as EWOULDBLOCK; other errors count as
        // NoLockFile.
        outcome = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::NoLockFile;
        ::close(fd);
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

}  // namespace engine
