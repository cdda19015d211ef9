/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and bit masks.
 * Lookups, SetName and Reset share that table, so a rename affects the next lookup. A separate
 * flag records whether the names are known; lookups don't consult it, so callers must ask
 * namesKnown() themselves.
 */
#include "engine/core/Layers.h"

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
bool& NamesKnown() {
    static bool known = true;
    return known;
}
}  // namespace

bool Layers::namesKnown() {
    return NamesKnown();
}
void Layers::SetNamesKnown(bool known) {
    NamesKnown() = known;
}

int Layers::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, slot 3 in the built-in set.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    // With the built-in names, {"Water", "UI"} gives 1<<4 | 1<<5 = 48.
    for (const char* n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void Layers::Reset() {
    // Clearing first drops names set in slots that the lines below don't fill.
    for (auto& n : Names()) n.clear();
    Names()[0] = "Default";
    Names()[1] = "TransparentFX";
    Names()[2] = "Ignore Raycast";
    Names()[4] = "Water";
    Names()[5] = "UI";
    NamesKnown() = true;
}

}  // namespace engine
