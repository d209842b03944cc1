/*
 * Drives the magic window, Form18, and its high levels, Form24, by clicks and typed text, and
 * checks the item catalogue directly. Tests on the fixture begin with a character of the Second
 * Age at the skill windows. They type skill values, which set the budget and open the boxes, then
 * open the window, tick, and read back which ticks stood and whether a notice came.
 */
#include "game_test.h"
#include "magic/catalogue.h"

#include <set>

namespace {

constexpr const char* runeSkill = "Form8.Text17";

struct Magic : Game {
    Magic() { reachSkills(*this, {.age = Age::Second}); }

    void openMagic() { click("Form12.Command4"); }

    /// Whether a notice has come up since this was last asked.
    bool warned(ui::WindowId notice = "Form20") {
        const bool shown = sees(notice);
        if (shown)
            click(notice);
        return shown;
    }

    /// Finds what is left of the rune points by trying to spend them, and leaves the ticks as they were.
    int runePointsLeft() {
        // A notice still up from an earlier step would end the loop before its first click and
        // give 0.
        warned();
        int spent = 0;
        // Each Check5 box costs one point, and the notice comes when the budget is reached. With 3
        // points left, the third click brings it and three ticks remain. With none left, the first
        // click overdraws, which clears the level and gives 0. Check5 has to start empty, and the
        // count stops at 7.
        for (; spent < 7 && !warned(); ++spent)
            click(ui::indexed("Form18.Check5", spent));
        const std::string tried = ticks("Form18.Check5");
        tick("Form18.Check5", tried);
        warned();
        return static_cast<int>(tried.size());
    }
};

TEST(Catalogue, EveryItemHasANameAndAnEffectOfItsOwn) {
    std::set<std::string_view> names;
    std::set<std::string_view> effects;
    for (const magic::Colonna& column : magic::CatalogoMagia()) {
        for (const magic::VoceMagica& item : column.voci) {
            names.insert(item.nome);
            effects.insert(item.effetto);
        }
    }
    // A set drops duplicates, so a repeated text leaves its count short.
    EXPECT_EQ(names.size(), 142);
    EXPECT_EQ(effects.size(), 142);
}

TEST_F(Magic, TheSkillsOpenTheColumnsAndOnlyPlainDigitsLockLevels) {
    type("Form9.Text14", "");
    type("Form7.Text17", "3");
    type(runeSkill, "5");
    // With its leading zero this is not taken as a plain digit and locks no level, while the 5
    // above closes level VI.
    type("Form8.Text18", "02");
    openMagic();
    EXPECT_EQ(openBoxes("Form18.Check1") + openBoxes("Form18.Check2"), "");
    EXPECT_EQ(openBoxes("Form18.Check3"), "01234");
    EXPECT_EQ(openBoxes("Form18.Check10"), "0123") << "level V";
    EXPECT_EQ(openBoxes("Form18.Check9"), "") << "level VI";
    EXPECT_TRUE(usable("Form18.Check12(13)"));
    tick("Form18.Check16", "0");
    EXPECT_EQ(ticks("Form18.Check16"), "") << "open, but without points";
}

TEST_F(Magic, TheStandardGameHasNoHighLevelsAndTwoSpellsFewer) {
    startOver();
    reachSkills(*this);
    type("Form8.Text18", "10");
    openMagic();
    EXPECT_TRUE(usable("Form18.Check12(12)"));
    for (const char* hidden : {"Form18.Command2", "Form18.Check12(13)", "Form18.Check13(12)", "Form18.Label200"})
        EXPECT_FALSE(usable(hidden)) << hidden;
}

TEST_F(Magic, OfTooManyGiftsTheUppermostStay) {
    type("Form7.Text17", "2");
    openMagic();
    tick("Form18.Check3", "12");
    EXPECT_FALSE(warned("Form19"));
    // The limit is 2. Box 4 comes third and is itself dropped; box 0 then pushes out box 2, though
    // that was ticked earlier.
    for (const auto& [box, left] : {std::pair{"4", "12"}, {"0", "01"}}) {
        tick("Form18.Check3", box);
        EXPECT_TRUE(warned("Form19"));
        EXPECT_EQ(ticks("Form18.Check3"), left);
    }
}

TEST_F(Magic, ReachingTheBudgetWarnsAndOverdrawingItClearsTheLevel) {
    type(runeSkill, "5");
    openMagic();
    // Each Check6 box costs 2, so 4 of the 5 points go here. Check5 box 0 spends the fifth and
    // stays; box 1 would make 6, which empties Check5 alone.
    tick("Form18.Check6", "08");
    EXPECT_FALSE(warned());
    tick("Form18.Check5", "0");
    EXPECT_TRUE(warned());
    EXPECT_EQ(ticks("Form18.Check5"), "0");
    tick("Form18.Check5", "1");
    EXPECT_TRUE(warned());
    EXPECT_EQ(ticks("Form18.Check5"), "");
    EXPECT_EQ(ticks("Form18.Check6"), "08");
}

TEST_F(Magic, MemorizzaKeepsTheWindowAsItIsAndCancellaStartsItAfresh) {
    type(runeSkill, "5");
    openMagic();
    tick("Form18.Check6", "0");
    click("Form18.Command1");
    type(runeSkill, "6");
    openMagic();
    // 5 - 2 = 3: the budget of the first opening still holds, not the 6 typed since.
    EXPECT_EQ(runePointsLeft(), 3);
    click("Form18.Command3");
    openMagic();
    EXPECT_EQ(ticks("Form18.Check6"), "");
    EXPECT_EQ(runePointsLeft(), 6);
}

TEST_F(Magic, WithExperienceOnlyTheChangeIsChargedAndTheRestIsCarriedOver) {
    type(runeSkill, "4");
    openMagic();
    tick("Form18.Check6", "01");
    click("Form18.Command1");

    storeExperience(*this, "5000");
    type(runeSkill, "5");
    type("Form7.Text17", "1");
    click("Form8.Label1");
    openMagic();
    EXPECT_EQ(openBoxes("Form18.Check3"), "01234") << "a gift gained since";
    tick("Form18.Check6", "2");
    // The new 5 counts in full and the old ticks are not charged again: 5 - 2 = 3.
    EXPECT_EQ(runePointsLeft(), 3);
    click("Form18.Command1");

    type(runeSkill, "2");
    openMagic();
    EXPECT_EQ(runePointsLeft(), 2 + 3);
}

TEST_F(Magic, TheHighLevelsShareTheBudgetAndIndietroTakesBackOnlyItsOwnChanges) {
    type(runeSkill, "20");
    openMagic();
    click("Form18.Command2");
    EXPECT_FALSE(usable("Form18.Command1"));
    tick("Form24.Check5", "0");
    tick("Form24.Check6", "1");
    click("Form24.Command1");
    EXPECT_EQ(runePointsLeft(), 5);

    click("Form18.Command2");
    openMagic();
    EXPECT_EQ(shownWindows().back(), "Form24");
    tick("Form24.Check5", "0");
    tick("Form24.Check8", "0");
    // Of 20 points the first two ticks took 15. The click on Check5 now removes its tick, and the
    // Check8 box costs 3 more than that gave back, so 5 becomes 2.
    EXPECT_EQ(runePointsLeft(), 2);
    click("Form24.Command3");
    EXPECT_FALSE(warned());
    EXPECT_EQ(runePointsLeft(), 5);

    type(runeSkill, "9");
    click("Form18.Command2");
    EXPECT_EQ(ticks("Form24.Check5") + ',' + ticks("Form24.Check6") + ',' + ticks("Form24.Check8"), "0,1,");
    EXPECT_EQ(openBoxes("Form24.Check8"), "") << "locked afresh";

    click("Form24.Command2");
    EXPECT_FALSE(sees("Form18"));
    openMagic();
    click("Form18.Command2");
    EXPECT_EQ(ticks("Form24.Check5"), "");
}

TEST_F(Magic, WithExperienceIndietroEarnsNoPoints) {
    storeExperience(*this, "5000");
    type(runeSkill, "7");
    click("Form8.Label1");
    openMagic();
    // Were Indietro to credit more than it takes back, a later visit would have points to spare
    // and bring no notice.
    for (int visit = 0; visit < 3; ++visit) {
        click("Form18.Command2");
        tick("Form24.Check5", "0");
        EXPECT_TRUE(warned()) << "seven points are still all there is";
        click("Form24.Command3");
    }
}

} // namespace
