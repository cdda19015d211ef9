#pragma once
// Text handling of the page engine: white space trimming, splitting, replacing, upper
// case and UTF-8 repair. Scripts come from files designers write; any byte sequence is
// read safely, and text that is not valid UTF-8 is repaired (each bad byte becomes
// U+FFFD) before it reaches element names and the scene dump.

#include <string>
#include <string_view>
#include <vector>

namespace Quarnel::Tindral::UI::PageStrings {

// Without leading and trailing ASCII white space (space, tab, line feed, carriage
// return, vertical tab, form feed).
std::string_view Trim(std::string_view text);
// The lines of a page script: the script trimmed, then split at every line feed and
// every carriage return (so "\r\n" gives an empty line between).
std::vector<std::string_view> ScriptLines(std::string_view script);
// Split at every `separator`: n separators give n + 1 parts (empty ones included).
std::vector<std::string_view> Split(std::string_view text, char separator);
// How many times `c` occurs in `text`.
size_t Count(std::string_view text, char c);
// Every `from` replaced by `to`; an empty `from` changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
// True when `text` is valid UTF-8.
bool ValidUtf8(std::string_view text);
// `text` with every malformed UTF-8 sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);
// Upper case of every letter (Latin, Greek, Cyrillic and the rest the system's UTF-8
// locale knows; ASCII letters without one). `text` must be valid UTF-8.
std::string ToUpper(std::string_view text);
// At most `maxBytes` bytes of valid UTF-8 `text`, cut at a character boundary.
std::string_view CutUtf8(std::string_view text, size_t maxBytes);

}  // namespace Quarnel::Tindral::UI::PageStrings
