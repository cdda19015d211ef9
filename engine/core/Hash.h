#pragma once
// FNV-1a, 64 bits: a fast, stable hash of bytes for fingerprints that must come out the
// same on every run and machine (the data version of a recording, the state hash).

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Fnv1a64 {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            value_ ^= static_cast<unsigned char>(c);
            value_ *= kPrime;
        }
    }
    // A separator, so that "ab" + "c" and "a" + "bc" differ.
    void AddField(std::string_view bytes) {
        Add(bytes);
        Add(std::string_view("\0", 1));
    }
    uint64_t value() const { return value_; }
    // Sixteen lower-case hex digits.
    std::string hex() const;

private:
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t value_ = kOffset;
};

inline std::string Fnv1a64::hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15, shift = 0; i >= 0; --i, shift += 4) out[i] = kDigits[(value_ >> shift) & 0xf];
    return out;
}

}  // namespace engine
