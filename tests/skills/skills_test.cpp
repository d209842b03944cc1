/*
 * Ticks boxes in the skill windows and follows the four point pools on the bar, Form12. A tick
 * takes a point from the pool of its box and removing it gives the point back; caps, missing
 * literacy, a spent pool and the character's background decide which ticks stand. The tests
 * compare the ticks of a row, its value box and the pools, since a change to one has to show in
 * the others.
 */
#include "game_test.h"

namespace {

struct Skills : Game {
    /// The elf of the First Age, whose background opens whole rows.
    void reachScholar() {
        reachSkills(*this, {.age = Age::First,
                            .race = "Noldor (Elfi Profondi)",
                            .life = "Ambiente Aristocratico",
                            .childhood = "Infanzia studiosa",
                            .vocation = "Esoterico"});
    }

    // In the rows ticked here, boxes 0 and 1 draw on the first pool, 2 and 3 on the second, 4 and
    // 5 on the third, 6 and 7 on the fourth. The pools are joined as text, so a box with no number
    // in it can be compared too.
    std::string pools() {
        return text("Form12.Text1") + ' ' + text("Form12.Text2") + ' ' + text("Form12.Text3") + ' ' +
               text("Form12.Text4");
    }
};

TEST_F(Skills, ContinuaOpensTheSevenWindowsUnderTheBar) {
    reachSkills(*this);
    EXPECT_THAT(shownWindows(), ElementsAre("Form1", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9",
                                            "Form10", "Form11", "Form12"));
    EXPECT_EQ(pools(), "15 15 15 15");
    EXPECT_EQ(text("Form5.Text7"), "1") << "an innate ability";
    EXPECT_EQ(text("Form5.Text9"), "0");
    EXPECT_EQ(text("Form6.Text21"), text("Form4.Label18")) << "Corsa";
    EXPECT_EQ(text("Form10.Text3"), text("Form4.Label30")) << "Punti Maestà";
}

TEST_F(Skills, ATickAboveTheCapClearsTheRowAndGivesItsPointsBack) {
    reachScholar();
    type("Form5.Text4", "40");
    tick("Form5.chkForgiare", "01246");
    tick("Form6.ChkCorsa", "01234567");
    EXPECT_EQ(text("Form5.Text4"), "5");
    // 13 ticks: the first pool pays for boxes 0 and 1 of both rows, 15 - 4 = 11, and the others
    // for three each.
    EXPECT_EQ(pools(), "11 12 12 12");
    // A sixth tick is over the cap of this row, and the whole row goes, not just the last box.
    tick("Form5.chkForgiare", "7");
    EXPECT_EQ(ticks("Form5.chkForgiare"), "");
    EXPECT_EQ(text("Form5.Text4"), "0");
    EXPECT_EQ(pools(), "13 13 13 13") << "Corsa has no cap";
}

TEST_F(Skills, ASpentPoolRefusesATickAndSaysSo) {
    firstAgeCharacter.play(*this);
    EXPECT_EQ(pools(), "0 0 0 0");
    tick("Form5.chkUsoDellaSpada", "2");
    EXPECT_EQ(ticks("Form5.chkUsoDellaSpada"), "");
    EXPECT_EQ(pools(), "0 0 0 0");
    // The later a window stands in the list, the further in front it is. Here the question lies
    // over the notice; when the last point is spent below, it is the other way round.
    EXPECT_THAT(std::span(desktop().shownWindows()).last(2),
                ElementsAre(&desktop().window("Form13"), &desktop().window("Form26")));
    click("Form13");
    click("Form26.Command2");

    tick("Form5.chkForgiare", "0");
    EXPECT_EQ(pools(), "1 0 0 0");
    EXPECT_FALSE(sees("Form13"));
    tick("Form5.chkForgiare", "0");
    EXPECT_EQ(shownWindows().back(), "Form13") << "in front of the question, for this pool of this window only";
    EXPECT_TRUE(sees("Form26"));

    click("Form26.Command2");
    // With text in one box the pools are not all 0, so spending the first pool's last point again
    // raises no question.
    type("Form12.Text4", "junk");
    tick("Form5.chkForgiare", "00");
    EXPECT_EQ(pools(), "0 0 0 junk");
    EXPECT_FALSE(sees("Form26"));
}

TEST_F(Skills, AnOverspentPoolIsClearedExceptInTheExemptRows) {
    firstAgeCharacter.play(*this);
    // An empty box is not taken for a spent pool, so the tick goes through and leaves -1.
    type("Form12.Text1", "");
    tick("Form5.chkUsoDellaSpada", "0");
    EXPECT_EQ(pools(), "-1 0 0 0");
    // The clearing runs a moment later, not with the tick. It takes boxes of the first pool:
    // Forgiare loses 0 and keeps the rest. Of the elf's 15 ticks there, 8 are exempt, and 15 - 8 =
    // 7.
    wait(100ms);
    EXPECT_EQ(ticks("Form5.chkForgiare"), "2367");
    EXPECT_EQ(ticks("Form8.ChkAltaMagia"), "01234567");
    EXPECT_EQ(pools(), "7 0 0 0") << "two ticks each stay in Corsa, the runes, the spells and the gifts";
}

TEST_F(Skills, RunesAndCalligraphyNeedLiteracy) {
    reachScholar();
    tick("Form8.ChkLetturaDelleRune", "0");
    tick("Form9.ChkCalligrafia", "2");
    EXPECT_EQ(pools(), "15 15 15 15");

    tick("Form8.ChkLeggereScrivere", "4");
    tick("Form8.ChkLetturaDelleRune", "0");
    tick("Form9.ChkCalligrafia", "2");
    EXPECT_EQ(pools(), "14 14 14 15");
    // Removing the literacy tick also clears both rows that depend on it.
    tick("Form8.ChkLeggereScrivere", "4");
    EXPECT_EQ(pools(), "15 15 15 15");
    EXPECT_EQ(text("Form9.Text2"), "0");
}

TEST_F(Skills, TheBackgroundOpensPairsOfBoxesWithItsExceptions) {
    struct Case {
        const char* what;
        Profile profile;
        const char* row;
        const char* open;
    };
    const Profile numenorean{.age = Age::Second, .race = "Numenoreano", .childhood = "Educazione signorile   "};
    const Profile halfDunadan{.race = "Mezzelfo", .education = "Umana", .culture = "Dunadain", .vocation = "Guerriero"};
    // Race opens boxes 0 and 1, life 2 and 3, childhood 4 and 5, vocation 6 and 7. In the first
    // case the life adds nothing, hence 014567.
    const Case cases[] = {
        {"race, childhood and vocation", {.race = "Hobbit (Sturoi)"}, "Form5.chkResistenza", "014567"},
        {"keys that differ by a blank", {.race = "Nano", .childhood = "Scudiero"}, "Form5.chkUsoDellaSpada", "4567"},
        {"Corsa is always open", {}, "Form6.ChkCorsa", "01234567"},
        {"Tenebre never", {}, "Form10.ChkTenebre", ""},
        {"one elven box for Numenor", numenorean, "Form9.ChkMagiaElfica", "5"},
        {"no dreams for men", {.race = "Dunadan"}, "Form9.ChkPuntiSogno", ""},
        {"but for a half-elf raised by them", halfDunadan, "Form9.ChkPuntiSogno", "01"},
        {"Avari is converted too", {.race = "Mezzelfo", .culture = "Avari"}, "Form5.chkSaltare", "012367"},
        {"a leftover culture converts no one", {.race = "Nano"}, "Form5.chkSaltare", "67"},
        {"no gifts of Aman for the Sindar", {.race = "Sindar (Elfi Grigi dei Rifugi)"}, "Form9.ChkMagiaDAman", ""},
    };
    for (const auto& [what, profile, row, open] : cases) {
        reachSkills(*this, profile);
        EXPECT_EQ(openBoxes(row), open) << what;
        startOver();
    }
}

TEST_F(Skills, AHardChildhoodTeachesTheBowExceptAmongTheEdain) {
    reachSkills(*this, {.race = "Uomo comune", .childhood = "Infanzia dura"});
    EXPECT_THAT(openBoxes("Form6.chkTiroConLArco"), HasSubstr("45"));
    startOver();
    reachSkills(*this, {.age = Age::First, .race = "Edain della prima casa, Beor", .childhood = "Infanzia dura"});
    EXPECT_THAT(openBoxes("Form6.chkTiroConLArco"), testing::Not(HasSubstr("45")));
}

TEST_F(Skills, ACloseBoxLosesNothingOfTheCharacter) {
    reachScholar();
    tick("Form5.chkForgiare", "02");
    for (const ui::WindowId window : {"Form3", "Form4", "Form5", "Form12"})
        close(window);
    tick("Form6.ChkCorsa", "0");

    click("Form1.NuovoPersonaggio");
    click("Form3.Command1");
    click("Form4.Command3");
    EXPECT_EQ(ticks("Form5.chkForgiare"), "02");
    EXPECT_EQ(pools(), "13 14 15 15");

    startOver();
    pick("Form3.Combo1", "Nano");
    close("Form3");
    click("Form1.NuovoPersonaggio");
    EXPECT_THAT(text("Form3.Combo1"), HasSubstr("SCEGLI")) << "before there is a character, closing unloads";
}

TEST_F(Skills, DeleteLeavesNothingOfTheLastCharacter) {
    firstAgeCharacter.play(*this);
    click("Form28.Command4");
    // Leaves the question open, so that startOver has windows to close as well as values to
    // forget.
    tick("Form5.chkUsoDellaSpada", "2");
    ASSERT_TRUE(sees("Form26"));
    startOver();
    EXPECT_THAT(shownWindows(), ElementsAre("Form1", "Form3"));

    reachScholar();
    tick("Form8.ChkLetturaDelleRune", "0");
    tick("Form8.ChkMagiaRunica", "01");
    EXPECT_EQ(pools(), "13 15 15 15") << "the new character cannot read";
    click("Form5.Label1");
    EXPECT_FALSE(sees("Form28"));

    type("Form9.Text14", "junk");
    click("Form12.Command4");
    tick("Form18.Check5", "0");
    EXPECT_FALSE(sees("Form20")) << "no costs are left in the ledger";
    tick("Form18.Check2", "0");
    EXPECT_EQ(ticks("Form18.Check2"), "") << "nor a limit of gifts";
}

} // namespace
