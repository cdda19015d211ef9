// The OpenAL back end against OpenAL Soft's null output (no sound card needed), and the
// fall-back to the null back end when no device opens. OpenAL reads its driver choice
// once per process, so each case runs in a child process of its own.

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <AL/al.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace engine;

namespace {

// Child-side checks: a failed one prints why and makes the child exit non-zero.
int failures = 0;
// It only counts and goes on, so one run of the child prints every check that fails. RunInChild
// turns the count into the exit code.
void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
}

std::shared_ptr<AudioClip> Clip(int channels, float seconds) {
    // Frames are counted per channel at 8000 a second, so a stereo clip of 2 s has 16000 frames
    // and 32000 values.
    const size_t frames = static_cast<size_t>(seconds * 8000);
    return AudioClip::Create("clip", 8000, channels,
                             std::vector<int16_t>(frames * static_cast<size_t>(channels), 100));
}

void PoolAndBufferChecks() {
    std::string error;
    auto al = OpenAlBackend::Open(2, error);
    Check(al != nullptr, "the null OpenAL device opens");
    // Without a device the rest would dereference null; the failure has been counted already.
    if (!al) return;
    const auto mono = Clip(1, 2);
    VoiceParams params;
    // Looping keeps these voices from ending by themselves between the checks.
    params.loop = true;
    Check(al->Start(1, *mono, params, 0), "first voice starts");
    Check(al->Start(2, *mono, params, 0), "second voice starts");
    // The back end only refuses when its pool is full. Choosing a voice to drop is left to the
    // caller.
    Check(!al->Start(3, *mono, params, 0), "a third voice does not fit a pool of two");
    Check(al->bufferCount() == 1, "one buffer serves both voices of a clip");
    Check(al->IsActive(1) && al->IsActive(2), "started voices are active");
    al->Stop(1);
    Check(!al->IsActive(1), "a stopped voice is not active");

    auto stereo = Clip(2, 2);
    VoiceParams panned;
    panned.pan = 0.7f;
    // Id 3 was refused before and is free to use again; it takes the place that voice 1 gave up.
    Check(al->Start(3, *stereo, panned, 0), "a stopped voice's source is reused");
    // Paused before the seek, so the position cannot run on before it is read. The margin of 0.01
    // s is 80 samples.
    al->SetPaused(3, true);
    al->Seek(3, 0.5f);
    Check(std::fabs(al->Position(3) - 0.5f) < 0.01f, "a paused voice keeps the position it was sought to");
    Check(al->IsActive(3), "a paused voice is active");
    al->SetPaused(3, false);
    VoiceParams spatial;
    spatial.spatial = true;
    spatial.position = {4, 0, 2};
    // Voice 2 plays the mono clip, which matters because OpenAL does not place stereo buffers in
    // space by default.
    al->Apply(2, spatial);
    al->SetListener({0, 0, -10}, {0, 0, 1}, {0, 1, 0});
    al->SetMasterGain(0.5f);
    // OpenAL keeps an error until it is read, so one query can cover the settings above.
    Check(alGetError() == AL_NO_ERROR, "OpenAL accepted every setting");

    // Stopped first, so that the buffer is out of use when the test lets go of the clip.
    al->Stop(3);
    stereo.reset();
    const auto other = Clip(1, 1);
    Check(al->Start(4, *other, params, 0), "a new clip plays");
    // Two buffers remain, for mono and other. Had the stereo one been kept, there would be three.
    Check(al->bufferCount() == 2, "the buffer of a clip that is gone was dropped");
}

void RunInChild(const char* drivers, void (*checks)()) {
    // Has to come before the first OpenAL call, as a later change would not be seen.
    setenv("ALSOFT_DRIVERS", drivers, 1);
    checks();
    // Never returns: the parent judges the child by this exit code alone.
    std::exit(failures == 0 ? 0 : 1);
}

class OpenAlBackendDeathTest : public ::testing::Test {
protected:
    // In this style gtest starts the test program afresh for the child instead of only forking, so
    // no OpenAL state carries over from the parent.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(OpenAlBackendDeathTest, PoolsSourcesAndCachesBuffersPerClip) {
    // The empty pattern matches any output, so only the exit code decides; messages from Check
    // still show what went wrong.
    EXPECT_EXIT(RunInChild("null", PoolAndBufferChecks), ::testing::ExitedWithCode(0), "");
}

TEST_F(OpenAlBackendDeathTest, CreatePicksOpenAlWhenADeviceOpens) {
    EXPECT_EXIT(RunInChild("null",
                           [] {
                               // The first argument is false, so a real device is tried before
                               // anything else.
                               auto audio = AudioSystem::Create(false, 4);
                               Check(std::string(audio->backend().name()) == "OpenAL",
                                     "OpenAL back end in use");
                           }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(OpenAlBackendDeathTest, WithoutADeviceSoundIsOffAndTheGameRunsOn) {
    EXPECT_EXIT(RunInChild("no-such-driver",
                           [] {
                               // The capture has to exist before Create, which is where the
                               // warning is logged.
                               LogCapture log;
                               auto audio = AudioSystem::Create(false, 4);
                               // Create must still return a usable system when the driver name
                               // matches nothing, as the game calls it either way.
                               Check(std::string(audio->backend().name()) == "null", "null back end in use");
                               Check(log.Contains("No audio device: sound is off", LogLevel::Warning),
                                     "the missing device is reported");
                           }),
                ::testing::ExitedWithCode(0), "");
}

namespace {

// A machine without a sound card, played by an ALSA device name that exists nowhere.
std::string alsoftConf;

void NoSoundCardChecks() {
    LogCapture log;
    auto audio = AudioSystem::Create(false, 4);
    std::remove(alsoftConf.c_str());
    Check(std::string(audio->backend().name()) == "null", "null back end in use");
    Check(log.Contains("ALSA: Unknown PCM starlance-no-such-card", LogLevel::Info),
          "ALSA's reason is kept as an information line");
}

}  // namespace

// ALSA and OpenAL Soft complain about the missing card on stderr unless the probe keeps
// them quiet: the child's whole stderr must be the game's one line.
TEST_F(OpenAlBackendDeathTest, WithoutASoundCardTheProbePrintsOneClearLine) {
    EXPECT_EXIT(
        {
            alsoftConf = ::testing::TempDir() + "starlance-alsoft-" + std::to_string(getpid()) + ".conf";
            std::FILE* f = std::fopen(alsoftConf.c_str(), "w");
            std::fputs("[alsa]\ndevice = starlance-no-such-card\n", f);
            std::fclose(f);
            setenv("ALSOFT_CONF", alsoftConf.c_str(), 1);
            unsetenv("ALSOFT_LOGLEVEL");
            Log::SetConsoleLevel(LogLevel::Warning);  // as the game runs without --verbose
            RunInChild("alsa", NoSoundCardChecks);
        },
        ::testing::ExitedWithCode(0), "^\\[warning\\] No audio device: sound is off [^\n]*\n$");
}
