// The real executable under the window managers of the common desktops: where its windows are, and which is in front.
#include "support/characters.h"
#include "support/desktop_player.h"
#include "ui/qt/look.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace support;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

struct Desk {
    WindowManager manager;
    std::string size;
    Scaling scaling{};
};

void PrintTo(const Desk& desk, std::ostream* out) {
    *out << nameOf(desk.manager) << " on " << desk.size << " at " << desk.scaling.factor * 100 << " %";
}

std::string describe(const QRect& place) {
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" +
           std::to_string(place.height());
}

bool installed(WindowManager manager) {
    constexpr std::array commands{"openbox", "xfwm4", "mutter", "kwin_x11", "icewm", "fluxbox"};
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');)
        if (std::filesystem::exists(std::filesystem::path(folder) / commands.at(static_cast<std::size_t>(manager))))
            return true;
    return false;
}

class Desktops : public testing::TestWithParam<Desk> {
protected:
    void SetUp() override {
        if (!installed(GetParam().manager))
            GTEST_SKIP() << nameOf(GetParam().manager) << " is not installed";
        screen.emplace(GetParam().size, GetParam().manager);
        player.emplace(*screen, ORVANTA_EXECUTABLE, GetParam().scaling);
    }

    Placement seen(ui::WindowId id) const { return screen->placement(screen->windows().at(std::string(id))); }

    /// In the screen's pixels, as Qt rounds.
    int onScreen(int pixels) const { return qRound(pixels * GetParam().scaling.factor); }
    QRect onScreen(const QRect& pixels) const {
        return {onScreen(pixels.left()), onScreen(pixels.top()), onScreen(pixels.width()), onScreen(pixels.height())};
    }
    /// A window that is moved or cut short stands at a whole number of the program's pixels, so within one of the
    /// screen's pixels of the edge that it keeps to.
    int rounding() const { return GetParam().scaling.factor == 1 ? 0 : 1; }
    /// At a scale such as 150 %, Qt lets the window manager size a window in steps of two of the screen's pixels only,
    /// so one that would be an odd number of them is one less.
    int stepping() const {
        const double factor = GetParam().scaling.factor;
        return factor == std::floor(factor) ? 0 : 1;
    }
    void expectSize(int real, int design, const std::string& context) const {
        EXPECT_THAT(real, AllOf(Ge(design - stepping()), Le(design))) << context;
    }

    /// Where a window with a border belongs: at its design, moved down only as far as the panels or the bar's real
    /// lower edge require, and cut off at the bottom of the screen less its panels.
    void expectAtItsPlace(ui::WindowId id) {
        const Placement real = seen(id);
        const QRect design = onScreen(ui::qt::toPixels(player->desktop().window(id).design().place));
        const QRect area = screen->workArea();
        int highest = area.top() + real.frame.top();
        if (!player->desktop().window(id).design().below.empty())
            highest = std::max(highest, seen("Form12").outer().bottom() + 1 + real.frame.top());
        const std::string context = std::string(id) + " at " + describe(real.inner) + " with a frame of " +
                                    std::to_string(real.frame.top()) + " above";

        EXPECT_EQ(real.inner.left(), area.left() + design.left()) << context;
        expectSize(real.inner.width(), design.width(), context);
        if (design.top() >= highest)
            EXPECT_EQ(real.inner.top(), design.top()) << context;
        else
            EXPECT_THAT(real.inner.top(), AllOf(Ge(highest), Le(highest + rounding()))) << context;
        const int lowest = area.bottom() - real.frame.bottom();
        if (real.inner.top() + design.height() - 1 <= lowest)
            expectSize(real.inner.height(), design.height(), context);
        else
            EXPECT_THAT(real.inner.bottom(), AllOf(Ge(lowest - rounding()), Le(lowest))) << context;
    }

    /// No window that stands in front of the bar hides any of it.
    void expectTheBarInSight() const {
        const auto roles = screen->windows();
        const std::vector<xcb_window_t> stacking = screen->stacking();
        const auto bar = std::ranges::find(stacking, roles.at("Form12"));
        ASSERT_NE(bar, stacking.end());
        const QRect barArea = seen("Form12").outer();
        for (auto above = std::next(bar); above != stacking.end(); ++above) {
            const auto role = std::ranges::find(roles, *above, [](const auto& entry) { return entry.second; });
            ASSERT_NE(role, roles.end());
            EXPECT_FALSE(screen->placement(*above).outer().intersects(barArea)) << role->first << " covers the bar";
        }
    }

    /// The order of these windows from the bottom up.
    std::vector<std::string> stackingOf(std::initializer_list<std::string> ids) const {
        const auto roles = screen->windows();
        const std::vector<xcb_window_t> stacking = screen->stacking();
        std::vector<std::string> order(ids);
        std::ranges::sort(order, {}, [&](const std::string& id) {
            return std::ranges::find(stacking, roles.at(id)) - stacking.begin();
        });
        return order;
    }

    /// Ticks the open boxes of the array one after another until the notice comes.
    void tickUntil(ui::WindowId notice, std::string_view array) {
        for (const char box : player->openBoxes(array))
            if (!player->sees(notice))
                player->tick(array, {&box, 1});
        ASSERT_TRUE(player->sees(notice)) << array;
    }

