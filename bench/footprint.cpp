/*
 * Measures what the program takes from the machine rather than how fast it answers. One measure
 * drives the executable as a separate process, leaves a finished character open and reads that
 * process's processor time and resident memory. The other drives windows inside the benchmark's
 * own process and reads how much that process grows over 200 characters made and deleted. Both
 * take memory from /proc, so they need Linux, and both do their preparation before the benchmark
 * loop so that it stays out of the figures.
 */
#include "measures.h"
#include "support/characters.h"
#include "support/desktop_player.h"
#include "support/scratch_folder.h"
#include "support/widget_player.h"

#include <thread>
#include <unistd.h>

namespace bench {

namespace {

using namespace std::chrono_literals;
using namespace support;

// The second number in statm is the resident size in pages; the first is read only to get past it.
// With pages of 4096 bytes, 2560 resident pages give 10.49, since the result is in decimal
// megabytes. If the file cannot be read, both numbers stay 0 and so does the result.
double residentMegabytes(pid_t process) {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

} // namespace

void memoryAndIdleLoad(benchmark::State& state, Stage& stage) {
    constexpr std::chrono::duration<double> idleTime = 10s;
    const ScratchFolder folder;
    DesktopPlayer player(stage.screen, ORVANTA_EXECUTABLE);
    openProfile(player);
    firstAgeCharacter.play(player);
    writeSheet(player, folder / "scheda.doc", firstAgeCharacter.name);
    player.click("Form12.Command4");
    player.click("Form18.Command2");

    const ChildProcess& program = player.process();
    // Taken after the last click, so that starting up and making the character do not count as
    // idle load.
    const auto before = program.processorTime();
    for ([[maybe_unused]] auto iteration : state)
        std::this_thread::sleep_for(idleTime);
    // Half a second of processor time over the 10 s gives 5. Dividing by a single idleTime is
    // right only while the measure is registered with one iteration.
    state.counters["idlePercent"] = 100 * (program.processorTime() - before) / idleTime;
    state.counters["residentMB"] = residentMegabytes(program.id());
}

void growthOver200Characters(benchmark::State& state, Stage& stage) {
    const ScratchFolder folder;
    WidgetPlayer player(stage.platform);
    openProfile(player);
    const auto makeAndDelete = [&] {
        firstAgeCharacter.play(player);
        writeSheet(player, folder / "scheda.doc", firstAgeCharacter.name);
        player.click("Form12.Command5");
        player.wait(20ms);
    };

    makeAndDelete(); // The first fills the caches of fonts and pictures.
    const double before = residentMegabytes(getpid());
    for ([[maybe_unused]] auto iteration : state)
        for (int character = 0; character < 200; ++character)
            makeAndDelete();
    // The difference covers all 200 characters together, not one; it can be negative if memory
    // went back to the system.
    state.counters["growthMB"] = residentMegabytes(getpid()) - before;
}

} // namespace bench
