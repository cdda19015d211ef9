/*
 * Turns recipe text into sound descriptions for the renderer. LoadRecipes hands the file's bytes
 * to ParseRecipes, which parses the JSON and passes each entry of "sounds" to Sound; from there
 * one function per kind of value works down through songs, tracks, instruments, voices, effects
 * and ramps. The first unusable value throws a RecipeError carrying its path, which ParseRecipes
 * catches sound by sound and turns into an error line. Within a song, instruments and patterns are
 * built first because tracks refer to them by name.
 */
#include "tools/synth/Recipe.h"

#include "tools/synth/FileBytes.h"
#include "tools/synth/JsonNode.h"
#include "tools/synth/Note.h"
#include "tools/synth/Pattern.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <utility>

namespace synth {
namespace {

using Instruments = std::map<std::string, std::vector<VoiceSpec>>;
using Patterns = std::map<std::string, Pattern>;

// Looks a name up in a table of {name, value}; the error lists the names it knows.
template <class T, size_t N>
T Choice(const JsonNode& node, const std::pair<const char*, T> (&table)[N], const char* what) {
    const std::string name = node.AsString();
    std::string known;
    for (const auto& [key, value] : table) {
        if (name == key) return value;
        known += (known.empty() ? "" : ", ") + std::string(key);
    }
    // Fail is [[noreturn]], so no return is needed after it.
    node.Fail(fmt::format("unknown {} \"{}\" (known: {})", what, name, known));
}

// Names must match exactly, case included, and an error lists them in table order.
constexpr std::pair<const char*, Wave> kWaves[] = {
    {"sine", Wave::Sine},         {"square", Wave::Square}, {"saw", Wave::Saw},
    {"triangle", Wave::Triangle}, {"noise", Wave::Noise},   {"steppednoise", Wave::SteppedNoise},
};
constexpr std::pair<const char*, Curve> kCurves[] = {{"exp", Curve::Exponential}, {"linear", Curve::Linear}};
// Effect searches this table after its own names. Its error message spells the filter names out,
// so a new filter has to be added there too.
constexpr std::pair<const char*, FilterKind> kFilters[] = {
    {"lowpass", FilterKind::Lowpass},     {"highpass", FilterKind::Highpass},
    {"bandpass", FilterKind::Bandpass},   {"lowpass1", FilterKind::Lowpass1},
    {"highpass1", FilterKind::Highpass1},
};

// Upper limit for sweep times, voice starts and lengths, and sound durations.
constexpr double kMaxSeconds = 120.0;

// Only plain numbers are range-checked here. Note names run from "Cb-1", about 7.7 Hz, to "B#9",
// about 16.7 kHz, so they lie inside the same limits. No result is zero, which an exponential ramp
// relies on when it divides by `from`.
double Frequency(const JsonNode& node) {
    if (!node.value().is_string()) return node.AsNumber(0.1, 22050.0);
    const std::string name = node.AsString();
    const auto frequency = NoteFrequency(name);
    if (!frequency) node.Fail(fmt::format("\"{}\" is not a note name (such as A4, C#3, Bb2)", name));
    return *frequency;
}

// A frequency, a note name, or {"from", "to", "curve": "exp"|"linear", "time"}.
Ramp FrequencyRamp(const JsonNode& node) {
    if (!node.value().is_object()) return Ramp::Constant(Frequency(node));
    node.ExpectObject({"from", "to", "curve", "time"});
    Ramp ramp;
    ramp.from = Frequency(node.Child("from"));
    // Without "to" both ends are equal, so the ramp counts as constant whatever its curve and
    // time.
    ramp.to = node.Has("to") ? Frequency(node.Child("to")) : ramp.from;
    if (node.Has("curve")) ramp.curve = Choice(node.Child("curve"), kCurves, "curve");
    ramp.time = node.Number("time", 0.0, 0.0, kMaxSeconds);
    return ramp;
}

// Each member left out keeps the default that AdsrSpec gives it, so a recipe can set the release
// alone.
AdsrSpec Envelope(const JsonNode& node) {
    node.ExpectObject({"attack", "decay", "sustain", "release"});
    AdsrSpec adsr;
    adsr.attack = node.Number("attack", adsr.attack, 0.0, 30.0);
    adsr.decay = node.Number("decay", adsr.decay, 0.0, 30.0);
    adsr.sustain = node.Number("sustain", adsr.sustain, 0.0, 1.0);
    adsr.release = node.Number("release", adsr.release, 0.0, 30.0);
    return adsr;
}

EffectSpec Filter(const JsonNode& node, FilterKind kind) {
    const bool twoPole =
        kind == FilterKind::Lowpass || kind == FilterKind::Highpass || kind == FilterKind::Bandpass;
    if (twoPole) {
        node.ExpectObject({"type", "cutoff", "q"});
    } else {
        node.ExpectObject({"type", "cutoff"});
    }
    FilterSpec filter;
    filter.kind = kind;
    filter.cutoff = FrequencyRamp(node.Child("cutoff"));
    // For the one-pole kinds ExpectObject has already refused a "q", so this leaves the default in
    // place.
    filter.q = node.Number("q", filter.q, 0.1, 20.0);
    return filter;
}

// The type is read before the keys are checked, because it decides which keys are allowed. That is
// why the object test comes first here, ahead of the ExpectObject call in each branch.
EffectSpec Effect(const JsonNode& node) {
    if (!node.value().is_object()) node.Fail("expected an object");
    const JsonNode type = node.Child("type");
    const std::string name = type.AsString();
    if (name == "distort") {
        node.ExpectObject({"type", "drive", "mix"});
        return DistortSpec{node.Number("drive", 2.0, 0.1, 50.0), node.Number("mix", 1.0, 0.0, 1.0)};
    }
    if (name == "bitcrush") {
        node.ExpectObject({"type", "bits", "hold"});
        return BitcrushSpec{node.Integer("bits", 8, 1, 16), node.Integer("hold", 1, 1, 64)};
    }
    if (name == "echo") {
        node.ExpectObject({"type", "time", "feedback", "mix"});
        return EchoSpec{node.Number("time", 0.2, 0.001, 4.0), node.Number("feedback", 0.3, 0.0, 0.95),
                        node.Number("mix", 0.3, 0.0, 1.0)};
    }
    for (const auto& [filterName, kind] : kFilters) {
        if (name == filterName) return Filter(node, kind);
    }
    // Fails on `type` rather than `node`, so the path leads to the name itself.
    type.Fail(
        fmt::format("unknown effect \"{}\" (known: lowpass, highpass, bandpass, lowpass1, highpass1, "
                    "distort, bitcrush, echo)",
                    name));
}

std::vector<EffectSpec> Effects(const JsonNode& owner) {
    std::vector<EffectSpec> effects;
    if (!owner.Has("effects")) return effects;
    // Elements() returns its vector by value, so the loop keeps it alive after the temporary node
    // from Child() is gone. Returning a reference into that node would leave this loop, and the
    // similar ones below, reading a dead object.
    for (const JsonNode& node : owner.Child("effects").Elements()) effects.push_back(Effect(node));
    return effects;
}

// A looping sound's shared effects run across the loop point, where a sweep would jump back.
void RequireSteady(const JsonNode& owner, const std::vector<EffectSpec>& effects, bool loop) {
    if (loop && HasSweep(effects)) owner.Child("effects").Fail("a looping sound cannot sweep these effects");
}

// A voice listed directly in a sound (`oneShot`) may set its own start and length. An instrument's
// voice may not, and those keys are refused as unknown.
VoiceSpec Voice(const JsonNode& node, bool oneShot) {
    if (oneShot) {
        node.ExpectObject(
            {"wave", "duty", "start", "length", "pitch", "vibrato", "envelope", "gain", "effects"});
    } else {
        node.ExpectObject({"wave", "duty", "pitch", "vibrato", "envelope", "gain", "effects"});
    }
    VoiceSpec voice;
    voice.wave = Choice(node.Child("wave"), kWaves, "wave");
    voice.duty = node.Number("duty", voice.duty, 0.01, 0.99);
    // For an instrument's voice neither "start" nor "length" can be present by now, so both lines
    // keep the VoiceSpec defaults.
    voice.start = node.Number("start", voice.start, 0.0, kMaxSeconds);
    voice.length = node.Number("length", voice.length, 0.0, kMaxSeconds);
    if (node.Has("pitch")) voice.pitch = FrequencyRamp(node.Child("pitch"));
    if (node.Has("vibrato")) {
        const JsonNode vibrato = node.Child("vibrato");
        vibrato.ExpectObject({"rate", "depth"});
        // These fallbacks apply only when a "vibrato" object is given: an empty one means rate 5
        // and depth 0.2, while leaving it out keeps the values in VoiceSpec.
        voice.vibratoRate = vibrato.Number("rate", 5.0, 0.0, 100.0);
        voice.vibratoDepth = vibrato.Number("depth", 0.2, 0.0, 12.0);
    }
    if (node.Has("envelope")) voice.envelope = Envelope(node.Child("envelope"));
    voice.gain = node.Number("gain", voice.gain, 0.0, 4.0);
    voice.effects = Effects(node);
    return voice;
}

// A single voice may be written without an array; anything that is not an array is read as that
// one voice. Both forms end up as a list, so tracks need not tell them apart.
std::vector<VoiceSpec> Instrument(const JsonNode& node) {
    if (!node.value().is_array()) return {Voice(node, false)};
    std::vector<VoiceSpec> voices;
    for (const JsonNode& element : node.Elements()) voices.push_back(Voice(element, false));
    if (voices.empty()) node.Fail("an instrument needs at least one voice");
    return voices;
}

Patterns ParsePatterns(const JsonNode& node) {
    Patterns patterns;
    for (const auto& [name, text] : node.Members()) {
        std::string error;
        auto pattern = ParsePattern(text.AsString(), error);
        // ParsePattern knows the step but not the place in the file; failing on `text` adds the
        // pattern's path to its message.
        if (!pattern) text.Fail(error);
        patterns.emplace(name, std::move(*pattern));
    }
    return patterns;
}

// Returns a reference into `table`, so the result lasts only as long as the table does.
template <class T>
const T& Named(const JsonNode& node, const std::map<std::string, T>& table, const char* what) {
    const std::string name = node.AsString();
    const auto it = table.find(name);
    if (it == table.end()) node.Fail(fmt::format("no {} named \"{}\"", what, name));
    return it->second;
}

// `loop` belongs to the sound that holds the song. It is handed down so that a sweep in a track's
// effects is refused at that track's own path.
TrackSpec Track(const JsonNode& node, const Instruments& instruments, const Patterns& patterns, bool loop) {
    node.ExpectObject({"instrument", "gain", "gate", "sequence", "effects"});
    TrackSpec track;
    track.instrument = Named(node.Child("instrument"), instruments, "instrument");
    track.gain = node.Number("gain", track.gain, 0.0, 4.0);
    track.gate = node.Number("gate", track.gate, 0.01, 1.0);
    for (const JsonNode& name : node.Child("sequence").Elements())
        track.sequence.push_back(Named(name, patterns, "pattern"));
    track.effects = Effects(node);
    RequireSteady(node, track.effects, loop);
    return track;
}

SongSpec Song(const JsonNode& node, bool loop) {
    node.ExpectObject({"tempo", "stepsPerBeat", "instruments", "patterns", "tracks"});
    SongSpec song;
    song.tempo = node.Number("tempo", song.tempo, 20.0, 400.0);
    song.stepsPerBeat = node.Integer("stepsPerBeat", song.stepsPerBeat, 1, 16);
    Instruments instruments;
    for (const auto& [name, instrument] : node.Child("instruments").Members()) {
        instruments.emplace(name, Instrument(instrument));
    }
    const Patterns patterns = ParsePatterns(node.Child("patterns"));
    const JsonNode tracks = node.Child("tracks");
    for (const JsonNode& track : tracks.Elements())
        song.tracks.push_back(Track(track, instruments, patterns, loop));
    // This can be tested only once all tracks are in place.
    if (SongSteps(song) == 0) tracks.Fail("the song has no steps");
    return song;
}

// FNV-1a: a sound without a seed of its own still gets noise that differs from its neighbours'.
uint64_t NameSeed(const std::string& name) {
    uint64_t hash = 0xCBF29CE484222325ull;
    // Going through unsigned char keeps bytes of 128 and above from being sign-extended, so a name
    // hashes alike whether char is signed or not.
    for (unsigned char c : name) hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

// Without a "seed" the noise follows the name, so renaming such a sound changes how it renders.
// Negative numbers and fractions are refused, and so is 1.0, which the JSON parser stores as a
// float.
uint64_t Seed(const JsonNode& node, const std::string& name) {
    if (!node.Has("seed")) return NameSeed(name);
    const JsonNode seed = node.Child("seed");
    if (!seed.value().is_number_unsigned()) seed.Fail("expected a whole number of 0 or more");
    return seed.value().get<uint64_t>();
}

// Explicit ASCII ranges keep the answer independent of the locale. Dots and slashes are refused,
// so a name cannot bring in a folder or an extension.
bool IsFileSafe(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Reads "loop" before the song and the effects, since the checks on both depend on it. Rules that
// involve several members come at the end, when all of them are known.
SoundSpec Sound(const std::string& name, const JsonNode& node) {
    if (!IsFileSafe(name)) node.Fail("a sound name names its file: use letters, digits, '_' and '-' only");
    node.ExpectObject({"rate", "duration", "peak", "loop", "seed", "fade", "voices", "song", "effects"});
    SoundSpec sound;
    sound.name = name;
    sound.rate = node.Integer("rate", sound.rate, 8000, 96000);
    // Zero stands for "not given". A stated duration is at least 0.005, so the comparisons with
    // 0.0 below and in the renderer cannot confuse the two.
    sound.duration = node.Has("duration") ? node.Child("duration").AsNumber(0.005, kMaxSeconds) : 0.0;
    // The top of the range, -1 dB, is a factor of about 0.89, so a normalised sound stays below
    // full scale and Quantise has nothing to clip.
    sound.peakDb = node.Number("peak", sound.peakDb, -60.0, -1.0);
    sound.loop = node.Bool("loop", false);
    sound.seed = Seed(node, name);
    if (node.Has("fade")) {
        const JsonNode fade = node.Child("fade");
        fade.ExpectObject({"in", "out"});
        sound.fade.in = fade.Number("in", sound.fade.in, 0.0, 1.0);
        sound.fade.out = fade.Number("out", sound.fade.out, 0.0, 1.0);
    }
    if (node.Has("voices")) {
        for (const JsonNode& voice : node.Child("voices").Elements())
            sound.voices.push_back(Voice(voice, true));
    }
    if (node.Has("song")) sound.song = Song(node.Child("song"), sound.loop);
    sound.effects = Effects(node);
    RequireSteady(node, sound.effects, sound.loop);
    if (sound.voices.empty() && !sound.song) node.Fail("a sound needs \"voices\" or a \"song\"");
    // A loop needs an exact length to wrap at, and only a song or a stated duration supplies one.
    if (sound.loop && !sound.song && sound.duration == 0.0)
        node.Fail("a loop without a song needs a \"duration\"");
    // FrameCount in the renderer prefers a duration to the song's length, so accepting both would
    // wrap the song somewhere other than its end.
    if (sound.loop && sound.song && sound.duration > 0.0) {
        node.Child("duration")
            .Fail("a looping song lasts as long as its longest track; leave \"duration\" out");
    }
    return sound;
}

// The root's JSON pointer is the empty string, which is shown as "/" so the line does not have a
// blank in the middle.
std::string Describe(const std::string& fileName, const RecipeError& error) {
    return fmt::format("{}: {}: {}", fileName, error.path().empty() ? "/" : error.path(), error.what());
}

}  // namespace

// Faults are handled at two levels. Broken JSON or a wrong top level returns a book with one error
// and no sounds. A fault inside a sound drops just that sound, and as the first one throws, each
// sound reports at most one fault per run.
RecipeBook ParseRecipes(std::string_view text, const std::string& fileName) {
    RecipeBook book;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        book.errors.push_back(fmt::format("{}: {}", fileName, e.what()));
        return book;
    }
    // Nodes hold pointers into `json`, so it has to stay alive and unmodified while `root` and
    // `sounds` are in use.
    const JsonNode root(json, "");
    std::vector<std::pair<std::string, JsonNode>> sounds;
    try {
        root.ExpectObject({"sounds"});
        sounds = root.Child("sounds").Members();
    } catch (const RecipeError& e) {
        book.errors.push_back(Describe(fileName, e));
        return book;
    }
    for (const auto& [name, node] : sounds) {
        try {
            book.sounds.push_back(Sound(name, node));
        } catch (const RecipeError& e) {
            book.errors.push_back(Describe(fileName, e));
        }
    }
    return book;
}

// A file that cannot be read gives a book without sounds whose only error is the message from
// ReadFileBytes.
RecipeBook LoadRecipes(const std::string& path) {
    std::string error;
    const auto bytes = ReadFileBytes(path, error);
    if (!bytes) return RecipeBook{{}, {error}};
    // The view borrows `bytes`, which lives until the call has returned.
    return ParseRecipes(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

}  // namespace synth
