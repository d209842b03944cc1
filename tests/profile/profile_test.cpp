/*
 * Works through the combo boxes of the profile window, Form3, as a user would, and calls the
 * vocation verdict directly. Each choice fills or clears those after it, in the order race, life,
 * childhood, vocation, with education and culture following the race for a half-elf. The tests
 * therefore watch list sizes, emptied texts and disabled controls more than the picks themselves.
 */
#include "game_test.h"
#include "profile/vocation_restrictions.h"

#include <set>

namespace {

using ProfileWindow = Game;

TEST_F(ProfileWindow, TheListsFollowTheSetting) {
    EXPECT_EQ(browse("Form3.Combo1").size(), 12);
    click("Form3.ChkEspansione");
    EXPECT_TRUE(sees("Form25"));
    // The setting is on but no age is chosen yet, so there are no races to list.
    EXPECT_THAT(browse("Form3.Combo1"), IsEmpty());
    click("Form3.ChkEspansionePE");
    EXPECT_THAT(browse("Form3.Combo1"), testing::AllOf(testing::SizeIs(13), testing::Contains("Vanyar (Elfi Chiari)")));
    click("Form3.ChkEspansioneSE");
    EXPECT_EQ(browse("Form3.Combo1").size(), 10);

    pick("Form3.Combo1", "Numenoreano");
    EXPECT_FALSE(sees("Form25"));
    pick("Form3.Combo2", "Originario dell'isola di Numenor");
    EXPECT_THAT(browse("Form3.Combo3"),
                ElementsAre("Apprendista   ", "Infanzia spensierata   ", "Educazione signorile   "));
    pick("Form3.Combo3", "Apprendista   ");
    EXPECT_EQ(browse("Form3.Combo4").size(), 22);
    EXPECT_FALSE(usable("Form3.ChkEspansione")) << "frozen by the vocations";

    // Opening the life list, even without a pick, frees the setting that the vocation list froze.
    // The picks stay, so the vocations can be listed again, now 20 without the setting.
    browse("Form3.Combo2");
    click("Form3.ChkEspansione");
    EXPECT_FALSE(usable("Form3.ChkEspansioneSE"));
    EXPECT_EQ(browse("Form3.Combo4").size(), 20);
}

TEST_F(ProfileWindow, APickClearsTheLaterChoicesButAListClosedWithoutOneChangesNothing) {
    chooseProfile(*this, {.race = "Nano", .vocation = "Fabbro"});
    browse("Form3.Combo1");
    browse("Form3.Combo4");
    EXPECT_EQ(text("Form3.Combo1"), "Nano");
    EXPECT_EQ(text("Form3.Combo4"), "Fabbro");
    EXPECT_TRUE(usable("Form3.Command1"));

    // Picking the race that is already there counts as a new pick.
    pick("Form3.Combo1", "Nano");
    for (const char* later : {"Form3.Combo2", "Form3.Combo3", "Form3.Combo4", "Form3.Text2", "Form3.Text4"})
        EXPECT_EQ(text(later), "") << later;
    EXPECT_FALSE(usable("Form3.Combo3"));
    EXPECT_FALSE(usable("Form3.Command1"));
}

TEST_F(ProfileWindow, AHalfElfLivesTheLivesOfItsCulture) {
    pick("Form3.Combo1", "Mezzelfo");
    EXPECT_THAT(takeMessages(), ElementsAre(HasSubstr("I mezzelfi sono stati pochi")));
    // The life list waits for education and culture.
    EXPECT_FALSE(usable("Form3.Combo2"));
    pick("Form3.Combo5", "Umana");
    EXPECT_THAT(browse("Form3.Combo6"), ElementsAre("Dunadain", "Roharrim", "Comune"));
    pick("Form3.Combo6", "Roharrim");
    pick("Form3.Combo2", "Ad Edoras");
    EXPECT_THAT(browse("Form3.Combo3"), ElementsAre("Palafreniere", "Scudiero ", "Apprendista "));
    EXPECT_FALSE(usable("Form3.Combo5"));
}

TEST_F(ProfileWindow, ARefusedVocationIsExplainedAndCannotBeTakenFurther) {
    chooseProfile(*this, {.race = "Nano", .vocation = "Giardiniere"});
    EXPECT_EQ(text("Form3.Text4"),
              " NON E' POSSIBILE SCEGLIERE QUESTA VOCAZIONE; è un'attività impensabile ad un nano che si rispetti!");
    EXPECT_EQ(text("Form3.Combo4"), "");
    EXPECT_FALSE(usable("Form3.Command1"));
    // The box shows no text, yet the list keeps its place, so the step goes on from the refused
    // item.
    stepDown("Form3.Combo4");
    EXPECT_EQ(text("Form3.Combo4"), "Commerciante") << "the arrow key goes on past the refusal";
    EXPECT_TRUE(usable("Form3.Command1"));
}

TEST(Vocations, TheVerdictDependsOnTheRaceAndForNomadHobbitsOnTheSetting) {
    using profile::verdetto;
    EXPECT_THAT(verdetto("Nomade", "Hobbit (Paloide)", true).rifiuto, IsEmpty());
    EXPECT_THAT(verdetto("Nomade", "Hobbit (Paloide)", false).rifiuto, HasSubstr("comuni o alle stirpi"));
    // The doubled o stands in the refusal given under the setting and tells it apart from the
    // standard one.
    EXPECT_THAT(verdetto("Nomade", "Avari  (Elfi Silvani del Bosco Atro)", true).rifiuto, HasSubstr("comuni o o alle"));
    EXPECT_THAT(verdetto("Guardacontea", "Uomo comune", false).rifiuto, testing::EndsWith("Hobbit."));
    EXPECT_THAT(verdetto("Cavaliere", "Mezzelfo", false).rifiuto, IsEmpty());
    EXPECT_THAT(verdetto("Guardia", "typed text", false).rifiuto, IsEmpty());
}

TEST(Descriptions, EveryChoiceOfEveryAgeHasOne) {
    std::set<std::string> vocations;
    for (const Age age : {Age::Third, Age::First, Age::Second}) {
        HeadlessPlayer player;
        openProfile(player);
        chooseAge(player, age);
        // Picks each item of one list, checks its description and then runs the step for the next
        // list while that item is still chosen, so nested calls walk the tree of choices.
        const auto forEach = [&](int choice, const std::function<void()>& then) {
            for (const std::string& item : player.browse(ui::numbered("Form3.Combo", choice))) {
                player.pick(ui::numbered("Form3.Combo", choice), item);
                EXPECT_GT(player.text(ui::numbered("Form3.Text", choice)).size(), 40) << item;
                // A half-elf would need Form3.Combo5 and Form3.Combo6 first; until then its life
                // list is disabled.
                if (item != "Mezzelfo")
                    then();
            }
        };
        forEach(1, [&] { forEach(2, [&] { forEach(3, [] {}); }); });
        forEach(4, [&] {
            // A refused vocation leaves the button disabled, which keeps refusal texts out of the
            // count.
            if (player.usable("Form3.Command1"))
                vocations.insert(player.text("Form3.Text4"));
        });
    }
    EXPECT_EQ(vocations.size(), 18) << "one text for each of the vocations open to a dwarf, the last race of each list";
}

} // namespace
