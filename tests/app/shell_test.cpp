/*
 * Drives what surrounds the making of a character: the timed splash, the main menu, the notices
 * and the way out. The splash test starts a player of its own, because the fixture behind the
 * other tests has already opened the profile window. Outcomes are read mainly from which windows
 * are left shown and, for the exit, from whether the platform has quit.
 */
#include "game_test.h"

namespace {

TEST(Splash, TheEmblemsGatherAndTheMapOpensAfterEightSeconds) {
    HeadlessPlayer player;
    const auto visibleControls = [&] {
        return std::ranges::count_if(player.desktop().window("Form21").controls(), &ui::Control::usable);
    };
    // Two captions from the second tick to the thirteenth, and one more emblem at each of the third to the fourteenth.
    for (const int expected : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 12, 12, 12, 12, 0, 0}) {
        // At the thirteenth tick two captions and eleven emblems make 13. At the fourteenth the
        // captions are gone and the twelfth emblem has come, which makes 12.
        player.wait(400ms);
        EXPECT_EQ(visibleControls(), expected);
    }
    // Nineteen ticks of 400 ms end at 7600 ms, so these two waits look at 7999 ms and at exactly
    // 8000 ms.
    player.wait(399ms);
    EXPECT_THAT(player.shownWindows(), ElementsAre("Form21"));
    player.wait(1ms);
    EXPECT_THAT(player.shownWindows(), ElementsAre("Form1"));
    EXPECT_FALSE(player.platform.hasQuit);
}

using Shell = Game;

TEST_F(Shell, TheMenuOpensEachWindowOnceAndBringsItForward) {
    // The race must survive the click on NuovoPersonaggio, which may not empty a profile window
    // that is already open.
    pick("Form3.Combo1", "Nano");
    for (const char* entry : {"Storia", "Riconoscimenti", "Ilgrandeuomo", "Storia", "NuovoPersonaggio"})
        click(std::string("Form1.") + entry);
    EXPECT_THAT(shownWindows(), ElementsAre("Form1", "Form2", "Form29", "Form22", "Form3"));
    EXPECT_EQ(text("Form3.Combo1"), "Nano");
}

TEST_F(Shell, EachNoticeClosesByItsOwnClicksAndByNoOthers) {
    const std::map<ui::WindowId, std::vector<std::string>> closing{
        {"Form2", {"Form2", "Form2.Label1", "Form2.Label2", "Form2.Label3"}},
        {"Form13", {"Form13"}},
        {"Form14", {"Form14", "Form14.Label3", "Form14.Label5", "Form14.Label7", "Form14.Label9"}},
        {"Form19", {"Form19", "Form19.Label1", "Form19.Label2"}},
        {"Form20", {"Form20", "Form20.Label1", "Form20.Label2"}},
        {"Form22", {"Form22.Label1"}},
        {"Form25", {"Form25", "Form25.Label1", "Form25.Label2"}},
        {"Form29", {"Form29"}},
    };
    for (const auto& [id, expected] : closing) {
        ui::Window& notice = desktop().window(id);
        std::vector<std::string> targets{std::string(id)};
        std::ranges::transform(notice.controls(), std::back_inserter(targets), [](auto* c) { return pathOf(*c); });
        // The notice is shown again before each click, since the click before may have closed it.
        // Targets that leave it open are erased, so both a missing and a surplus closing click
        // fail the comparison.
        std::erase_if(targets, [&](const std::string& target) {
            notice.show();
            click(target);
            return notice.shown();
        });
        EXPECT_THAT(targets, testing::UnorderedElementsAreArray(expected));
    }
}

TEST_F(Shell, TheExitAsksFirstAndSparesOnlyTheTribute) {
    reachSkills(*this);
    click("Form1.Ilgrandeuomo");
    const auto before = shownWindows();
    click("Form12.Command2");
    click("Form16.Command2");
    EXPECT_EQ(shownWindows(), before);

    click("Form12.Command2");
    click("Form16.Command1");
    EXPECT_THAT(shownWindows(), ElementsAre("Form29", "Form15"));
    EXPECT_EQ(text("Form15.Label2"), "");
    click("Form15");
    // The tribute is still shown, and the program ends only with the last shown window.
    EXPECT_FALSE(platform.hasQuit);
    click("Form29");
    EXPECT_TRUE(platform.hasQuit);
}

TEST_F(Shell, HiddenWindowsDoNotKeepTheProgramAlive) {
    reachSkills(*this);
    for (const ui::WindowId window : shownWindows()) {
        EXPECT_FALSE(platform.hasQuit);
        close(window);
    }
    EXPECT_TRUE(platform.hasQuit);
}

} // namespace
