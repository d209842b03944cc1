// What the benchmark measures, all of it in real windows on a screen of its own.
#pragma once

#include "support/virtual_screen.h"
#include "ui/qt/qt_platform.h"

#include <benchmark/benchmark.h>

namespace bench {

struct Stage {
    support::VirtualScreen screen;
    ui::qt::QtPlatform platform;
};

// The time from an act to its result on the screen.
void startToSplash(benchmark::State& state, Stage& stage);
void continuaToEightWindows(benchmark::State& state, Stage& stage);
void tickToPainted(benchmark::State& state, Stage& stage);
void magiaToItsWindow(benchmark::State& state, Stage& stage);
void creaToSheet(benchmark::State& state, Stage& stage);

// What the program takes of the machine.
void memoryAndIdleLoad(benchmark::State& state, Stage& stage);
void growthOver200Characters(benchmark::State& state, Stage& stage);

} // namespace bench
