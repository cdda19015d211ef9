/*
 * Splits, trims, searches and re-encodes text for the page engine. Trim, ScriptLines, Split and
 * CutUtf8 return views into the caller's text, which must outlive them, while RepairUtf8 and
 * ToUpper build new strings. SequenceLength alone decides what counts as well-formed, so ValidUtf8
 * and RepairUtf8 agree on each byte. Text from outside has to go through that check or repair
 * before ToUpper and CutUtf8, which rely on valid input.
 */
#include "framework/tindral/ui/PageStrings.h"

#include "engine/render/Utf8.h"

#include <algorithm>
#include <locale>

namespace Quarnel::Tindral::UI::PageStrings {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Each branch puts the high bits in the lead byte and six bits in each following byte: U+FFFD
// becomes EF BF BD. The code point is not checked here.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte length of the well-formed sequence at `i`, or 0 when it is malformed
// (overlong forms, surrogates and values above U+10FFFF included).
size_t SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return 1;
    size_t n = 0;
    char32_t lo = 0;
    // C0 and C1 could only start overlong forms, F5 and above would pass U+10FFFF, and 80 to BF
    // are continuation bytes; as lead bytes they all fall through to 0.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        n = 2, lo = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        n = 3, lo = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        n = 4, lo = 0x10000;
    else
        return 0;
    // A sequence cut off by the end of the text is malformed; testing this first keeps the reads
    // below inside the view.
    if (i + n > text.size()) return 0;
    // Keeps the payload bits of the lead byte: the mask is 1F for two bytes, 0F for three and 07
    // for four.
    char32_t cp = b0 & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The lower bound catches overlong forms that the lead byte lets through: E0 80 AF decodes to
    // 2F, which is below 800.
    if (cp < lo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// The system's UTF-8 character classes, when it has them.
const std::ctype<wchar_t>* UnicodeCase() {
    // Set up once, on the first call. The locale constructor throws when the system lacks the
    // name, and the null kept then makes Upper change ASCII only.
    static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
        try {
            // The facet belongs to the locale, so the locale is static as well; a local one could
            // leave the returned pointer dangling.
            static const std::locale utf8("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(utf8);
        } catch (const std::exception&) {
            return nullptr;
        }
    }();
    return facet;
}

char32_t Upper(char32_t cp) {
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    const std::ctype<wchar_t>* facet = UnicodeCase();
    // A 16-bit wchar_t cannot hold every code point, so on such platforms non-ASCII letters stay
    // as they are.
    if (!facet || sizeof(wchar_t) < 4) return cp;
    return static_cast<char32_t>(facet->toupper(static_cast<wchar_t>(cp)));
}
}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> ScriptLines(std::string_view script) {
    // Trimming first means no blank lines at either end; a script of white space alone still gives
    // one empty line.
    script = Trim(script);
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = script.find_first_of("\r\n", start);
        if (end == std::string_view::npos) break;
        lines.push_back(script.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(script.substr(start));
    return lines;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

size_t Count(std::string_view text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // The search goes on in the source, after the match, so text just inserted is not searched
    // again: replacing "a" by "aa" in "aba" gives "aabaa" and ends.
    for (; at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

bool ValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(text, i);
        if (n == 0) {
            AppendUtf8(out, 0xFFFD);
            // Moves on by a single byte, so a broken sequence can give several marks: E2 82
            // followed by "A" becomes two U+FFFD and then "A".
            ++i;
            continue;
        }
        out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own: NextCodePoint moves `i` on. The mapping is one code point
    // to one, though the byte length may change.
    for (size_t i = 0; i < text.size();) AppendUtf8(out, Upper(engine::NextCodePoint(text, i)));
    return out;
}

std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // `end` is the first byte dropped. While that is a continuation byte the cut would split a
    // character, so it moves back: "aé" (61 C3 A9) cut at 2 gives "a".
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace Quarnel::Tindral::UI::PageStrings
