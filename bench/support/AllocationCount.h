#pragma once
// Heap allocations counted for benchmarks: including this header (in one file of a
// benchmark program) replaces the global operator new, and AllocationCount reports the
// allocations made while it was alive, per iteration, as the "allocs" counter.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline size_t allocations = 0;
}  // namespace bench

// GCC cannot tell that these replace the global operators as a pair, and warns about
// malloc meeting delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    ++bench::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace bench {

class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state) : state_(state), start_(allocations) {}
    ~AllocationCount() {
        state_.counters["allocs"] =
            static_cast<double>(allocations - start_) / static_cast<double>(state_.iterations());
    }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

private:
    benchmark::State& state_;
    size_t start_;
};

}  // namespace bench
