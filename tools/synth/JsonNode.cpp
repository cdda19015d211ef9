/*
 * Reads JSON values with checks on type, range and key names, and reports each failure with the
 * path of the value at fault. Every node pairs a value with its path, and stepping to a child or
 * element extends that path. Failures all go through Fail, which throws, so the code after a check
 * can rely on it having passed.
 */
#include "tools/synth/JsonNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace synth {
namespace {

// JSON pointer escaping of one key.
std::string Escape(std::string_view key) {
    std::string out;
    for (char c : key) {
        // Keys are escaped so that a slash inside one is not taken for a path separator: "a/b"
        // becomes "a~1b".
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void JsonNode::Fail(const std::string& message) const {
    throw RecipeError(path_, message);
}

void JsonNode::ExpectObject(std::initializer_list<std::string_view> allowed) const {
    if (!value_->is_object()) Fail("expected an object");
    for (const auto& [key, child] : value_->items()) {
        // A "comment" key is accepted in every object checked here, and Members leaves it out too,
        // so recipes can carry notes.
        if (key == "comment") continue;
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string known;
        for (std::string_view name : allowed) known += (known.empty() ? "" : ", ") + std::string(name);
        // The temporary node gives the error the path of the unknown key itself rather than that
        // of the object around it.
        JsonNode(child, path_ + "/" + Escape(key)).Fail("unknown key (known here: " + known + ")");
    }
}

bool JsonNode::Has(std::string_view key) const {
    // Testing for an object first makes this false for other kinds of value, so Child then reports
    // a missing key.
    return value_->is_object() && value_->contains(key);
}

JsonNode JsonNode::Child(std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("missing \"{}\"", key));
    return JsonNode(value_->at(std::string(key)), path_ + "/" + Escape(key));
}

std::vector<JsonNode> JsonNode::Elements() const {
    if (!value_->is_array()) Fail("expected an array");
    std::vector<JsonNode> out;
    for (size_t i = 0; i < value_->size(); ++i)
        out.emplace_back((*value_)[i], path_ + "/" + std::to_string(i));
    return out;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    if (!value_->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonNode>> out;
    for (const auto& [key, child] : value_->items()) {
        if (key != "comment") out.emplace_back(key, JsonNode(child, path_ + "/" + Escape(key)));
    }
    return out;
}

double JsonNode::AsNumber(double min, double max) const {
    if (!value_->is_number()) Fail("expected a number");
    const double v = value_->get<double>();
    // Both bounds are inclusive.
    if (v < min || v > max) Fail(fmt::format("{} is out of range [{}, {}]", v, min, max));
    return v;
}

int JsonNode::AsInteger(int min, int max) const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    // Read as long long so that the range test comes before narrowing: 3000000000 is rejected
    // instead of wrapping into an int.
    const auto v = value_->get<long long>();
    if (v < min || v > max) Fail(fmt::format("{} is out of range [{}, {}]", v, min, max));
    return static_cast<int>(v);
}

std::string JsonNode::AsString() const {
    if (!value_->is_string()) Fail("expected a string");
    return value_->get<std::string>();
}

bool JsonNode::AsBool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

double JsonNode::Number(std::string_view key, double fallback, double min, double max) const {
    // The fallback is used only when the key is absent and is not checked against the range; a
    // value that is present but wrong still fails.
    return Has(key) ? Child(key).AsNumber(min, max) : fallback;
}

int JsonNode::Integer(std::string_view key, int fallback, int min, int max) const {
    return Has(key) ? Child(key).AsInteger(min, max) : fallback;
}

bool JsonNode::Bool(std::string_view key, bool fallback) const {
    return Has(key) ? Child(key).AsBool() : fallback;
}

}  // namespace synth
