/*
 * Holds the folder through an flock on an open descriptor, so closing that descriptor is what
 * gives the folder up.
 */
#include "app/FolderLock.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty()) return;
    descriptor_ = ::open((folder + "/save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) return;
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    // errno is read before close can overwrite it.
    heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(descriptor_);
    descriptor_ = -1;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}
