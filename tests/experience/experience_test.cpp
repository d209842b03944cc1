/*
 * Tests the spending of experience in the calculator, Form28, on bonuses and on levels. Points are
 * stored through Form27, and the label then clicked decides which skill is priced and from what
 * value. A purchase lowers the remaining points, can be taken back while it is the last one, and,
 * for a level, also moves the boxes derived from it. Single rules come first with prices worked
 * out by hand; a random walk then compares the program with a second set of books.
 */
#include "game_test.h"

#include <random>

namespace {

constexpr const char* notEnough = "ATTENZIONE! Non hai abbastanza PX";

struct Experience : Game {
    Experience() {
        chooseProfile(*this, {.age = Age::Second});
        chooseLevels(*this, "Profilo Specializzato",
                     {"GRACILE", "LEGGIADRO", "ATTENTO", "INCOLTO", "ESTETA", "ONESTO", "GRADEVOLE"});
        pick("Form4.Combo9", "Grazia");
        click("Form4.Command3");
    }

    // The points must be stored before the click, because the calculator does not open while there
    // is nothing to spend.
    void openCalculator(std::string_view points, std::string_view label = "Form5.Label9") {
        storeExperience(*this, points);
        click(label);
    }

    /// Returns the points that it cost.
    double buy(std::string_view target) {
        // Both readings go through the number format, since the remainder may hold a decimal
        // comma, as in "750,5". A refused purchase leaves it alone and so costs 0.
        const double before = platform.numberFormat().read(remaining()).value();
        type("Form28.Text4", target);
        click("Form28.Command1");
        return before - platform.numberFormat().read(remaining()).value();
    }

