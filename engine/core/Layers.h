#pragma once
// Named object layers (0..31), set from the project settings; physics reads its layer
// collision matrix by these numbers.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static void Reset();  // back to the built-in names
    // False while the project file that names the user layers could not be read: a layer
    // name that is not found then says nothing about the data that uses it.
    static bool namesKnown();
    static void SetNamesKnown(bool known);
};

}  // namespace engine
