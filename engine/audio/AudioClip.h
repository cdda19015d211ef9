#pragma once
// AudioClip: a decoded sound, held in memory as 16-bit signed PCM (mono or stereo,
// interleaved). Loaded from WAV or OGG Vorbis files; the file's content decides which.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    static constexpr const char* kAssetKind = "audio clip";
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& fullPath, std::string& error);

    // A clip over PCM already decoded; `pcm` holds `channels` values per sample frame.
    // Null when the frequency is not positive, there are not 1 or 2 channels, or the
    // data does not split into whole frames.
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> pcm);

    // The file name without folder and extension.
    const std::string& name() const { return name_; }
    // Seconds of sound at pitch 1.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (one value per channel each).
    int samples() const { return samples_; }
    const std::vector<int16_t>& data() const { return pcm_; }
    // Unique for the whole run, so back ends can cache per clip without trusting addresses.
    uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> pcm);

    std::string name_;
    int frequency_ = 0;
    int channels_ = 0;
    int samples_ = 0;
    float length_ = 0;
    std::vector<int16_t> pcm_;
    uint64_t id_ = 0;
};

}  // namespace engine
