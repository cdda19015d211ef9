// The browser build's own pieces, in Node: what cmake/web gives the toolchain's libc++
// (ranges algorithms, from_chars for decimals, the pool resource) and FetchHttpClient
// against the local server of scripts/web-node-test, whose port is the first argument.
// Prints one line per failed check and "N passed, N failed"; exits 1 on any failure.

#include "engine/services/FetchHttpClient.h"

#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory_resource>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace {

int passed = 0;
int failed = 0;

// Counts a failure and returns, so the checks after it still run and one run can report several
// failures.
void Check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::printf("FAILED: %s\n", what.c_str());
}

void RangesAlgorithms() {
    struct Item {
        int frame;
        char name;
    };
    std::vector<Item> items{{3, 'a'}, {1, 'b'}, {3, 'c'}, {0, 'd'}, {1, 'e'}};
    // Sorted by frame, the items fall into 0: d, 1: b e, 3: a c, which spells "dbeac". An unstable
    // sort could swap b with e or a with c.
    std::ranges::stable_sort(items, {}, [](const Item& i) { return i.frame; });
    std::string order;
    for (const Item& i : items) order += i.name;
    Check(order == "dbeac", "stable_sort by a projection keeps equal frames in order (" + order + ")");
    std::vector<int> numbers{4, 8, 15, 16};
    Check(std::ranges::find(numbers, 15) == numbers.begin() + 2, "find gives the first match");
    Check(std::ranges::find(numbers, 7) == numbers.end(), "find gives the end without a match");
    Check(std::ranges::any_of(numbers, [](int n) { return n > 15; }), "any_of");
    Check(!std::ranges::any_of(numbers, [](int n) { return n > 16; }), "any_of without a match");
    const auto sameLetters = [](char a, char b) { return std::tolower(a) == std::tolower(b); };
    Check(std::ranges::equal(std::string("Space"), std::string("space"), sameLetters),
          "equal with a predicate");
    // The first five letters match under the predicate, so only the differing lengths, 5 and 6,
    // can make this false.
    Check(!std::ranges::equal(std::string("Space"), std::string("spaces"), sameLetters),
          "equal on ranges of two lengths");
}

void DecimalsFromChars() {
    struct Case {
        const char* text;
        bool ok;
        double value;
        size_t used;
    };
    // In `used`, the count of characters read, "7x" and "0x10" both give 1: parsing stops at the
    // x, as the default format takes no hex prefix. Leading spaces and a plus sign are refused
    // outright. "1e999" is well formed but too large for a double, so it fails with all 5
    // characters consumed.
    const Case cases[] = {
        {"2.5", true, 2.5, 3}, {"-0.25", true, -0.25, 5}, {"1e3", true, 1000, 3}, {"7x", true, 7, 1},
        {" 1", false, 0, 0},   {"+1", false, 0, 0},       {"", false, 0, 0},      {"abc", false, 0, 0},
        {"0x10", true, 0, 1},  {"1e999", false, 0, 5},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        // No case expects -1, so a call that reports success without storing a number is caught,
        // even where the right answer is 0.
        double value = -1;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool ok = error == std::errc();
        Check(ok == c.ok, "from_chars(\"" + text + "\") succeeds: " + (c.ok ? "yes" : "no"));
        if (ok) Check(value == c.value, "from_chars(\"" + text + "\") reads " + std::to_string(c.value));
        // An out-of-range number still has a defined stopping point, so it is checked too. For
        // text that is no number, `used` is not compared.
        if (ok || error == std::errc::result_out_of_range)
            Check(static_cast<size_t>(stop - text.data()) == c.used,
                  "from_chars(\"" + text + "\") stops right");
    }
    float f = 0;
    const std::string half = "0.5";
    Check(std::from_chars(half.data(), half.data() + half.size(), f).ec == std::errc() && f == 0.5f,
          "from_chars reads a float");
}

