#pragma once
// Shared fixtures for the synthesiser's tests: sounds from inline recipe JSON.

#include "tools/synth/Recipe.h"

#include <gtest/gtest.h>

#include <string>

namespace synth::test {

// The one sound of `{"sounds": {"s": <soundJson>}}`; fails the test on any recipe error.
inline SoundSpec OneSound(const std::string& soundJson) {
    const RecipeBook book = ParseRecipes(R"({"sounds": {"s": )" + soundJson + "}}", "test.json");
    EXPECT_TRUE(book.errors.empty()) << (book.errors.empty() ? "" : book.errors.front());
    EXPECT_EQ(book.sounds.size(), 1u);
    return book.sounds.empty() ? SoundSpec{} : book.sounds.front();
}

}  // namespace synth::test
