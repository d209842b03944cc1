/*
 * Plays one random action per act and then checks the program's visible state against what the
 * ticks and typed texts imply. An action is a wait, a directed step that advances the character,
 * or a use of some control in a shown window. Sheets are written to a scratch folder, checked and
 * removed. A broken promise throws through require and so ends the play.
 */
#include "random_player.h"

#include "support/characters.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace abuse {

namespace {

using namespace std::chrono_literals;

constexpr const char* sheetPath = "Form17.Text1";

const std::vector<std::string>& junk() {
    static const std::vector<std::string> texts{
        // Numbers, which let the game go on.
        "0", "1", "2", "5", "10", "40", "100", "101", "-1", "-7", "0,5", "1.500", "30000", "250000",
        // Texts that are nearly numbers.
        "", "   ", "1.5", " 2", "00", "+3", "-", ",", "nan", "inf", "0x10", "1e308", "-1e308", "1e-320", "2147483648",
        "-99999999999999999999", std::string(1000, '9'),
        // And anything else.
        "Mezzelfo", "Numenoreano", "Scassinatore", "DOTTO", "SANTO", "Profilo Equilibrato", "<b>&amp;</b>", "%s%n %1",
        "😀🐉", "due\nrighe\t", "a/b", std::string(1000, 'x')};
    return texts;
}

void require(bool holds, const std::string& promise) {
    if (!holds)
        throw std::runtime_error(promise);
}

std::string poolBox(std::size_t pool) {
    return ui::numbered("Form12.Text", static_cast<int>(pool) + 1);
}

} // namespace

RandomPlayer::RandomPlayer(support::Player& player, std::mt19937& random, Tally& tally)
    : player_(player), random_(random), tally_(tally) {
    // The second-last character of a box's name is a digit that picks its pool, two digits to a
    // pool: 0 and 1 go to pool 0, 6 and 7 to pool 3. Any other character makes at() throw.
    for (int form = 5; form <= 11; ++form)
        for (const ui::Control* control : player.desktop().window(ui::numbered("Form", form)).controls())
            if (const auto* box = dynamic_cast<const ui::CheckBox*>(control))
                boxesOfPool_.at(static_cast<std::size_t>(box->name().end()[-2] - '0') / 2).push_back(box);
}

// At least one window must be shown, since back() and anyOf need a range that is not empty. When
// advanceCharacter finds nothing to do, the action falls through to useWindow, which takes the
// front window at least half the time.
void RandomPlayer::act() {
    ++tally_.actions;
    const std::vector<ui::Window*>& shown = player_.desktop().shownWindows();
    if (chance(1))
        player_.wait(110ms);
    else if (!chance(10) || !advanceCharacter())
        useWindow(chance(50) ? *shown.back() : *anyOf(shown));
    // Emptied after every action, because writeSheet takes any waiting message as a sign that its
    // own writing failed.
    player_.takeMessages();
    checkPools();
}

// Chance alone would hardly ever hit on a mix of levels, or spend sixty points.
bool RandomPlayer::advanceCharacter() {
    if (player_.usable("Form4.Combo1") && chance(50))
        return support::chooseAnyLevels(player_, anyOf(std::array{0, 1, 2}));
    if (player_.sees("Form12") && chance(5)) {
        // Sixty draws for each pool, with repeats. A draw that hits a ticked or unusable box is
        // simply lost, so fewer boxes may be ticked.
        for (const auto& boxes : boxesOfPool_)
            for (int attempt = 0; attempt < 60; ++attempt)
                if (const ui::CheckBox* box = anyOf(boxes); box->usable() && !box->ticked())
                    player_.click(support::pathOf(*box));
        return true;
    }
    return false;
}

void RandomPlayer::useWindow(ui::Window& window) {
    // By kind first, or the hundreds of check boxes would drown out the few buttons.
    std::vector<std::vector<ui::Control*>> kinds;
    std::map<std::type_index, std::size_t> kindIndex;
    for (ui::Control* control : window.controls()) {
        if (!control->usable() || dynamic_cast<ui::Image*>(control) || dynamic_cast<ui::Line*>(control))
            continue;
        // A type met for the first time gets the next free index, and a known one keeps its own.
        // Label, CheckBox, Label give 0, 1, 0, and the resize adds a list only for a new type.
        const std::size_t index = kindIndex.try_emplace(typeid(*control), kinds.size()).first->second;
        kinds.resize(kindIndex.size());
        kinds[index].push_back(control);
    }
    if (chance(2))
        player_.close(window.id());
    else if (kinds.empty() || chance(10))
        player_.click(window.id());
    else
        use(*anyOf(anyOf(kinds)));
}