    const std::string& remaining() { return text("Form28.Text2"); }
};

TEST_F(Experience, PointsAreMultipliedByTheCoefficient) {
    click("Form5.Label1");
    EXPECT_FALSE(sees("Form28")) << "there is nothing to spend yet";
    // An empty or zero coefficient counts as 1, and the dot groups thousands. In binary, 0,29
    // times 100000 comes out just below 29000.
    for (const auto& [points, coefficient, total] : {std::array{"1500", "", "1500"},
                                                     {"1.500", "0", "1500"},
                                                     {"1501", "0,5", "750,5"},
                                                     {"-10", "2", "-20"},
                                                     {"100000", "0,29", "29000"}}) {
        storeExperience(*this, points, coefficient);
        click("Form5.Label1");
        EXPECT_EQ(text("Form28.Text1"), total);
        EXPECT_EQ(remaining(), total);
    }
    // One unit is bought here, the 290th, at 290 * 100 = 29000. The last point has to be there, or
    // the purchase would be refused.
    type("Form5.Text1", "289");
    click("Form5.Label1");
    EXPECT_EQ(buy("290"), 29000) << "a total buys what it is shown to be worth";
    EXPECT_EQ(remaining(), "0");
}

TEST_F(Experience, ATextThatIsNoNumberIsPointedAtAndStoresNothing) {
    // "1.5" fails because a dot must be followed by three digits. In the last row both texts are
    // numbers, but their product overflows, and the coefficient is the one pointed at.
    for (const auto& [points, coefficient, atFault] : {std::array{"", "2", "Form27.Text1"},
                                                       {"1.5", "", "Form27.Text1"},
                                                       {"100", "nan", "Form27.Text2"},
                                                       {"1e300", "1e300", "Form27.Text2"}}) {
        storeExperience(*this, points, coefficient);
        ASSERT_TRUE(sees("Form27"));
        EXPECT_EQ(platform.selected, &control(atFault));
        EXPECT_TRUE(platform.selected->atFault());
    }
    click("Form5.Label1");
    EXPECT_FALSE(sees("Form28"));

    openCalculator("1000");
    EXPECT_EQ(buy("tre"), 0);
    EXPECT_EQ(platform.selected, &control("Form28.Text4"));
    // The label's click carries the "?" into Form28.Text3, so the fault now lies with the current
    // value and not with the target.
    type("Form5.Text9", "?");
    click("Form5.Label9");
    EXPECT_EQ(buy("3"), 0);
    EXPECT_EQ(platform.selected, &control("Form28.Text3"));
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(Experience, ABonusCostsItsUnitsAtTheSkillsFactorOrIsRefused) {
    struct Case {
        const char* label;
        const char* box;
        const char* current;
        const char* target;
        double price;
        std::vector<std::string> messages{};
    };
    // Each unit above the current value costs its own number times a factor: from 2 to 5 is (3 + 4
    // + 5) * 100 = 1200. Units up to zero are free, so -4 to 1 costs 1 * 300 and -4 to -1 nothing.
    // The last two rows fix the order of the checks: 50 is beyond the maximum of 4 as well, but
    // the missing points are reported first.
    const Case cases[] = {
        {"Form5.Label9", "Form5.Text9", "2", "5", 1200},
        {"Form5.Label10", "Form5.Text10", "1", "3", 5000},
        {"Form7.Label2", "Form7.Text1", "2", "3", 900},
        {"Form7.Label1", "Form7.Text17", "3", "5", 4500},
        {"Form10.Label2", "Form10.Text2", "6", "7", 3500},
        {"Form10.Label3", "Form10.Text3", "-4", "1", 300},
        {"Form10.Label3", "Form10.Text3", "-4", "-1", 0},
        {"Form5.Label9", "Form5.Text9", "2", "", 0, {"ATTENZIONE! nessun bonus specificato"}},
        {"Form5.Label9", "Form5.Text9", "-2", "0", 0, {"ATTENZIONE! nessun bonus specificato"}},
        {"Form5.Label9", "Form5.Text9", "2", "2", 0, {"ATTENZIONE! il bonus deve essere maggiore di 2"}},
        {"Form5.Label9", "Form5.Text9", "2", "1e300", 0, {notEnough}},
        {"Form9.Label2", "Form9.Text15", "5", "6", 0, {"ATTENZIONE! Le Doti d'Aman sono al massimo 5"}},
        {"Form10.Label1", "Form10.Text1", "4", "5", 0, {"ATTENZIONE! Le Doti Taumaturgiche sono al massimo 4"}},
        {"Form10.Label1", "Form10.Text1", "4", "50", 0, {notEnough}},
    };
    for (const auto& [label, box, current, target, price, messages] : cases) {
        SCOPED_TRACE(std::string(label) + " to " + target);
        // The box is filled before the label is clicked, because that click fixes the value the
        // price starts from.
        type(box, current);
        openCalculator("10000", label);
        EXPECT_EQ(buy(target), price);
        EXPECT_EQ(takeMessages(), messages);
        EXPECT_EQ(text(box), current) << "the player types the bonus in";
    }
}

TEST_F(Experience, WithoutTheExpansionEverySkillHasTheBasePrice) {
    browse("Form3.Combo1");
    click("Form3.ChkEspansione");
    openCalculator("10000", "Form5.Label10");
    // The units are 2 + 3, at 100 each instead of the 1000 charged with the expansion.
    EXPECT_EQ(buy("3"), 500);
}

TEST_F(Experience, ClearLastTakesBackOneBonusButNotAcrossARefusalOrANewTotal) {
    openCalculator("5000");
    // With nothing bought yet, this click must change nothing.
    click("Form28.Command3");
    EXPECT_EQ(buy("2"), 300);
    EXPECT_EQ(buy("3"), 600) << "priced from the same value again";
    // The first click returns the 600 and leaves 4700; the second finds nothing to return, so the
    // 300 stay spent.
    click("Form28.Command3");
    click("Form28.Command3");
    EXPECT_EQ(remaining(), "4700");

    buy("1");
    // The refusal forgets the purchase before it, so the 100 just spent on "1" cannot be taken
    // back and 4600 remain.
    buy("99");
    click("Form28.Command3");
    EXPECT_EQ(remaining(), "4600");

    buy("1");
    // A new total replaces what was left and forgets the last purchase; returning its 100 would
    // give 900.
    storeExperience(*this, "800");
    click("Form28.Command3");
    EXPECT_EQ(remaining(), "800");
}

TEST_F(Experience, ALevelIsBoughtWithItsDieOrRefusedForOnePoint) {
    openCalculator("29999");
    EXPECT_FALSE(usable("Form28.Combo1"));
    click("Form28.Command6");
    // The row starts at the fifth of seven levels, and only the levels above the present one are
    // offered.
    EXPECT_THAT(browse("Form28.Combo2"), ElementsAre("ARGENTO VIVO", "FULMINEO"));
    pick("Form28.Combo1", "GIGANTESCO");
    EXPECT_THAT(takeMessages(), ElementsAre(notEnough));
    // Joined together, the three texts show that the refusal left both the level and its die empty
    // and took no points.
    EXPECT_EQ(text("Form28.Combo1") + text("Form28.Text12") + remaining(), "29999");

    storeExperience(*this, "30000");
    pick("Form28.Combo1", "GIGANTESCO");
    EXPECT_EQ(text("Form28.Text12"), "d100");
    EXPECT_EQ(remaining(), "0");
}

TEST_F(Experience, ANewTotalKeepsABoughtLevelAndDoesNotRefundItTwice) {
    openCalculator("30000");
    click("Form28.Command6");
    pick("Form28.Combo1", "GIGANTESCO");
    storeExperience(*this, "30000");
    EXPECT_EQ(text("Form28.Combo1"), "GIGANTESCO");
    // The level is already paid for, so picking it again neither charges nor refunds.
    pick("Form28.Combo1", "GIGANTESCO");
    EXPECT_EQ(remaining(), "30000");
    // ESILE costs 2000 of the new 30000. Refunding GIGANTESCO, which the old total paid for, would
    // show 58000.
    pick("Form28.Combo1", "ESILE");
    EXPECT_EQ(remaining(), "28000");
}

TEST_F(Experience, ADerivedBoxKeepsWhatThePlayerPutThere) {
    type("Form7.Text1", "3");
    type("Form8.Text2", "molto");
    openCalculator("50000", "Form7.Label2");
    click("Form28.Command6");
    pick("Form28.Combo3", "OSSERVATORE");
    pick("Form28.Combo4", "DOTTO");
    // OSSERVATORE lies two levels above the start, and those two are added to the typed 3 instead
    // of replacing it.
    EXPECT_EQ(text("Form7.Text1"), "5");
    EXPECT_EQ(text("Form28.Text3"), "5");
    EXPECT_EQ(text("Form8.Text2"), "molto");
    click("Form28.Command5");
    // The fourth unit costs 4 * 300 = 1200, counted from the 3 in the box at the click. Counted
    // from the 5 now shown, a target of 4 would be refused.
    EXPECT_EQ(buy("4"), 1200) << "still priced from the value at the click";
}

// A level bought while the box held no number could not move it, so nothing may later take that move off again.
TEST_F(Experience, AMoveThatABoxCouldNotTakeIsNeverTakenBack) {
    openCalculator("50000", "Form7.Label2");
    // The word is there only during the purchase. The 2 typed afterwards is the player's own
    // number, and undoing the level must leave it alone.
    const auto buyOverAWord = [this](std::string_view level) {
        click("Form28.Command6");
        type("Form7.Text1", "abc");
        pick("Form28.Combo3", level);
        EXPECT_EQ(text("Form7.Text1"), "abc");
        type("Form7.Text1", "2");
    };

    buyOverAWord("OSSERVATORE");
    click("Form28.Command5");
    click("Form28.Command3");
    EXPECT_EQ(text("Form7.Text1"), "2") << "Clear last";

    buyOverAWord("OSSERVATORE");
    pick("Form28.Combo3", "CURIOSO");
    // CURIOSO is one level above the start, so 2 becomes 3. Taking off the two steps that
    // OSSERVATORE never made would give 1.
    EXPECT_EQ(text("Form7.Text1"), "3") << "a new level moves the box from what it holds";
    click("Form28.Command5");
    click("Form28.Command3");
    EXPECT_EQ(text("Form7.Text1"), "2");

    buyOverAWord("OSSERVATORE");
    click("Form7.Label2");
    click("Form28.Command2");
    EXPECT_EQ(text("Form7.Text1"), "2") << "Reset after the calculator is opened again";
    EXPECT_THAT(takeMessages(), IsEmpty());
}

// The books are kept a second time here, by the one rule: what a row shows has been paid for once, and its derived
// boxes belong to it.
class Books : public Experience {
protected:
    // Performs one random action in the program and enters its expected effect in the books.
    // Looking through a list, reopening the calculator and visiting Form27 must change nothing, so
    // those cases leave the books alone.
    void actAtRandom() {
        const std::size_t row = random_() % 7;
        const std::string combo = ui::numbered("Form28.Combo", static_cast<int>(row) + 1);
        if (!usable(combo))
            click("Form28.Command6");
        switch (random_() % 12) {
        case 0:
            browse(combo);
            break;
        case 1:
            close("Form28");
            [[fallthrough]];
        case 2:
            click("Form8.Label5");
            break;
        case 3:
            click("Form28.Command4");
            close("Form27");
            break;
        case 4:
            click("Form28.Command5");
            click("Form28.Command3");
            // The row falls back to its starting level, not to the one it held before. The
            // exchange empties last_, so a second click in a row changes nothing.
            if (const auto last = std::exchange(last_, {}))
                levels_[*last] = start[*last];
            break;
        case 5:
            click("Form28.Command2");
            levels_ = start;
            last_.reset();
            break;
        case 6:
            stepDown(combo);
            // At the seventh level there is no step left, so the key buys nothing and the last
            // purchase stays as it was.
            if (levels_[row] < 7)
                enter(row, levels_[row] + 1);
            break;
        default:
            const std::vector<std::string> offered = browse(combo);
            const std::size_t index = random_() % offered.size();
            pick(combo, offered[index]);
            // The list begins one above the starting level, whatever the row holds now: with a
            // start of 5, index 0 is level 6 and index 1 is level 7.
            enter(row, start[row] + 1 + static_cast<int>(index));
        }
    }

    void expectBalanced() {
        ASSERT_EQ(remaining(), std::to_string(left()));
        // Each value follows from the level alone, however many purchases led there. With the
        // third row at level 5, Form7.Text1 must hold 4.
        const std::pair<const char*, int> boxes[] = {
            {"Form7.Text1", levels_[2] - 1},      {"Form8.Text1", levels_[3] - 2}, {"Form8.Text2", levels_[3]},
            {"Form8.Text3", levels_[3] - 1},      {"Form9.Text1", levels_[4]},     {"Form10.Text3", 2 * levels_[5] - 6},
            {"Form11.Text1", 2 * levels_[6] - 4},
        };
        for (const auto& [box, value] : boxes)
            ASSERT_EQ(text(box), std::to_string(value)) << box;
        // A row shows its die exactly when it stands above its start, so a refused or cleared row
        // must be empty again.
        for (std::size_t row = 0; row < start.size(); ++row)
            ASSERT_EQ(text(ui::numbered("Form28.Text", 12 + static_cast<int>(row))).empty(),
                      levels_[row] == start[row]);
    }

    static constexpr int total = 45000;

private:
    // Books a level, or its refusal if the points do not suffice. A refused row loses even the
    // level it had before, and nothing is left for Clear last.
    void enter(std::size_t row, int level) {
        levels_[row] = level;
        last_ = row;
        if (left() < 0) {
            levels_[row] = start[row];
            last_.reset();
        }
    }

    int left() const {
        // Prices are cumulative and indexed by level, with index 0 unused. A row pays the
        // difference from its start: from 2 to 4 is 9000 - 2000 = 7000.
        constexpr std::array costs{0, 0, 2000, 5000, 9000, 14000, 20000, 30000};
        int points = total;
        for (std::size_t row = 0; row < start.size(); ++row)
            points -= costs.at(static_cast<std::size_t>(levels_[row])) - costs.at(static_cast<std::size_t>(start[row]));
        return points;
    }

    // The levels the fixture ends with, its raise included. None is 7, so every row has something
    // to offer.
    static constexpr std::array start{1, 5, 3, 2, 4, 3, 3};
    std::array<int, 7> levels_ = start;
    // The row of the last purchase, empty when Clear last has nothing to take back.
    std::optional<std::size_t> last_;
    // The fixed seed and the plain remainders give the same sequence on every run, so a reported
    // step can be reached again.
    std::mt19937 random_{1};
};

TEST_F(Books, BalanceAfterEveryStepOfARandomSequence) {
    // The total is small enough for refusals to occur: the first two rows at level 7 cost 30000 +
    // 16000, which is more than 45000.
    openCalculator(std::to_string(total));
    for (int step = 0; step < 5000; ++step) {
        actAtRandom();
        // A failed assertion only leaves the helper; this wrapper also stops the loop, at the
        // first step where the books differ.
        ASSERT_NO_FATAL_FAILURE(expectBalanced()) << "step " << step;
    }
}

} // namespace
