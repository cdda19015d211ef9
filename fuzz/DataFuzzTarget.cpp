// Fuzzes the designer data reader: one input is one data file replaced in a copy of
// data/, written as its path under the data folder, a newline and the file's text.
// Each input is checked with --validate and, when the data lets the game start, played
// headless for a few frames: a scene as the start scene, a template placed in the Play
// scene. The mutator edits the JSON tree (extreme numbers, odd strings and paths, removed,
// copied and deeply nested values) and falls back to byte edits for text that does not
// parse.

#include "engine/app/Application.h"
#include "engine/core/Reflection.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::Json;

// libFuzzer's byte mutator; absent when the inputs are only replayed.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr int kPlayFrames = 120;
constexpr const char* kPlayScene = "scenes/play.json";

struct Input {
    std::string file;  // relative to the data folder
    std::string text;
};

struct DataCopy {
    fs::path root;
    std::vector<std::string> files;               // every JSON file the fuzzer may replace
    std::map<std::string, std::string> original;  // their text
    std::vector<std::string> changed;             // files written by the last input
};

DataCopy& Data() {
    static DataCopy d;
    return d;
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

void CopyData(const fs::path& source) {
    DataCopy& d = Data();
    std::string tmpl = (fs::temp_directory_path() / "starlance-fuzz-XXXXXX").string();
    d.root = mkdtemp(tmpl.data());
    fs::copy(source, d.root / "data", fs::copy_options::recursive);
    d.root /= "data";
    for (const auto& e : fs::recursive_directory_iterator(d.root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string rel = fs::relative(e.path(), d.root).generic_string();
        if (rel != "project.json" && rel.rfind("scenes/", 0) != 0 && rel.rfind("templates/", 0) != 0)
            continue;
        d.files.push_back(rel);
        d.original[rel] = ReadText(e.path());
    }
    std::sort(d.files.begin(), d.files.end());
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(Data().root.parent_path(), ec);
    });
}

Input Split(const uint8_t* data, size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t newline = all.find('\n');
    if (newline == std::string::npos) return {"", all};
    return {all.substr(0, newline), all.substr(newline + 1)};
}

// An input's file is one of the data files; any other name picks one by its hash.
std::string KnownFile(const std::string& name) {
    const DataCopy& d = Data();
    if (d.original.count(name)) return name;
    return d.files[std::hash<std::string>{}(name) % d.files.size()];
}

void RestoreChanged() {
    DataCopy& d = Data();
    for (const std::string& f : d.changed) WriteText(d.root / f, d.original[f]);
    d.changed.clear();
}

void Replace(const std::string& file, const std::string& text) {
    WriteText(Data().root / file, text);
    Data().changed.push_back(file);
}

// The scene name of a scene file in the (original) project list, or "".
std::string SceneNameOf(const std::string& file) {
    const Json project = Json::parse(Data().original["project.json"], nullptr, false, true);
    if (!project.is_object() || !project.contains("scenes")) return "";
    for (const Json& s : project["scenes"])
        if (s.value("file", "") == file) return s.value("name", "");
    return "";
}

// Places template `file` in the Play scene, near the middle of the screen.
void PlaceInPlayScene(const std::string& file) {
    Json play = Json::parse(Data().original[kPlayScene], nullptr, false, true);
    if (!play.is_object() || !play["objects"].is_array()) return;
    std::string reference = "@" + file.substr(0, file.size() - 5);
    play["objects"].push_back({{"template", reference}, {"position", {0, 2}}});
    Replace(kPlayScene, play.dump(1));
}

int RunGame(bool validate, const std::string& scene) {
    engine::Options o;
    o.headless = true;
    o.dataDir = Data().root.string();
    o.saveDir = (Data().root.parent_path() / "save").string();
    o.seed = 1;
    o.validate = validate;
    o.scene = scene;
    o.frames = kPlayFrames;
    if (const char* dump = std::getenv("STARLANCE_FUZZ_DUMP"))
        o.dumpJson = dump;  // to look at what was played
    std::error_code ec;
    fs::remove_all(o.saveDir, ec);
    return engine::Application::Run(o);
}

// ---- mutation ----------------------------------------------------------------------

std::vector<Json*> AllNodes(Json& root) {
    std::vector<Json*> nodes{&root};
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->is_structured())
            for (Json& child : *nodes[i]) nodes.push_back(&child);
    return nodes;
}

Json InterestingNumber(std::mt19937& rng, const Json& old) {
    static const Json values[] = {
        0,    -1,    1,      2,     -2147483648LL, 2147483647, 2147483648LL, 4294967296LL,
        1e10, -1e10, 1e38,   -1e38, 3.4e38,        -3.4e38,    1e-40,        0.5,
        -0.5, 1e6,   100000, 65535, -100000,       0.0001};
    const double v = old.is_number() ? old.get<double>() : 1;
    switch (rng() % 4) {
        case 0:
            return -v;
        case 1:
            return v * static_cast<double>(1 + rng() % 1000);
        case 2:
            return v + static_cast<double>(static_cast<int>(rng() % 21) - 10);
        default:
            return values[rng() % std::size(values)];
    }
}

