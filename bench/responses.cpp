/*
 * Times how long an act takes to show its result. The first measure starts the executable and
 * waits for its splash on the virtual screen; the others bring an in-process program to the right
 * state, then time one click. For those, a PaintWatch set up before the click notes which windows
 * get painted, and the clock stops when none of the expected ones is left. Preparation and
 * clearing up stay outside the timed act.
 */
#include "measures.h"
#include "support/characters.h"
#include "support/scratch_folder.h"
#include "support/widget_player.h"
#include "support/widgets.h"

#include <QApplication>
#include <QPixmapCache>

#include <set>

namespace bench {

namespace {

using namespace std::chrono_literals;
using namespace support;

// Reports the act's duration in seconds through SetIterationTime, which counts only for benchmarks
// registered with UseManualTime.
void time(benchmark::State& state, const std::function<void()>& act) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        act();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Sees the events of the whole application while it lives; Qt drops the filter when the object is
// destroyed.
class PaintWatch : QObject {
public:
    // The names are the object names of top-level windows. Painting counts from here on, so the
    // watch has to exist before the act that causes it.
    explicit PaintWatch(std::set<std::string> windows) : unpainted_(std::move(windows)) {
        qApp->installEventFilter(this);
    }

    /// Returns once something has been painted in each of the windows, and the X server has got it all.
    void finish() const {
        // The set shrinks through eventFilter, which runs inside processEvents. Each name must
        // belong to a window that does get painted, or the wait does not end. An empty set skips
        // the loop.
        while (!unpainted_.empty())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QGuiApplication::sync();
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A paint event goes to a single widget, often a control, so its top-level window is
        // looked up for the name. Erasing a name that is absent or already gone does nothing.
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            unpainted_.erase(static_cast<QWidget*>(watched)->window()->objectName().toStdString());
        // False lets the event go on to its receiver; true would keep the widget from painting.
        return false;
    }

    std::set<std::string> unpainted_;
};

/// As for the first character of a run, no picture has been decoded yet.
void timeClick(benchmark::State& state, Player& player, std::string_view control, std::set<std::string> windows) {
    // Lets the events of the preparation run out first, so that late paints are not taken for the
    // result of the click.
    player.wait(200ms);
    QPixmapCache::clear();
    const PaintWatch watch(std::move(windows));
    time(state, [&] {
        player.click(control);
        watch.finish();
    });
}

} // namespace

void startToSplash(benchmark::State& state, Stage& stage) {
    std::optional<ChildProcess> program;
    time(state, [&] {
        program.emplace(std::vector<std::string>{ORVANTA_EXECUTABLE});
        await("the splash", [&] { return stage.screen.painted(stage.screen.windows()["Form21"]); });
    });
    // The program and its windows have to be gone before the next repetition, which would
    // otherwise find the old Form21 already painted and stop the clock too early.
    program.reset();
    await("the splash to go", [&] { return stage.screen.windows().empty(); });
}

void continuaToEightWindows(benchmark::State& state, Stage& stage) {
    WidgetPlayer player(stage.platform);
    openProfile(player);
    reachContinua(player);
    // The click counts as answered only when all eight windows have been painted, in whatever
    // order that happens.
    timeClick(state, player, "Form4.Command3",
              {"Form5", "Form6", "Form7", "Form8", "Form9", "Form10", "Form11", "Form12"});
}

void tickToPainted(benchmark::State& state, Stage& stage) {
    WidgetPlayer player(stage.platform);
    openProfile(player);
    reachSkills(player);
    timeClick(state, player, "Form6.ChkCorsa(0)", {"Form6", "Form12"});
}

void magiaToItsWindow(benchmark::State& state, Stage& stage) {
    WidgetPlayer player(stage.platform);
    openProfile(player);
    reachSkills(player, {.age = Age::Second});
    timeClick(state, player, "Form12.Command4", {"Form18"});
}

void creaToSheet(benchmark::State& state, Stage& stage) {
    const ScratchFolder folder;
    WidgetPlayer player(stage.platform);
    openProfile(player);
    reachSkills(player);
    player.click("Form12.Command3");
    player.type("Form17.Text1", folder / "scheda.doc");
    // No window is expected to be painted, so finish only synchronises with the X server and the
    // time is that of the click.
    timeClick(state, player, "Form17.Command1", {});
    // A quick click that wrote nothing would look like a good result, so anything but exactly one
    // entry in the folder marks the run as failed.
    if (folder.entryCount() != 1)
        state.SkipWithError("no sheet was written");
}

} // namespace bench
