#pragma once
// A JSON value together with its JSON pointer, so every complaint about a recipe says where
// the value is.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace synth {

// A recipe value that cannot be used, at the JSON pointer `path`.
class RecipeError : public std::runtime_error {
public:
    RecipeError(std::string path, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const nlohmann::json& value() const { return *value_; }
    const std::string& path() const { return path_; }

    [[noreturn]] void Fail(const std::string& message) const;

    // Fails unless this is an object whose keys are all `allowed`; "comment" is always allowed,
    // for notes in the recipe.
    void ExpectObject(std::initializer_list<std::string_view> allowed) const;
    bool Has(std::string_view key) const;
    // Fails when the key is absent.
    JsonNode Child(std::string_view key) const;
    std::vector<JsonNode> Elements() const;
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    double AsNumber(double min, double max) const;
    int AsInteger(int min, int max) const;
    std::string AsString() const;
    bool AsBool() const;

    // Optional members with a fallback for when they are absent.
    double Number(std::string_view key, double fallback, double min, double max) const;
    int Integer(std::string_view key, int fallback, int min, int max) const;
    bool Bool(std::string_view key, bool fallback) const;

private:
    const nlohmann::json* value_;
    std::string path_;
};

}  // namespace synth
