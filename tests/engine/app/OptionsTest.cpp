// The command line: values that cannot mean what they ask for are refused with a
// message that says what the option wants, before anything runs.

#include "engine/app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The outcome of one parse. options is empty when the command line was refused, and exitCode and
// error then tell how.
struct Parsed {
    std::optional<Options> options;
    int exitCode = 0;
    std::string error;  // what was printed on the error stream
};

Parsed Parse(std::vector<std::string> args) {
    // The program name takes the place of argv[0]. It goes in before the pointers are collected,
    // because inserting may move the strings and leave earlier pointers dangling.
    args.insert(args.begin(), "starlance");
    std::vector<char*> argv;
    // data() gives the writable characters that argv needs. They belong to args, which lives until
    // Parse returns.
    for (std::string& a : args) argv.push_back(a.data());
    Parsed p;
    testing::internal::CaptureStderr();
    p.options = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), p.exitCode);
    p.error = testing::internal::GetCapturedStderr();
    return p;
}

struct BadCase {
    std::vector<std::string> args;
    const char* message;
};

// Each entry is an option with one value, and the start of the error output it must give. The long
// --frames value is above the largest 64-bit integer, and 0x10 shows that hexadecimal is refused,
// not read as 16 or cut to 0.
const BadCase kBad[] = {
    // A run that would never stop, or stop at once.
    {{"--seconds", "nan"}, "--seconds: expected seconds above 0, got 'nan'"},
    {{"--seconds", "inf"}, "--seconds: expected seconds above 0, got 'inf'"},
    {{"--seconds", "-1"}, "--seconds: expected seconds above 0, got '-1'"},
    {{"--seconds", "0"}, "--seconds: expected seconds above 0, got '0'"},
    {{"--seconds", "ten"}, "--seconds: expected seconds above 0, got 'ten'"},
    {{"--frames", "99999999999999999999"},
     "--frames: expected a whole number of frames from 1 to 9223372036854775807, got '99999999999999999999'"},
    {{"--frames", "0"}, "--frames: expected a whole number of frames from 1 to 9223372036854775807, got '0'"},
    {{"--frames", "1.5"},
     "--frames: expected a whole number of frames from 1 to 9223372036854775807, got '1.5'"},
    {{"--frames", "0x10"},
     "--frames: expected a whole number of frames from 1 to 9223372036854775807, got '0x10'"},
    {{"--screenshot-at", "nan"}, "--screenshot-at: expected seconds of 0 or more, got 'nan'"},
    {{"--screenshot-at", "-0.5"}, "--screenshot-at: expected seconds of 0 or more, got '-0.5'"},
    {{"--fps", "0"}, "--fps: Value 0 not in range 1 to 1000"},
};

}  // namespace

TEST(OptionsTest, BadValuesAreRefusedWithAShortMessage) {
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.options);
        EXPECT_NE(p.exitCode, 0);
        // rfind from position 0 can match only at the very start, so this means "begins with". The
        // added line break makes sure nothing follows the message on its line.
        EXPECT_EQ(p.error.rfind(std::string(c.message) + "\n", 0), 0u) << p.error;
        EXPECT_LT(p.error.size(), 200u) << "no bound printed with all its digits";
    }
}

TEST(OptionsTest, GoodValuesAreReadAsWritten) {
    // Zero is allowed for --screenshot-at, though --seconds and --frames refuse it. Read as octal,
    // "010" would be 8.
    const Parsed p = Parse({"--headless", "--frames", "010", "--seconds", "1e-3", "--screenshot-at", "0"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->headless);
    EXPECT_EQ(p.options->frames, 10) << "decimal, not octal";
    EXPECT_EQ(p.options->seconds, 0.001);
    EXPECT_EQ(p.options->screenshotAt, 0);
    // The upper bound itself is still accepted, the same number the messages above give as the
    // limit.
    EXPECT_EQ(Parse({"--frames", "9223372036854775807"}).options->frames, INT64_MAX);
}