Json InterestingString(std::mt19937& rng, const std::vector<Json*>& nodes, const std::string& old) {
    static const char* values[] = {"",
                                   "#",
                                   "@",
                                   "@templates/",
                                   "@templates/nope",
                                   "sprites",
                                   "audio",
                                   "/dev/zero",
                                   "../project.json",
                                   "#Missing",
                                   "#Canvas",
                                   "sprites/ui",
                                   ":",
                                   "#:Nope",
                                   "@templates/rocks/rock_small",
                                   "project.json",
                                   "#Player:Player",
                                   "templates/rocks/rock_small.json"};
    switch (rng() % 4) {
        case 0: {  // another string of the same file: swaps references, types, names
            for (int tries = 0; tries < 8; ++tries) {
                const Json* n = nodes[rng() % nodes.size()];
                if (n->is_string()) return *n;
            }
            return old;
        }
        case 1:
            return old.empty() ? old : old.substr(0, rng() % old.size());
        case 2:
            return old + "x";
        default:
            return values[rng() % std::size(values)];
    }
}

Json Nest(Json value, std::mt19937& rng) {
    const int levels = 1 + static_cast<int>(rng() % 300);
    const bool asChildren = rng() % 2;
    for (int i = 0; i < levels; ++i)
        value = asChildren ? Json{{"name", "n"}, {"children", Json::array({value})}} : Json::array({value});
    return value;
}

void MutateOnce(Json& root, std::mt19937& rng) {
    std::vector<Json*> nodes = AllNodes(root);
    Json& node = *nodes[rng() % nodes.size()];
    const Json other = *nodes[rng() % nodes.size()];
    const unsigned op = rng() % 10;
    if (op == 0) {  // any value becomes another kind
        static const Json kinds[] = {nullptr, Json::object(), Json::array(), 0, "", true};
        node = kinds[rng() % std::size(kinds)];
        return;
    }
    if (op == 1 && &node != &root) {  // a copy of another part of the file
        node = other;
        return;
    }
    if (op == 2 && rng() % 8 == 0) {
        node = Nest(node, rng);
        return;
    }
    if (node.is_number()) {
        node = InterestingNumber(rng, node);
    } else if (node.is_boolean()) {
        node = !node.get<bool>();
    } else if (node.is_string()) {
        node = InterestingString(rng, nodes, node.get<std::string>());
    } else if (node.is_array()) {
        if (node.empty() || rng() % 3 == 0) {
            node.push_back(node.empty() ? other : node[rng() % node.size()]);
        } else if (rng() % 2) {
            node.erase(node.begin() + static_cast<long>(rng() % node.size()));
        } else {
            std::swap(node[rng() % node.size()], node[rng() % node.size()]);
        }
    } else if (node.is_object()) {
        if (!node.empty() && rng() % 2) {
            auto it = node.begin();
            std::advance(it, static_cast<long>(rng() % node.size()));
            node.erase(it);
        } else if (other.is_object() && !other.empty()) {  // a member of another object
            auto it = other.begin();
            std::advance(it, static_cast<long>(rng() % other.size()));
            node[it.key()] = it.value();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const char* source = std::getenv("STARLANCE_FUZZ_DATA");
    CopyData(source ? source : STARLANCE_SOURCE_DIR "/data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (Data().files.empty()) LLVMFuzzerInitialize(nullptr, nullptr);
    const Input in = Split(data, size);
    const std::string file = KnownFile(in.file);
    RestoreChanged();
    Replace(file, in.text);
    if (file.rfind("templates/", 0) == 0) PlaceInPlayScene(file);
    const int validated = RunGame(/*validate=*/true, "");
    const int played = RunGame(/*validate=*/false, file.rfind("scenes/", 0) == 0 ? SceneNameOf(file) : "");
    if (std::getenv("STARLANCE_FUZZ_VERBOSE"))
        std::fprintf(stderr, "%s: --validate exit %d, play exit %d\n", file.c_str(), validated, played);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::mt19937 rng(seed);
    Input in = Split(data, size);
    if (Data().files.empty()) LLVMFuzzerInitialize(nullptr, nullptr);
    in.file = KnownFile(in.file);
    if (rng() % 32 == 0) {  // start again from another file
        in.file = Data().files[rng() % Data().files.size()];
        in.text = Data().original[in.file];
    }
    Json doc = Json::parse(in.text, nullptr, false, true);
    if (doc.is_discarded() || rng() % 10 == 0) {  // byte edits of the text, the file line kept
        const size_t head = in.file.size() + 1;
        if (head + in.text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
        std::string out = in.file + "\n" + in.text;
        out.resize(maxSize);
        const size_t n =
            LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(out.data()) + head, in.text.size(), maxSize - head);
        std::memcpy(data, out.data(), head + n);
        return head + n;
    }
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int i = 0; i < edits; ++i) MutateOnce(doc, rng);
    const std::string out = in.file + "\n" + doc.dump(rng() % 2 ? 1 : -1);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
