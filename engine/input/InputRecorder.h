#pragma once
// Records the raw input of a session (--record FILE) so that it can be played back frame
// by frame (InputPlayback, whose header describes the format). The file starts with a
// header naming the screen size and what a replay must match (frame rate, seed, data
// version, start scene); each frame that had events adds one line. A frame's line is
// written when the next frame's input comes in (the window's focus changes between two
// frames still belong to the frame before) or when the recorder closes, so that a
// crash keeps everything but the last frame.

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class InputRecorder {
public:
    ~InputRecorder();

    // Creates the file and writes the header with the current screen size and what
    // `run` gives. On failure logs an error naming the file and returns false.
    bool Open(const std::string& path, const RecordingHeader& run = {});
    bool isOpen() const { return file_.is_open(); }
    // Writes the last frame's line and closes the file. With `endFrame` (the last frame
    // the run played) a closing line {"end": N} tells a replay where the run ended.
    void Close(std::optional<int64_t> endFrame = std::nullopt);

    void RecordFrame(int64_t frame, std::span<const InputEvent> events);
    // A focus change the window reported after `frame`'s input: a replay hands it to the
    // game at the same point, after that frame.
    void RecordFocus(int64_t frame, bool gained);

private:
    void Add(int64_t frame, const InputEvent& e);
    void WritePending();

    std::ofstream file_;
    std::string path_;
    int64_t pendingFrame_ = -1;
    std::vector<InputEvent> pending_;
};

}  // namespace engine
