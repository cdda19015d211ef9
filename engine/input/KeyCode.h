#pragma once
// Keyboard keys (and the three mouse buttons, so a designer setting can name the pointer
// button where it names a key). The names are the ones data files and input scripts use.

#include "engine/core/Reflection.h"

#include <optional>
#include <string_view>

// One list drives the enumeration and its name table.
// clang-format off
#define SL_KEY_CODES(KEY)                                                                                  \
    KEY(None)                                                                                              \
    KEY(Backspace) KEY(Tab) KEY(Return) KEY(Escape) KEY(Space) KEY(Delete) KEY(Insert) KEY(Home) KEY(End)  \
    KEY(PageUp) KEY(PageDown) KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                   \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                            \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                            \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)             \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)             \
    KEY(Minus) KEY(Equals) KEY(Comma) KEY(Period) KEY(Slash) KEY(Semicolon) KEY(Quote)                     \
    KEY(LeftBracket) KEY(RightBracket) KEY(Backslash) KEY(BackQuote)                                       \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)     \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)           \
    KEY(Mouse0) KEY(Mouse1) KEY(Mouse2)
// clang-format on

namespace engine {

#define SL_KEY_CODE_ENUMERATOR(name) name,
enum class KeyCode { SL_KEY_CODES(SL_KEY_CODE_ENUMERATOR) };
#undef SL_KEY_CODE_ENUMERATOR

#define SL_KEY_CODE_COUNT(name) +1
inline constexpr int kKeyCodeCount = 0 SL_KEY_CODES(SL_KEY_CODE_COUNT);
#undef SL_KEY_CODE_COUNT

// The key's name ("Escape", "A", "Alpha1").
const char* KeyCodeName(KeyCode key);
// The key of a name, ignoring case; none for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine

#define SL_KEY_CODE_NAME(name) {#name, static_cast<int>(engine::KeyCode::name)},
SL_ENUM(engine::KeyCode, SL_KEY_CODES(SL_KEY_CODE_NAME))
#undef SL_KEY_CODE_NAME
