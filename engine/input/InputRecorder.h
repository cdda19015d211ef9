#pragma once
// Records the raw input of a session (--record FILE) so that it can be played back frame
// by frame (InputPlayback, whose header describes the format). The file starts with a
// header naming the screen size; each frame that had events adds one line, written out
// at once so that a crash keeps everything before it.

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace engine {

class InputRecorder {
public:
    // Creates the file and writes the header with the current screen size. On failure
    // logs an error naming the file and returns false.
    bool Open(const std::string& path);
    bool isOpen() const { return file_.is_open(); }

    void RecordFrame(int64_t frame, std::span<const InputEvent> events);

private:
    std::ofstream file_;
    std::string path_;
};

}  // namespace engine