void PoolResource() {
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unordered_map<uint64_t, std::string> map{&pool};
    for (uint64_t round = 0; round < 3; ++round) {
        // Only the map's nodes and buckets come from the pool; the values are plain std::string
        // and use the ordinary allocator. Their lengths cycle through 0 to 39.
        for (uint64_t i = 0; i < 5000; ++i) map[i * 7919] = std::string(static_cast<size_t>(i % 40), 'x');
        bool same = map.size() == 5000;
        for (uint64_t i = 0; i < 5000 && same; ++i) same = map.at(i * 7919).size() == i % 40;
        Check(same, "a map on the pool keeps what was put in (round " + std::to_string(round) + ")");
        // Removes the even values of i, half of the 5000 entries. Together with clear() this hands
        // blocks back to the pool, which the next round can draw on again.
        for (uint64_t i = 0; i < 5000; i += 2) map.erase(i * 7919);
        Check(map.size() == 2500, "erasing from a map on the pool");
        map.clear();
    }
    // Blocks larger than the pool's classes and over-aligned ones come from the heap.
    void* big = pool.allocate(100000, 8);
    void* aligned = pool.allocate(64, 64);
    Check(reinterpret_cast<uintptr_t>(aligned) % 64 == 0, "an over-aligned block is aligned");
    // The size and alignment must repeat those given to allocate(), since the resource may rely on
    // them to tell where a block came from.
    pool.deallocate(big, 100000, 8);
    pool.deallocate(aligned, 64, 64);
}

// ---- the fetch client, one frame at a time -------------------------------------------

struct Expectation {
    std::string path;
    engine::HttpOutcome outcome;
    // Compared only when the expected outcome is Ok, as is the body; an empty body here means the
    // body is not checked.
    long status;
    std::string body;
    double timeout = 5;
    size_t cap = 1 << 20;
};

// State shared by the frame function and the request callbacks. It is reached through a global
// pointer and never deleted, because both still use it after main() has returned.
struct FetchRun {
    std::string base;
    std::string lostBase;
    std::unique_ptr<engine::FetchHttpClient> client;
    std::vector<Expectation> expected;
    std::vector<bool> answered;
    int cancelledCalls = 0;
    double started = 0;
};

FetchRun* run = nullptr;

// Seconds, from Emscripten's millisecond clock. The client and the 20 s limit of the run both use
// it.
double Now() {
    return emscripten_get_now() / 1000.0;
}

