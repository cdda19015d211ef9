// starlance-synth: renders the game's sounds from their recipes, and measures WAV files.
//   starlance-synth RECIPES OUTDIR      writes OUTDIR/<name>.wav for every sound of RECIPES
//   starlance-synth --analyse FILE...   prints length, level and spectrum figures of each file

#include "engine/core/Log.h"
#include "tools/synth/Analysis.h"
#include "tools/synth/FileBytes.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/Wav.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: starlance-synth RECIPES OUTDIR      render every sound of RECIPES to OUTDIR/<name>.wav\n"
    "       starlance-synth --analyse FILE...   print length, level and spectrum figures of WAV files\n";

// Renders what it can: a recipe error or a failed write is logged and counted without stopping the
// other sounds, and any failure makes the result 1.
int Render(const std::string& recipes, const std::string& outDir) {
    const synth::RecipeBook book = synth::LoadRecipes(recipes);
    for (const std::string& error : book.errors) engine::Log::Error("{}", error);
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    // Recipe errors count as failures from the start, so the result is 1 even if every sound in
    // the book is written.
    int failures = static_cast<int>(book.errors.size());
    for (const synth::SoundSpec& sound : book.sounds) {
        // RenderSound returns a single stream of samples, hence one channel.
        const auto pcm = synth::Quantise(synth::RenderSound(sound), sound.rate, 1);
        const std::string path = (std::filesystem::path(outDir) / (sound.name + ".wav")).string();
        std::string error;
        if (!synth::WriteFileBytes(path, synth::EncodeWav(pcm), error)) {
            engine::Log::Error("{}", error);
            ++failures;
            continue;
        }
        engine::Log::Info("wrote {} ({:.3f} s)", path, pcm.Seconds());
    }
    return failures == 0 ? 0 : 1;
}

// Reports on each file in turn; one that cannot be read or decoded is logged and skipped, and
// makes the final result 1.
int Analyse(const std::vector<std::string>& files) {
    int failures = 0;
    for (const std::string& file : files) {
        std::string error;
        const auto bytes = synth::ReadFileBytes(file, error);
        // Decoding is tried only if the read succeeded, so error holds the message of whichever
        // step failed.
        const auto pcm = bytes ? synth::DecodeWav(*bytes, error) : std::nullopt;
        if (!pcm) {
            engine::Log::Error("{}: {}", file, error);
            ++failures;
            continue;
        }
        fmt::print("{}\n", synth::FormatAnalysis(file, synth::Analyse(*pcm)));
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Returns 0 on success, 1 if any recipe, sound or file failed, and 2 with the usage text when the
// arguments fit neither form.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Needs at least one file, so the option alone falls through to the usage text.
    if (args.size() >= 2 && (args[0] == "--analyse" || args[0] == "--analyze")) {
        return Analyse(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    // rfind from position 0 can match only at the very start, making this a prefix test. It keeps
    // a mistyped option from being opened as a recipe path.
    if (args.size() == 2 && args[0].rfind("--", 0) != 0) return Render(args[0], args[1]);
    fmt::print(stderr, "{}", kUsage);
    return 2;
}
