#include "engine/storage/FileLock.h"

#include "engine/storage/BrowserStorage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace engine {
namespace {

// The descriptor, or -1 with errno set by the first try.
int OpenLockFile(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EACCES) return fd;
    // A lock file left read-only still locks: flock needs no write access.
    const int readOnly = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0) errno = EACCES;
    return readOnly;
}

std::string ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string holder(text, static_cast<size_t>(n));
    holder.erase(holder.find_last_not_of(" \n") + 1);
    return holder;
}

void WriteHolder(int fd) {
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0) return;
    // Only a hint for the next caller: a failed write changes nothing about the lock.
    [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

FileLock::~FileLock() {
    Release();
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::Outcome FileLock::TryTake(const std::filesystem::path& file, std::string& detail) {
    Release();
    detail.clear();
    const int fd = OpenLockFile(file);
    if (fd < 0) {
        detail = std::strerror(errno);
        return Outcome::Failed;
    }
    // flock, not fcntl: its lock belongs to this open file, so it also keeps out a second
    // opener within the same process, and closing another descriptor of the file does not
    // drop it.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            detail = ReadHolder(fd);
        } else {
            detail = std::strerror(error);
        }
        close(fd);
        return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
    }
    // In a browser flock always succeeds: the other copies of the game are other tabs,
    // and the page's lock on the save tells about them.
    if (BrowserStorage::HeldByAnotherTab()) {
        close(fd);
        return Outcome::HeldElsewhere;
    }
    fd_ = fd;
    WriteHolder(fd_);
    return Outcome::Taken;
}

void FileLock::Release() {
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
}

}  // namespace engine