void RandomPlayer::use(ui::Control& control) {
    const std::string path = support::pathOf(control);
    // These two are held back half the time, so that a character lasts longer. For Form12.Command5
    // that leaves a quarter of the cases for replaceCharacter and a quarter for a plain click.
    const bool endsCharacter = path == "Form12.Command5" || path == "Form16.Command1";
    if (endsCharacter && chance(50))
        return;
    if (path == "Form12.Command5" && chance(50))
        replaceCharacter();
    else if (path == "Form17.Command1")
        writeSheet();
    else if (dynamic_cast<ui::ComboBox*>(&control))
        useList(path);
    else if (dynamic_cast<ui::TextBox*>(&control))
        typeJunk(path);
    else
        player_.click(path);
}

// Of 100 calls about 10 type junk, 9 step down and 81 browse; 85 % of those that find items then
// pick one, about 69.
void RandomPlayer::useList(const std::string& combo) {
    if (chance(10))
        typeJunk(combo);
    else if (chance(10))
        player_.stepDown(combo);
    else if (const std::vector<std::string> items = player_.browse(combo); !items.empty() && chance(85))
        player_.pick(combo, anyOf(items));
}

void RandomPlayer::typeJunk(const std::string& box) {
    // Junk for the sheet's path is put under the scratch folder, so that no sheet lands elsewhere.
    player_.type(box, box == sheetPath ? folder_ / anyOf(junk()) : anyOf(junk()));
    for (std::size_t pool = 0; pool < typedIntoPool_.size(); ++pool)
        if (box == poolBox(pool))
            typedIntoPool_[pool] = player_.text(box);
}

void RandomPlayer::writeSheet() {
    // The path may still be one that was not typed here. Joining with an empty name adds the
    // separator, so a sibling folder with a longer name does not match.
    if (!player_.text(sheetPath).starts_with(folder_ / ""))
        player_.type(sheetPath, folder_ / "scheda.doc");
    player_.click("Form17.Command1");
    if (!player_.takeMessages().empty())
        return;
    const std::string sheet = support::readFile(player_.text(sheetPath));
    const auto lines = std::ranges::count(sheet, '\n');
    // Equal counts of LF and CR fit the CR LF that ends each line.
    require(lines >= 215 && lines <= 220 && lines == std::ranges::count(sheet, '\r'),
            "the sheet has " + std::to_string(lines) + " lines");
    // Removed so that a later check cannot read this sheet in place of its own.
    std::filesystem::remove(player_.text(sheetPath));
    ++tally_.sheets;
}

// Form12 must be in use, as its Command5 is pressed first. The new character's sheet must equal
// the expected one exactly, so anything left over from the old character that reaches the sheet
// shows up here.
void RandomPlayer::replaceCharacter() {
    player_.click("Form12.Command5");
    const support::KnownCharacter& next = chance(75) ? support::firstAgeCharacter : support::plainCharacter;
    next.play(player_);
    require(support::writeSheet(player_, folder_ / "nota.doc", next.name) == next.expectedSheet(),
            "the character after Delete has another sheet than in a fresh program");
    ++tally_.charactersAfterDelete;
}

void RandomPlayer::checkPools() {
    // Reading a box of an unloaded window would load it.
    if (!player_.desktop().window("Form12").loaded())
        return;
    for (std::size_t pool = 0; pool < boxesOfPool_.size(); ++pool) {
        const auto ticks = std::ranges::count_if(boxesOfPool_[pool], &ui::CheckBox::ticked);
        const std::string& shown = player_.text(poolBox(pool));
        // Typed text is no count, so it is let stand while it is still there. Once the box shows
        // something else, the note is dropped and the count must be 15 less the ticks: with 4
        // ticks, "11".
        if (shown == typedIntoPool_[pool])
            continue;
        typedIntoPool_[pool].reset();
        require(shown == std::to_string(15 - ticks),
                poolBox(pool) + " shows " + shown + " with " + std::to_string(ticks) + " ticks");
    }
}

} // namespace abuse
