/*
 * Boils the world dump, the generator state, the time scale and the saved store down to one hash,
 * then prints it as text. SummarizeState feeds the fields in a fixed order that is part of the
 * result: adding, dropping or moving one changes the hash of an unchanged run. The frame and
 * object counts are reported beside the hash, not fed in as fields of their own.
 */
#include "engine/app/StateHash.h"

#include "engine/core/Hash.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneDump.h"
#include "engine/storage/Prefs.h"

#include <fmt/format.h>

#include <sstream>

namespace engine {
namespace {

size_t CountObjects(const Json& object) {
    size_t n = 1;
    for (const Json& child : object["children"]) n += CountObjects(child);
    return n;
}

std::string ValueText(const PrefValue& v) {
    switch (TypeOf(v)) {
        case PrefType::Int:
            return std::to_string(std::get<int32_t>(v));
        case PrefType::Float:
            return fmt::format("{}", std::get<float>(v));
        case PrefType::String:
            // Dumping as JSON quotes and escapes the text, so a newline inside a string cannot
            // break up the store line.
            return Json(std::get<std::string>(v)).dump();
    }
    return {};
}

}  // namespace

StateSummary SummarizeState() {
    StateSummary s;
    Fnv1a64 hash;
    const Json world = DumpWorld(false);
    hash.AddField(world.dump());
    for (const Json& scene : world["scenes"])
        for (const Json& root : scene["objects"]) s.objects += CountObjects(root);
    // The generator's whole state: a run that drew one number more has not ended the same.
    std::ostringstream generator;
    generator << Random::generator();
    hash.AddField(generator.str());
    hash.AddField(fmt::format("{}", Time::timeScale()));
    s.store = Prefs::Entries();
    for (const auto& [key, value] : s.store) {
        hash.AddField(key);
        // The type index keeps values of different types apart even when their text is the same.
        hash.AddField(std::to_string(value.index()));
        hash.AddField(ValueText(value));
    }
    s.hash = hash.hex();
    s.frame = Time::frameCount();
    return s;
}

std::string FormatStateSummary(const StateSummary& s) {
    std::string out = fmt::format("state-hash {} frame {} objects {}\nstore", s.hash, s.frame, s.objects);
    for (const auto& [key, value] : s.store) out += fmt::format(" {}={}", key, ValueText(value));
    return out + "\n";
}

}  // namespace engine
