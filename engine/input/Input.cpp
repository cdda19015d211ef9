/*
 * Answers input questions from whichever InputState was last given to SetSource. The queries only
 * read that shared pointer and pass the call on. With no source set they give neutral answers:
 * false, zero or an empty Touch.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Borrowed, not owned: the state must stay alive until SetSource replaces it or sets null.
const InputState* current = nullptr;

// The named axis of the current state; null when there is no state or no such axis.
const InputAxis* FindAxis(std::string_view name) {
    if (name == "Horizontal") return current ? &current->horizontal() : nullptr;
    if (name == "Vertical") return current ? &current->vertical() : nullptr;
    // Remembers the unknown names so that each is logged once, even if a game asks for it every
    // frame. The two known names return earlier and are not logged when there is no source.
    static std::vector<std::string> reported;
    if (std::ranges::find(reported, name) == reported.end()) {
        reported.emplace_back(name);
        Log::Error("Input axis '{}' is not set up (known axes: Horizontal, Vertical)", name);
    }
    return nullptr;
}

}  // namespace

void Input::SetSource(const InputState* state) {
    current = state;
}
const InputState* Input::source() {
    return current;
}

int Input::touchCount() {
    return current ? static_cast<int>(current->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    // With no source touchCount() is 0, so every index fails here and current cannot be null
    // below.
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input.GetTouch({}) is out of range: there are {} touches", index, touchCount());
        return Touch{};
    }
    return current->touches()[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return current && current->mouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return current && current->mouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return current && current->mouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    if (!current) return Vector3(0.f);
    // The pointer position is two-dimensional, so z is filled with 0.
    return Vector3(current->pointerPosition(), 0.f);
}

bool Input::GetKey(KeyCode key) {
    return current && current->key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return current && current->keyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return current && current->keyUp(key);
}
bool Input::anyKey() {
    return current && current->anyKey();
}
bool Input::anyKeyDown() {
    return current && current->anyKeyDown();
}

float Input::GetAxis(std::string_view axisName) {
    const InputAxis* axis = FindAxis(axisName);
    // An unknown axis reads as 0, the same as having no source.
    return axis ? axis->value() : 0.f;
}

float Input::GetAxisRaw(std::string_view axisName) {
    const InputAxis* axis = FindAxis(axisName);
    return axis ? axis->raw() : 0.f;
}

}  // namespace engine
