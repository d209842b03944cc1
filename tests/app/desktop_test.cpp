// The real executable under the window managers of the common desktops: where its windows are, and which is in front.
#include "support/characters.h"
#include "support/desktop_player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Desk = std::tuple<WindowManager, std::string>;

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
        if (!installed(std::get<0>(GetParam())))
            GTEST_SKIP() << nameOf(std::get<0>(GetParam())) << " is not installed";
        screen.emplace(std::get<1>(GetParam()), std::get<0>(GetParam()));
        player.emplace(*screen, ORVANTA_EXECUTABLE);
    }

    Placement seen(ui::WindowId id) const { return screen->placement(screen->windows().at(std::string(id))); }

    /// Where a window with a border belongs: at its design, moved down only as far as the panels or the bar's real
    /// lower edge require, and cut off at the bottom of the screen less its panels.
    void expectAtItsPlace(ui::WindowId id) {
        const Placement real = seen(id);
        const ui::Rect& design = player->desktop().window(id).design().place;
        constexpr int twips = 15;
        const QRect area = screen->workArea();
        int highest = area.top() + real.frame.top();
        if (!player->desktop().window(id).design().below.empty())
            highest = std::max(highest, seen("Form12").outer().bottom() + 1 + real.frame.top());
        QRect expected(area.left() + design.left / twips, std::max(design.top / twips, highest), design.width / twips,
                       design.height / twips);
        expected.setBottom(std::min(expected.bottom(), area.bottom() - real.frame.bottom()));
        EXPECT_EQ(real.inner, expected) << id << " with a frame of " << real.frame.top() << " above";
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
    EXPECT_EQ(whole.size(), QSize(1027, 768));
    const QPoint centre(std::stoi(std::get<1>(GetParam())) / 2, 384);
    EXPECT_LE((whole.center() - centre).manhattanLength(), 2) << "the splash is centred on the screen";

    openProfile(*player);
    reachFirstAgeSkills(*player);
    for (const ui::WindowId skills : {"Form5", "Form6", "Form7", "Form8", "Form9", "Form10", "Form11"})
        expectAtItsPlace(skills);
    const Placement bar = seen("Form12");
    EXPECT_EQ(bar.inner.topLeft(), QPoint(4, std::max(21, screen->workArea().top() + bar.frame.top())));
    EXPECT_EQ(bar.inner.width(), 1016);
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
    EXPECT_EQ(seen("Form18").inner, QRect(0, 0, 1024, 768));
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

INSTANTIATE_TEST_SUITE_P(All, Desktops,
                         testing::Combine(testing::Values(WindowManager::Openbox, WindowManager::Xfwm4,
                                                          WindowManager::Mutter, WindowManager::KWin,
                                                          WindowManager::IceWM, WindowManager::Fluxbox),
                                          testing::Values("1366x768", "1024x768")),
                         [](const testing::TestParamInfo<Desk>& info) {
                             return nameOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

} // namespace
