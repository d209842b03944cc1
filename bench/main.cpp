/*
 * Registers the benchmarks and runs them one after another on one shared Stage. Five measure a
 * response time and are repeated for statistics; the two on memory and load run once, as they are
 * long and yield counters instead. Registration only stores the functions, so nothing is measured
 * until RunSpecifiedBenchmarks.
 */
#include "measures.h"
#include "support/widgets.h"

int main(int count, char** words) {
    benchmark::Initialize(&count, words);
    support::useItalianNumbers();
    // The registered benchmarks hold a reference to this object, so it has to live until they have
    // all run.
    bench::Stage stage;

    // One iteration each, because a measure prepares its windows once, before its loop, and the
    // act it times cannot be repeated from the state it leaves.
    const auto add = [&](const char* name, auto* measure) {
        return benchmark::RegisterBenchmark(name, measure, std::ref(stage))->Iterations(1);
    };
    // Manual time makes the library report what the measure passes to SetIterationTime, without
    // the preparation. Each of the 15 repetitions calls the measure afresh, and only the
    // aggregates, such as mean and median, are printed.
    const auto addTimed = [&](const char* name, auto* measure) {
        add(name, measure)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(15)->DisplayAggregatesOnly();
    };
    addTimed("startToSplash", bench::startToSplash);
    addTimed("continuaToEightWindows", bench::continuaToEightWindows);
    addTimed("tickToPainted", bench::tickToPainted);
    addTimed("magiaToItsWindow", bench::magiaToItsWindow);
    addTimed("creaToSheet", bench::creaToSheet);
    add("memoryAndIdleLoad", bench::memoryAndIdleLoad)->Unit(benchmark::kSecond);
    add("growthOver200Characters", bench::growthOver200Characters)->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
}
