#pragma once
// Opening the sound device on a machine without a sound card makes ALSA and OpenAL Soft
// write a screenful of errors straight to stderr, before the game can say in one line
// that sound is off. While a QuietDeviceProbe is alive, ALSA's messages are held back;
// when it ends they become information lines of the engine log (printed with
// --verbose). OpenAL Soft's own log, which it reads its level for once per process, is
// turned off unless information lines are printed or ALSOFT_LOGLEVEL says otherwise.

namespace engine {

class QuietDeviceProbe {
public:
    QuietDeviceProbe();
    ~QuietDeviceProbe();
    QuietDeviceProbe(const QuietDeviceProbe&) = delete;
    QuietDeviceProbe& operator=(const QuietDeviceProbe&) = delete;
};

}  // namespace engine