void StartFetches() {
    using engine::HttpOutcome;
    // A 404 is still outcome Ok, because an answer arrived. "/big" is capped at 1000 bytes and
    // "/slow" gets half a second, to provoke the two failures.
    run->expected = {
        {"/ok", HttpOutcome::Ok, 200, "hello"},
        {"/missing", HttpOutcome::Ok, 404, ""},
        {"/big", HttpOutcome::TooLarge, 0, "", 5, 1000},
        {"/slow", HttpOutcome::Timeout, 0, "", 0.5},
    };
    // Slots 0 to 3 belong to the table, 4 to the refused address and 5 to the cancelled request.
    // The redirect and the lost server append 6 and 7 below, so a new table row shifts them all
    // without further edits.
    run->answered.assign(run->expected.size() + 2, false);
    for (size_t i = 0; i < run->expected.size(); ++i) {
        engine::HttpRequest r;
        r.url = run->base + run->expected[i].path;
        r.timeoutSeconds = run->expected[i].timeout;
        r.maxBodyBytes = run->expected[i].cap;
        // Copied into the callback along with the index, since the callback may run after this
        // loop has ended.
        const Expectation e = run->expected[i];
        run->client->Send(r, [i, e](const engine::HttpResponse& a) {
            run->answered[i] = true;
            Check(a.outcome == e.outcome, e.path + ": outcome " + engine::HttpOutcomeName(a.outcome) +
                                              ", expected " + engine::HttpOutcomeName(e.outcome) + " (" +
                                              a.error + ")");
            if (e.outcome == engine::HttpOutcome::Ok) {
                Check(a.status == e.status, e.path + ": status " + std::to_string(a.status));
                if (!e.body.empty()) Check(a.body == e.body, e.path + ": body '" + a.body + "'");
            }
        });
    }
    // A redirect is not followed: Node shows its status, as libcurl does; a browser hides
    // it from the page (an opaque redirect), which the client reports as a network error.
    engine::HttpRequest redirect;
    redirect.url = run->base + "/redirect";
    const size_t redirectIndex = run->expected.size() + 2;
    run->answered.push_back(false);
    run->client->Send(redirect, [redirectIndex](const engine::HttpResponse& a) {
        run->answered[redirectIndex] = true;
        const bool shown = a.outcome == engine::HttpOutcome::Ok && a.status == 302 && a.body.empty();
        // The error must mention the redirect, so that an unrelated network failure does not pass
        // as a hidden one.
        const bool hidden =
            a.outcome == engine::HttpOutcome::NetworkError && a.error.find("redirect") != std::string::npos;
        Check(shown || hidden, std::string("/redirect is not followed: ") +
                                   engine::HttpOutcomeName(a.outcome) + " " + std::to_string(a.status) + " " +
                                   a.body);
    });
    // An address the client may not ask never reaches the network.
    engine::HttpRequest bad;
    bad.url = "http://example.org/config.json";
    const size_t badIndex = run->expected.size();
    run->client->Send(bad, [badIndex](const engine::HttpResponse& a) {
        run->answered[badIndex] = true;
        Check(a.outcome == engine::HttpOutcome::InvalidAddress, "plain http elsewhere is refused");
    });
    // A lost network (nothing answers at the address) is a network error, not a hang.
    engine::HttpRequest lost;
    lost.url = run->lostBase + "/ok";
    lost.timeoutSeconds = 10;
    // Taken before push_back, so it is the index of the slot about to be added.
    const size_t lostIndex = run->answered.size();
    run->answered.push_back(false);
    run->client->Send(lost, [lostIndex](const engine::HttpResponse& a) {
        run->answered[lostIndex] = true;
        Check(a.outcome == engine::HttpOutcome::NetworkError,
              std::string("a server that is gone: outcome ") + engine::HttpOutcomeName(a.outcome));
    });
    // A cancelled request never calls back.
    engine::HttpRequest cancelled;
    cancelled.url = run->base + "/slow";
    const engine::HttpRequestId id =
        run->client->Send(cancelled, [](const engine::HttpResponse&) { ++run->cancelledCalls; });
    run->client->Cancel(id);
    // No callback will set this slot, so it is marked by hand; otherwise the run would wait out
    // the full 20 s and fail.
    run->answered[badIndex + 1] = true;
}

// Runs once per frame until every slot is set or 20 s have passed, then makes the closing checks
// and ends the process. The flags are read after Poll(), so answers it delivers count in the same
// frame.
void FetchFrame() {
    run->client->Poll();
    const bool all = std::all_of(run->answered.begin(), run->answered.end(), [](bool b) { return b; });
    const bool late = Now() - run->started > 20;
    if (!all && !late) return;
    Check(all, "every request was answered within 20 s");
    Check(run->cancelledCalls == 0, "a cancelled request never calls back");
    Check(run->client->activeCount() == 0, "nothing is left running");
    std::printf("%d passed, %d failed\n", passed, failed);
    // main() has already returned and the main loop keeps the runtime alive, so the exit code has
    // to be given here.
    emscripten_force_exit(failed == 0 ? 0 : 1);
}

}  // namespace

// The library checks run at once and need no server. The fetch checks need both ports and finish
// later, in FetchFrame; exit code 2 marks missing arguments.
int main(int argc, char** argv) {
    RangesAlgorithms();
    DecimalsFromChars();
    PoolResource();
    if (argc < 3) {
        std::printf(
            "usage: web_platform_test PORT CLOSED_PORT (the local server's, one nothing listens on)\n");
        return 2;
    }
    run = new FetchRun;
    run->base = std::string("http://127.0.0.1:") + argv[1];
    run->lostBase = std::string("http://127.0.0.1:") + argv[2];
    run->client = std::make_unique<engine::FetchHttpClient>(Now);
    run->started = Now();
    StartFetches();
    // At 30 calls a second Emscripten uses timers; a rate of 0 would ask for
    // requestAnimationFrame, which Node lacks. The last 0 lets this call return instead of
    // simulating an endless loop.
    emscripten_set_main_loop(FetchFrame, 30, 0);
    return 0;
}
