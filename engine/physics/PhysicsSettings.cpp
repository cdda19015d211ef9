/*
 * Loads a JSON text, then walks it setting by setting into a PhysicsSettings that starts out with
 * the defaults. A bad entry is logged and leaves its default in place while reading goes on, so
 * one run reports the faults of several entries. Layer names are the exception to the returned
 * value: they go straight into the shared Layers table, and stay there even when another entry
 * fails.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/FileRead.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

#include <charconv>

namespace engine {
namespace {

using Json = nlohmann::json;

// Serves one read of one document: good_ starts true and the first error turns it false for good.
// It keeps references to the source name and the settings, so both must outlive it.
class SettingsReader {
public:
    SettingsReader(const std::string& source, PhysicsSettings& out) : source_(source), out_(out) {}

    bool Read(const Json& j) {
        if (!j.is_object()) {
            Error("", "expected an object of settings, got " + std::string(j.type_name()));
            return good_;
        }
        // An unknown key makes the result false but stops nothing: a file with a valid "gravity"
        // and a misspelt "ignore" still sets gravity.
        for (const auto& [key, value] : j.items())
            if (key != "gravity" && key != "queriesHitTriggers" && key != "queriesStartInColliders" &&
                key != "layers" && key != "ignore")
                Error("/" + key, "unknown setting");
        // The contains checks are required, because operator[] on a const Json must not be given a
        // missing key.
        if (j.contains("gravity")) ReadGravity(j["gravity"]);
        if (j.contains("queriesHitTriggers"))
            ReadFlag(j["queriesHitTriggers"], "/queriesHitTriggers", out_.queriesHitTriggers);
        if (j.contains("queriesStartInColliders"))
            ReadFlag(j["queriesStartInColliders"], "/queriesStartInColliders", out_.queriesStartInColliders);
        // Names first, so that "ignore" may use them whatever the order in the file.
        if (j.contains("layers")) ReadLayers(j["layers"]);
        if (j.contains("ignore")) ReadIgnore(j["ignore"]);
        return good_;
    }

private:
    void Error(const std::string& path, const std::string& message) {
        Log::Error("{}: {}: {}", source_, path.empty() ? "/" : path, message);
        good_ = false;
    }

    void ReadGravity(const Json& g) {
        // Both numbers are checked before either is stored, so gravity is never half replaced.
        if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number()) {
            Error("/gravity", "expected [x, y], got " + g.dump());
            return;
        }
        out_.gravity = {g[0].get<float>(), g[1].get<float>()};
    }

    void ReadFlag(const Json& v, const std::string& path, bool& flag) {
        if (!v.is_boolean()) {
            Error(path, "expected true or false, got " + v.dump());
            return;
        }
        flag = v.get<bool>();
    }

    void ReadLayers(const Json& layers) {
        if (!layers.is_object()) {
            Error("/layers", "expected an object of layer numbers to names");
            return;
        }
        for (const auto& [key, value] : layers.items()) {
            const std::string path = "/layers/" + key;
            int layer = -1;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
            // The whole key has to be a number: "8x" parses as 8 but stops before the end and is
            // refused, as are an empty key and "32" when kCount is 32.
            if (ec != std::errc() || end != key.data() + key.size() || layer < 0 || layer >= Layers::kCount) {
                Error(path, "a layer number runs from 0 to " + std::to_string(Layers::kCount - 1));
                continue;
            }
            if (!value.is_string() || value.get<std::string>().empty()) {
                Error(path, "expected a layer name, got " + value.dump());
                continue;
            }
            Layers::SetName(layer, value.get<std::string>());
        }
    }

    // Gives the layer's number, or a negative value once the error has been logged, so callers
    // need only test the sign.
    int ReadLayer(const Json& v, const std::string& path) {
        if (v.is_number_integer()) {
            const int layer = v.get<int>();
            if (layer >= 0 && layer < Layers::kCount) return layer;
            Error(path, "a layer number runs from 0 to " + std::to_string(Layers::kCount - 1));
            return -1;
        }
        if (!v.is_string()) {
            Error(path, "expected a layer name or number, got " + v.dump());
            return -1;
        }
        const int layer = Layers::NameToLayer(v.get<std::string>());
        if (layer < 0) Error(path, "unknown layer '" + v.get<std::string>() + "'");
        return layer;
    }

    void ReadIgnore(const Json& pairs) {
        if (!pairs.is_array()) {
            Error("/ignore", "expected a list of layer pairs");
            return;
        }
        for (size_t i = 0; i < pairs.size(); ++i) {
            const std::string path = "/ignore/" + std::to_string(i);
            const Json& p = pairs[i];
            if (!p.is_array() || p.size() != 2) {
                Error(path, "expected a pair of layers, got " + p.dump());
                continue;
            }
            // Both sides are read before either is tested, so a pair with two bad layers logs two
            // errors, such as at /ignore/0/0 and /ignore/0/1.
            const int a = ReadLayer(p[0], path + "/0");
            const int b = ReadLayer(p[1], path + "/1");
            if (a >= 0 && b >= 0) out_.ignoredLayerPairs.emplace_back(a, b);
        }
    }

    const std::string& source_;
    PhysicsSettings& out_;
    bool good_ = true;
};

}  // namespace

PhysicsSettings PhysicsSettings::Parse(const Json& j, const std::string& source, bool* ok) {
    PhysicsSettings s;
    const bool good = SettingsReader(source, s).Read(j);
    if (ok) *ok = good;
    return s;
}

PhysicsSettings PhysicsSettings::Load(const std::string& path, bool* ok) {
    // Set first so that both early returns report failure; only Parse can turn it true.
    if (ok) *ok = false;
    std::string text, error;
    if (!ReadWholeFile(path, text, error, kMaxJsonBytes)) {
        Log::Error("{}: cannot be opened ({}); default physics settings are used", path, error);
        return {};
    }
    Json j;
    try {
        // The arguments after the text mean no callback, throw on bad input, and skip comments.
        // The catch below depends on the throwing.
        j = Json::parse(text, nullptr, true, true);  // data files may carry // comments
    } catch (const Json::exception& e) {
        Log::Error("{}: invalid JSON: {}", path, e.what());
        return {};
    }
    return Parse(j, path, ok);
}

}  // namespace engine
