/*
 * Checks how seven picked levels become a complete profile. A mix that fits the chosen type locks
 * the levels and opens Form4.Combo9 for the raise, which in turn opens Form4.Command3. The tests
 * follow that order through the windows, first for every race and type, then for the locking, the
 * raise and the way back from it.
 */
#include "game_test.h"

namespace {

struct Characteristics : Game {
    /// Every text that the seven levels decide.
    std::vector<std::string> levelsShown() {
        std::vector<std::string> texts;
        // Combo9 holds the raise, which is the player's own choice and not a result of the levels.
        for (const ui::Control* shown : desktop().window("Form4").controls())
            if (shown->name() != "Combo9")
                texts.push_back(shown->text());
        return texts;
    }

    // Completes the mix of "Profilo Specializzato" but not that of "Profilo Caratterizzato", so
    // one set of levels serves both the open and the locked state.
    static constexpr Levels specialised{"MASSICCIO",   "VELOCE",      "ATTENTO",  "ISTRUITO",
                                        "TERRA TERRA", "DELINQUENTE", "GRADEVOLE"};
};

TEST(RaceLimits, EveryRaceCanCompleteEveryProfileTypeButForTwoPairs) {
    std::vector<std::pair<std::string, int>> impossible;
    for (const Age age : {Age::Third, Age::First, Age::Second}) {
        HeadlessPlayer player;
        openProfile(player);
        chooseAge(player, age);
        for (const std::string& race : player.browse("Form3.Combo1")) {
            chooseProfile(player, {.race = race});
            for (const int type : {0, 1, 2}) {
                player.click("Form3.Command1");
                // False means that no choice of levels completes this type for the race, so there
                // is no raise to try.
                if (chooseAnyLevels(player, type)) {
                    player.pick("Form4.Combo9", "Grazia");
                    EXPECT_TRUE(player.usable("Form4.Command3")) << race;
                } else {
                    impossible.emplace_back(race, type);
                }
                player.close("Form4");
            }
        }
    }
    // The pairs come in the order of the loops, by age, then race, then type, so a race that
    // failed at two ages would be listed twice.
    EXPECT_THAT(impossible,
                ElementsAre(std::pair("Noldor (Alti Elfi di Lorien)", 0), std::pair("Vanyar (Elfi Chiari)", 2)));
}

TEST_F(Characteristics, OnlyTheMixOfTheChosenTypeLocksTheLevels) {
    chooseProfile(*this, {});
    chooseLevels(*this, "Profilo Caratterizzato", specialised);
    EXPECT_FALSE(usable("Form4.Combo9"));
    EXPECT_EQ(text("Form4.Text2"), "ECCELLENTE");
    EXPECT_EQ(text("Form4.Text9"), "d20");
    EXPECT_EQ(text("Form4.Label10"), "+2");
    EXPECT_EQ(text("Form4.Label30"), "-4");

    type("Form4.Combo2", "VIGOROSO");
    // The mix now lacks only Combo2, whose text already reads VIGOROSO. Picking that same level is
    // what completes it.
    pick("Form4.Combo7", "FUORILEGGE");
    EXPECT_FALSE(usable("Form4.Combo9")) << "a typed level does not count";
    pick("Form4.Combo2", "VIGOROSO");
    EXPECT_FALSE(usable("Form4.Combo2"));
    EXPECT_THAT(browse("Form4.Combo9"), ElementsAre("Possanza", "Grazia"));
}

TEST_F(Characteristics, ABurglarRisesBeyondItsRaceAndSinksInNobility) {
    chooseProfile(*this, {.race = "Dunadan", .vocation = "Scassinatore"});
    chooseLevels(*this, "Profilo Equilibrato",
                 {"ROBUSTO", "AGILE", "ATTENTO", "INCOLTO", "SENSIBILE", "GIUSTO", "GRADEVOLE"});
    pick("Form4.Combo9", "Grazia");
    // One raise moves two levels of a burglar: AGILE goes up to VELOCE, and GIUSTO goes down to
    // ONESTO.
    EXPECT_EQ(text("Form4.Combo3"), "VELOCE");
    EXPECT_EQ(text("Form4.Label16"), "3");
    EXPECT_EQ(text("Form4.Combo7"), "ONESTO");
    EXPECT_EQ(text("Form4.Label30"), "0");
}

TEST_F(Characteristics, IndietroRestoresExactlyThePickedLevels) {
    struct Case {
        const char* what;
        const char* vocation;
        const char* raise;
        const char* vocationAfterwards;
    };
    // Going back cannot simply reverse one step up and one step down. MASSICCIO had no room to
    // rise and DELINQUENTE none to sink, and a vocation changed after the raise says nothing about
    // what the raise did.
    for (const auto& [what, vocation, raise, afterwards] : {
             Case{"an ordinary raise", "Guerriero", "Grazia", "Guerriero"},
             {"a raise at the top of the scale", "Guerriero", "Possanza", "Guerriero"},
             {"a burglar at the bottom of it", "Scassinatore", "Grazia", "Scassinatore"},
             {"a burglar who has not raised yet", "Scassinatore", nullptr, "Scassinatore"},
             {"a burglar only since the raise", "Guerriero", "Grazia", "Scassinatore"},
         }) {
        SCOPED_TRACE(what);
        chooseProfile(*this, {.vocation = vocation});
        chooseLevels(*this, "Profilo Specializzato", specialised);
        const auto picked = levelsShown();
        if (raise)
            pick("Form4.Combo9", raise);
        pick("Form3.Combo4", afterwards);
        click("Form4.Command2");
        EXPECT_EQ(levelsShown(), picked);
        EXPECT_FALSE(usable("Form4.Command3"));
        // Picking again the level that is already shown is enough, so the restored levels still
        // count as picked.
        pick("Form4.Combo2", "MASSICCIO");
        EXPECT_TRUE(usable("Form4.Combo9"));
        close("Form4");
    }
}

} // namespace
