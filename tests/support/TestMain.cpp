// Test entry point: quiet console logging (captures still see every line), and the shared
// random generator seeded the same way before every test, so that a failure repeats.
// STARLANCE_TEST_SEED picks another seed, to try a test against other draws.
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

class SeedEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit SeedEachTest(uint32_t seed) : seed_(seed) {}
    void OnTestStart(const ::testing::TestInfo&) override { engine::Random::InitState(seed_); }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (info.result()->Failed()) std::cout << "(random seed " << seed_ << ", STARLANCE_TEST_SEED)\n";
    }

private:
    uint32_t seed_;
};

uint32_t SeedFromEnvironment() {
    const char* text = std::getenv("STARLANCE_TEST_SEED");
    if (!text || !*text) return 1;
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEachTest(SeedFromEnvironment()));
    return RUN_ALL_TESTS();
}
