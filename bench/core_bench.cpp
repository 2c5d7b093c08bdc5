// Cost of the core operations behind the main window, with the heap
// allocations each call makes, counted by a replaced global operator new.

#include "filled_catalogue.h"
#include "lookup/lookup.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Both totals grow from program start and are not reset, so a measurement is the difference of two
// readings. They are atomic because allocations may come from several threads; relaxed order is
// enough, as no other data is passed between threads through them.
std::atomic<long> allocations{0};
std::atomic<long> allocatedBytes{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte but still adds 0 to the byte total.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Each delete form must pair with malloc above, hence free, which accepts null. Frees are not
// counted: the figures are memory requested, not memory still held.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Runs body once per iteration and reports allocations and bytes per call.
template <typename Body>
void MeasureCalls(benchmark::State& state, Body body) {
    const long callsBefore = allocations.load();
    const long bytesBefore = allocatedBytes.load();
    for (auto _ : state) body();
    // kAvgIterations divides by the iteration count: 3000 allocations over 1000 iterations show as
    // 3.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations.load() - callsBefore), benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(allocatedBytes.load() - bytesBefore),
                                                 benchmark::Counter::kAvgIterations);
}

void ListBrandUnits(benchmark::State& state, const char* brand) {
    // Fetched before the measurement starts, so filling the catalogue is not counted.
    const tessivar::Catalogue& catalogue = tessivar::FilledCatalogue();
    // The qualified name is needed, as the plain one would find this benchmark function.
    // DoNotOptimize keeps the unused result from being optimised away.
    MeasureCalls(state, [&] { benchmark::DoNotOptimize(tessivar::ListBrandUnits(catalogue, brand)); });
}

void ComposeLookupResult(benchmark::State& state, const char* brand, std::string unit) {
    const tessivar::Catalogue& catalogue = tessivar::FilledCatalogue();
    MeasureCalls(state, [&] { benchmark::DoNotOptimize(tessivar::ComposeLookupResult(catalogue, brand, unit)); });
}

BENCHMARK_CAPTURE(ListBrandUnits, nokia, "NOKIA");
BENCHMARK_CAPTURE(ListBrandUnits, sagem, "SAGEM");
BENCHMARK_CAPTURE(ComposeLookupResult, first_cell_hit, "NOKIA", "1600");
BENCHMARK_CAPTURE(ComposeLookupResult, last_group_hit, "NOKIA", "5210");
BENCHMARK_CAPTURE(ComposeLookupResult, full_miss, "NOKIA", "K750");
BENCHMARK_CAPTURE(ComposeLookupResult, ten_thousand_characters, "NOKIA", std::string(10'000, 'X'));

}  // namespace

// Stands outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
