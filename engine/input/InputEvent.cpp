/*
 * Maps input event kinds to the names used in recordings and back, both by a linear search of one
 * shared table.
 */
#include "engine/input/InputEvent.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The first match wins, so "focus" maps back to FocusLost, and the reader must take the event's
// boolean value to tell the two apart.
constexpr std::array<std::pair<InputEventKind, const char*>, 11> kNames{{
    {InputEventKind::PointerDown, "down"},
    {InputEventKind::PointerMove, "move"},
    {InputEventKind::PointerUp, "up"},
    {InputEventKind::PointerCancel, "cancel"},
    {InputEventKind::MouseDown, "mousedown"},
    {InputEventKind::MouseUp, "mouseup"},
    {InputEventKind::MouseMove, "mousemove"},
    {InputEventKind::KeyDown, "keydown"},
    {InputEventKind::KeyUp, "keyup"},
    {InputEventKind::FocusLost, "focus"},
    {InputEventKind::FocusGained, "focus"},
}};

}  // namespace

const char* InputEventKindName(InputEventKind kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind) return name;
    return "?";
}

std::optional<InputEventKind> InputEventKindFromName(std::string_view name) {
    for (const auto& [k, known] : kNames)
        if (name == known) return k;
    return std::nullopt;
}

}  // namespace engine
