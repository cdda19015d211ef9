/*
 * Turns the project file into a Project, checking each field on its own. A bad value is reported
 * with its JSON path and leaves that field at its default, so one pass can list several problems
 * and still return a usable result. Only an unreadable file or one that is not an object ends the
 * reading early. Layer names are not kept in the Project: they go straight into the global Layers
 * table.
 */
#include "engine/scene/Project.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflection.h"
#include "engine/data/JsonFile.h"

#include <filesystem>

namespace engine {

Project Project::Load(DataReport& report) {
    Project p;
    // Until the layer table is read, unknown layer names elsewhere are this file's fault.
    Layers::SetNamesKnown(false);
    auto doc = ReadJsonFile(kFile, report);
    // Leaving here or just below keeps the layer names marked as unknown.
    if (!doc) return p;
    if (!doc->is_object()) {
        report.Error(kFile, "/", "the project file holds an object");
        return p;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        const std::string& k = it.key();
        if (k != "scenes" && k != "startScene" && k != "layers" && k != "physics" && k != "aspect" &&
            k != "autoplay")
            report.Error(kFile, "/" + k, "unknown field '" + k + "'");
    }
    // A missing key reads as null, which fails the array test, so an absent list and one of the
    // wrong type get the same error.
    const Json& scenes = (*doc)["scenes"];
    if (!scenes.is_array() || scenes.empty()) {
        report.Error(kFile, "/scenes", "a project needs a list of scenes");
    } else {
        for (size_t i = 0; i < scenes.size(); ++i) {
            const std::string path = "/scenes/" + std::to_string(i);
            const Json& s = scenes[i];
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") ||
                !s["file"].is_string()) {
                report.Error(kFile, path,
                             "a scene entry is {\"name\": \"...\", \"file\": \"scenes/....json\"}");
                continue;
            }
            // An empty text means the path is acceptable. A rejected entry is skipped and the ones
            // after it are still read.
            if (const std::string problem =
                    AssetCache::PathProblem(s["file"].get<std::string>(), "scene file");
                !problem.empty()) {
                report.Error(kFile, path + "/file", problem);
                continue;
            }
            p.scenes.push_back({s["name"].get<std::string>(), s["file"].get<std::string>()});
        }
    }
    if (doc->contains("startScene")) {
        const Json& s = (*doc)["startScene"];
        // Compared with the scenes accepted above, so the list must be read first. With three
        // scenes, 0 to 2 pass; 1.5 or a quoted "1" fails the integer test and startScene stays 0.
        const std::optional<int> n = s.is_number_integer() ? IntFrom(s) : std::nullopt;
        if (!n || *n < 0 || *n >= static_cast<int>(p.scenes.size()))
            report.Error(kFile, "/startScene", "not the number of a scene in the list");
        else
            p.startScene = *n;
    }
    // A file without "layers" simply defines no names, so the table counts as known. It is marked
    // unknown again below if "layers" is not an object.
    Layers::SetNamesKnown(true);
    if (doc->contains("layers")) {
        const Json& layers = (*doc)["layers"];
        if (!layers.is_object()) report.Error(kFile, "/layers", "layers are {\"8\": \"Player\", ...}");
        Layers::SetNamesKnown(layers.is_object());
        for (auto it = layers.begin(); layers.is_object() && it != layers.end(); ++it) {
            int n = -1;
            try {
                // For a key such as "abc" stoi throws, n stays -1, and the range check below
                // reports it together with numbers like 7.
                n = std::stoi(it.key());
            } catch (...) {
            }
            if (n < 8 || n >= Layers::kCount || !it.value().is_string()) {
                report.Error(kFile, "/layers/" + it.key(),
                             "a user layer is a number from 8 to 31 with a name");
                continue;
            }
            Layers::SetName(n, it.value().get<std::string>());
        }
    }
    if (doc->contains("physics")) {
        const Json& physics = (*doc)["physics"];
        // The path is checked only when the value is a string; any other type is reported first
        // below, so the empty text is not mistaken for a good path.
        const std::string problem =
            physics.is_string() ? AssetCache::PathProblem(physics.get<std::string>(), "physics settings file")
                                : "";
        if (!physics.is_string())
            report.Error(kFile, "/physics", "the physics settings file path");
        else if (!problem.empty())
            report.Error(kFile, "/physics", problem);
        else
            p.physicsSettings = physics.get<std::string>();
    }
    if (doc->contains("autoplay")) {
        // The component type must be registered before Load runs, or its name is refused here.
        const Json& a = (*doc)["autoplay"];
        if (!a.is_string() || a.get<std::string>().empty())
            report.Error(kFile, "/autoplay", "the component type that flies the game with --autoplay");
        else if (!TypeRegistry::Find(a.get<std::string>()))
            report.Error(kFile, "/autoplay", TypeRegistry::LookupError(a.get<std::string>()));
        else
            p.autoplay = a.get<std::string>();
    }
    if (doc->contains("aspect")) {
        const Json& a = (*doc)["aspect"];
        // Both numbers must be above zero, which also rules out a division by zero. [9, 16] gives
        // 0.5625.
        if (a.is_array() && a.size() == 2 && a[0].is_number() && a[1].is_number() && a[0].get<float>() > 0 &&
            a[1].get<float>() > 0)
            p.playAspect = a[0].get<float>() / a[1].get<float>();
        else
            report.Error(kFile, "/aspect", "the play area's shape is [width, height], two positive numbers");
    }
    return p;
}

}  // namespace engine
