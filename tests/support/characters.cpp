/*
 * Makes characters by working through the game's windows in order: profile, levels, raise, skills,
 * experience, magic. Each step expects the window that the one before it opened, and its lists
 * depend on the earlier picks, so the calls cannot be swapped. reachContinua and reachSkills take
 * defaults for what a test does not care about, while the two known characters are scripted in
 * full and tied to an expected sheet.
 */
#include "support/characters.h"

#include "characteristics/scale.h"
#include "support/scratch_folder.h"

#include <algorithm>

namespace support {

namespace {

using namespace std::chrono_literals;

// Row 0 is Form4.Combo2 and row 6 is Form4.Combo8; Combo1 holds the profile type and Combo9 the
// raise.
std::string levelCombo(std::size_t row) {
    return ui::numbered("Form4.Combo", static_cast<int>(row) + 2);
}

// If the list is empty, at(0) throws, so the test stops here and not at some later step.
void pickOrFirst(Player& player, std::string_view combo, std::string_view item) {
    player.pick(combo, item.empty() ? player.browse(combo).at(0) : std::string(item));
}

void raiseAndContinue(Player& player, std::string_view characteristic) {
    player.pick("Form4.Combo9", characteristic);
    player.click("Form4.Command3");
}

void tickAndCloseNotices(Player& player, std::string_view array, std::string_view digits,
                         const std::function<void(ui::WindowId)>& beforeClosing = {}) {
    // One box at a time, since a notice can follow a tick and has to be closed before the next.
    for (const char digit : digits) {
        player.tick(array, {&digit, 1});
        for (const ui::WindowId notice : {"Form13", "Form19", "Form20"})
            if (player.sees(notice)) {
                if (beforeClosing)
                    beforeClosing(notice);
                player.click(notice);
            }
    }
}

// Form26 has to be up: either the last skill point has brought it, or storeExperience shows it.
void convert(Player& player, std::string_view points, std::string_view coefficient) {
    player.click("Form26.Command1");
    player.type("Form27.Text1", points);
    player.type("Form27.Text2", coefficient);
    player.click("Form27.Command1");
}

// Needs experience stored by convert first. The target is the new value, not the increase, as the
// same number goes into the skill's own box.
void buyBonus(Player& player, std::string_view label, std::string_view valueBox, std::string_view target) {
    player.click(label);
    player.type("Form28.Text4", target);
    player.click("Form28.Command1");
    player.type(valueBox, target);
}

// Seven ticks of sixty leave points in all four pools, so no notice is expected and plain ticks
// will do.
void playPlain(Player& player) {
    chooseProfile(
        player,
        {.race = "Hobbit (Sturoi)", .life = "A Buckburgo", .childhood = "Infanzia dura ", .vocation = "Guardacontea"});
    chooseLevels(player, "Profilo Equilibrato",
                 {"ESILE", "AGILE", "CURIOSO", "ISTRUITO", "SENSIBILE", "ONESTO", "GRADEVOLE"});
    raiseAndContinue(player, "Grazia");
    player.tick("Form5.chkResistenza", "0146");
    player.tick("Form5.chkNuoto", "23");
    player.tick("Form6.ChkCorsa", "7");
}

using Ticks = std::pair<std::string_view, std::string_view>;

} // namespace

void reachFirstAgeSkills(Player& player) {
    chooseProfile(player, {.age = Age::First,
                           .race = "Noldor (Elfi Profondi)",
                           .life = "Ambiente Aristocratico",
                           .childhood = "Infanzia studiosa",
                           .vocation = "Esoterico"});
    chooseLevels(player, "Profilo Specializzato",
                 {"ESILE", "AGILE", "LIMITATO", "DOTTO", "SENSIBILE", "GIUSTO", "GRADEVOLE"});
    raiseAndContinue(player, "Presenza");
}

void spendFirstAgePoints(Player& player, const std::function<void(ui::WindowId)>& beforeClosing) {
    // The digits add up to 60 ticks, 15 for each pool, so moving one to another pair leaves one
    // pool short and another overdrawn. Literacy comes before the runes, which are refused without
    // it. The last tick empties the pools and brings the question that convert answers.
    constexpr Ticks skills[] = {
        {"Form8.ChkMagiaRunica", "01234"},
        {"Form8.ChkAltaMagia", "01234567"},
        {"Form8.ChkPuntiSaggezza", "012367"},
        {"Form8.ChkLeggereScrivere", "01"},
        {"Form8.ChkLetturaDelleRune", "0"},
        {"Form8.ChkArchitettura", "4"},
        {"Form9.ChkMagiaElfica", "0246"},
        {"Form9.ChkMagiaDAman", "135"},
        {"Form9.ChkPuntiSogno", "024"},
        {"Form7.ChkMagiaNaturale", "23"},
        {"Form6.ChkCorsa", "01234567"},
        {"Form6.chkCucitoERicamo", "45"},
        {"Form5.chkArteVetraria", "4567"},
        {"Form5.chkForgiare", "02367"},
        {"Form5.chkNuoto", "67"},
        {"Form5.chkTaglioDellaPietra", "4567"},
    };
    for (const auto& [array, digits] : skills)
        tickAndCloseNotices(player, array, digits, beforeClosing);
}

namespace {

void playFirstAge(Player& player) {
    reachFirstAgeSkills(player);
    spendFirstAgePoints(player);

    convert(player, "240.001", "0,5");

    buyBonus(player, "Form8.Label1", "Form8.Text17", "20");
    buyBonus(player, "Form8.Label2", "Form8.Text18", "30");
    player.click("Form5.Label7");
    player.click("Form28.Command6");
    player.pick("Form28.Combo1", "VIGOROSO");
    player.pick("Form28.Combo2", "ARGENTO VIVO");
    player.pick("Form28.Combo4", "SAPIENTE");
    player.pick("Form28.Combo6", "ALTRUISTA");
    player.click("Form28.Command5");

    // Comes after the bonuses, because the bought values open the levels ticked here.
    player.click("Form12.Command4");
    constexpr Ticks magic[] = {{"Form18.Check1", "04"}, {"Form18.Check2", "1234"}, {"Form18.Check3", "4"},
                               {"Form18.Check5", "16"}, {"Form18.Check9", "1"},    {"Form18.Check11", "0"},
                               {"Form18.Check12", "8"}, {"Form18.Check14", "0"}};
    for (const auto& [array, digits] : magic)
        tickAndCloseNotices(player, array, digits);
    // Ticks names each box by one digit, so box 12 needs a click of its own.
    player.click("Form18.Check13(12)");
    player.click("Form18.Command2");
    for (const auto& [array, digits] : {Ticks{"Form24.Check8", "1"}, {"Form24.Check3", "1"}, {"Form24.Check4", "0"}})
        tickAndCloseNotices(player, array, digits);
    // The high levels are closed first: while they are open, Form18.Command1 is disabled.
    player.click("Form24.Command1");
    player.click("Form18.Command1");
}

} // namespace

const KnownCharacter plainCharacter{playPlain, "Personaggio di prova", "plain.txt"};
const KnownCharacter firstAgeCharacter{playFirstAge, "Elfo della Prima Era", "first_age.txt"};

std::string KnownCharacter::expectedSheet() const {
    return readFile(std::filesystem::path(ORVANTA_EXPECTED_SHEETS) / sheetFile);
}

void openProfile(Player& player) {
    if (player.sees("Form21"))
        player.wait(8s);
    player.click("Form1.NuovoPersonaggio");
}

// Meant for a fresh window, since the checkbox toggles: a second call would switch the setting off
// again.
void chooseAge(Player& player, Age age) {
    if (age == Age::Third)
        return;
    player.click("Form3.ChkEspansione");
    player.click("Form25.Label1");
    player.click(age == Age::First ? "Form3.ChkEspansionePE" : "Form3.ChkEspansioneSE");
}

void chooseProfile(Player& player, const Profile& profile) {
    chooseAge(player, profile.age);
    player.pick("Form3.Combo1", profile.race);
    // The life list stays disabled for a half-elf until both are picked.
    if (profile.race == "Mezzelfo") {
        pickOrFirst(player, "Form3.Combo5", profile.education);
        pickOrFirst(player, "Form3.Combo6", profile.culture);
    }
    pickOrFirst(player, "Form3.Combo2", profile.life);
    pickOrFirst(player, "Form3.Combo3", profile.childhood);
    player.pick("Form3.Combo4", profile.vocation);
}

// The vocation has to be an accepted one, or Form3.Command1 is disabled.
void chooseLevels(Player& player, std::string_view profileType, const Levels& levels) {
    player.click("Form3.Command1");
    player.pick("Form4.Combo1", profileType);
    for (std::size_t row = 0; row < levels.size(); ++row)
        player.pick(levelCombo(row), levels[row]);
}

// Expects Form4 to be open already, unlike chooseLevels. It tries the orders of one mix until each
// row offers the level that falls to it. An index below 0 or above 2 throws.
bool chooseAnyLevels(Player& player, int profileTypeIndex) {
    // Each mix adds up to 21 and is in ascending order, because next_permutation starts from
    // there; otherwise some orders would be skipped.
    constexpr std::array<std::array<int, 7>, 3> mixes{
        {{2, 3, 3, 3, 3, 3, 4}, {2, 2, 3, 3, 3, 4, 4}, {1, 2, 3, 3, 3, 4, 5}}};
    const auto type = static_cast<std::size_t>(profileTypeIndex);
    player.pick("Form4.Combo1", player.browse("Form4.Combo1").at(type));

    std::array<int, 7> mix = mixes.at(type);
    std::array<std::vector<std::string>, 7> offered;
    for (std::size_t row = 0; row < mix.size(); ++row)
        offered[row] = player.browse(levelCombo(row));
    const auto adjective = [&](std::size_t row) { return aggettivo(characteristics::caratteristiche[row], mix[row]); };
    const auto allOffered = [&] {
        for (std::size_t row = 0; row < mix.size(); ++row)
            if (std::ranges::count(offered[row], adjective(row)) == 0)
                return false;
        return true;
    };
    // The order after {2, 3, 3, 3, 3, 3, 4} is {2, 3, 3, 3, 3, 4, 3}. Equal numbers are not
    // swapped, so this mix has 42 orders. After the last one found is false, and no level has been
    // picked.
    while (!allOffered())
        if (!std::ranges::next_permutation(mix).found)
            return false;

    for (std::size_t row = 0; row < mix.size(); ++row)
        player.pick(levelCombo(row), adjective(row));
    return true;
}

void reachContinua(Player& player, const Profile& profile) {
    chooseProfile(player, profile);
    player.click("Form3.Command1");
    chooseAnyLevels(player, 1);
    pickOrFirst(player, "Form4.Combo9", "");
}

void reachSkills(Player& player, const Profile& profile) {
    reachContinua(player, profile);
    player.click("Form4.Command3");
}

void storeExperience(Player& player, std::string_view points, std::string_view coefficient) {
    player.desktop().window("Form26").show();
    convert(player, points, coefficient);
}

std::string writeSheet(Player& player, const std::string& path, std::string_view name) {
    player.click("Form12.Command3");
    player.type("Form17.Text1", path);
    player.type("Form17.Text2", name);
    player.click("Form17.Command1");
    return readFile(path);
}

} // namespace support
