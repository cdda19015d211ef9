#pragma once
// An advisory lock on a lock file, held while this object lives. The operating system
// lets go of it when the process ends in any way (a crash or a kill included), so a lock
// is never left behind. Another process (or another FileLock in this one) trying the
// same file meanwhile is told it is taken.
//
// The holder writes its process id into the file, so a refused caller can say who holds
// it; the file itself stays in place (removing it would race with the next taker).

#include <filesystem>
#include <string>

namespace engine {

class FileLock {
public:
    enum class Outcome { Taken, HeldElsewhere, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock on `file`, creating it when absent, without waiting. `detail` is the
    // holder's process id when the lock is held elsewhere (empty when unknown), and the
    // error when the file cannot be opened or locked.
    Outcome TryTake(const std::filesystem::path& file, std::string& detail);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