    std::optional<VirtualScreen> screen;
    std::optional<DesktopPlayer> player;
};

TEST_P(Desktops, EveryWindowKeepsItsPlaceTheBarStaysInSightAndNoticesInFront) {
    const QRect whole = screen->placement(screen->windows().at("Form21")).inner;
    EXPECT_EQ(whole.size(), QSize(onScreen(1027), onScreen(768)));
    const std::string& size = GetParam().size;
    const QPoint centre(std::stoi(size) / 2, std::stoi(size.substr(size.find('x') + 1)) / 2);
    EXPECT_LE((whole.center() - centre).manhattanLength(), onScreen(2)) << "the splash is centred on the screen";

    openProfile(*player);
    reachFirstAgeSkills(*player);
    for (const ui::WindowId skills : {"Form5", "Form6", "Form7", "Form8", "Form9", "Form10", "Form11"})
        expectAtItsPlace(skills);
    const Placement bar = seen("Form12");
    EXPECT_EQ(bar.inner.left(), onScreen(4));
    if (const int highest = screen->workArea().top() + bar.frame.top(); highest > onScreen(21))
        EXPECT_THAT(bar.inner.top(), AllOf(Ge(highest), Le(highest + rounding())));
    else
        EXPECT_EQ(bar.inner.top(), onScreen(21));
    expectSize(bar.inner.width(), onScreen(1016), "Form12");
    expectTheBarInSight();

    // Maximised, or back, the bar moves no other window.
    std::map<std::string, QRect> before;
    for (const auto& [role, window] : screen->windows())
        before[role] = screen->placement(window).inner;
    for (const bool maximised : {true, false}) {
        screen->maximise(screen->windows().at("Form12"), maximised);
        player->wait(0ms);
        for (const auto& [role, window] : screen->windows()) {
            if (role != "Form12") {
                EXPECT_EQ(screen->placement(window).inner, before.at(role)) << role;
            }
        }
        EXPECT_EQ(screen->windows().size(), before.size());
    }
    EXPECT_EQ(seen("Form12").inner, before.at("Form12"));

    player->click("Form12.Command3");
    expectAtItsPlace("Form17");
    expectTheBarInSight();
    player->close("Form17");

    spendFirstAgePoints(*player, [&](ui::WindowId notice) {
        if (notice == "Form13") {
            expectAtItsPlace("Form13");
            expectTheBarInSight();
        }
    });
    expectAtItsPlace("Form26");
    expectTheBarInSight();

    player->click("Form12.Command4");
    EXPECT_EQ(seen("Form18").inner, onScreen(QRect(0, 0, 1024, 768)));
    tickUntil("Form19", "Form18.Check2");
    player->click("Form18");
    EXPECT_THAT(stackingOf({"Form19", "Form18"}), ElementsAre("Form18", "Form19")) << "after a click on Form18";
    player->click("Form19");

    // A notice of Form18 that is still open when Form24 opens goes on in front of both.
    tickUntil("Form20", "Form18.Check5");
    player->click("Form18.Command2");
    for (const char* clicked : {"Form18", "Form24"}) {
        player->click(clicked);
        EXPECT_THAT(stackingOf({"Form20", "Form24", "Form18"}), ElementsAre("Form18", "Form24", "Form20"))
            << "after a click on " << clicked;
    }
    player->click("Form20");
    player->click("Form24.Command3");
    player->click("Form18.Command1");

    player->click("Form26.Command1");
    expectAtItsPlace("Form27");
    expectTheBarInSight();
    player->type("Form27.Text1", "1000");
    player->click("Form27.Command1");
    player->click("Form5.Label7");
    expectAtItsPlace("Form28");
    expectTheBarInSight();
}

std::string nameOf(const testing::TestParamInfo<Desk>& info) {
    const Desk& desk = info.param;
    std::string name = support::nameOf(desk.manager) + "_" + desk.size;
    if (desk.scaling.factor != 1)
        name +=
            "_at" + std::to_string(qRound(desk.scaling.factor * 100)) + (desk.scaling.perScreen ? "_ofTheScreen" : "");
    return name;
}

std::vector<Desk> commonDesks() {
    std::vector<Desk> desks;
    for (const WindowManager manager : {WindowManager::Openbox, WindowManager::Xfwm4, WindowManager::Mutter,
                                        WindowManager::KWin, WindowManager::IceWM, WindowManager::Fluxbox})
        for (const char* size : {"1366x768", "1024x768"})
            desks.push_back({manager, size});
    return desks;
}

INSTANTIATE_TEST_SUITE_P(All, Desktops, testing::ValuesIn(commonDesks()), nameOf);

// Set for the whole program, or for each screen as a desktop does that scales one.
INSTANTIATE_TEST_SUITE_P(Scaled, Desktops,
                         testing::Values(Desk{WindowManager::Openbox, "2732x1536", {2}},
                                         Desk{WindowManager::Xfwm4, "2732x1536", {2, true}},
                                         Desk{WindowManager::Mutter, "2732x1536", {2, true}},
                                         Desk{WindowManager::Openbox, "2048x1152", {1.5}},
                                         Desk{WindowManager::Fluxbox, "2732x1536", {2}},
                                         Desk{WindowManager::Fluxbox, "2048x1152", {1.5, true}}),
                         nameOf);

} // namespace
