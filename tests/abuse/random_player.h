// Acts at random on whatever is shown and enabled, and throws when the program breaks one of its promises.
#pragma once

#include "support/player.h"
#include "support/scratch_folder.h"

#include <array>
#include <optional>
#include <random>

namespace abuse {

struct Tally {
    long actions = 0;
    long sheets = 0;
    long charactersAfterDelete = 0;
};

class RandomPlayer {
public:
    RandomPlayer(support::Player& player, std::mt19937& random, Tally& tally);

    void act();
    /// Presses "Delete" and checks that the next character owes nothing to all that went before.
    void replaceCharacter();

private:
    bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }
    template <typename Range>
    auto anyOf(const Range& range) {
        return range[random_() % std::size(range)];
    }

    bool advanceCharacter();
    void useWindow(ui::Window& window);
    void use(ui::Control& control);
    void useList(const std::string& combo);
    void typeJunk(const std::string& box);
    void writeSheet();
    void checkPools();

    support::Player& player_;
    std::mt19937& random_;
    Tally& tally_;
    support::ScratchFolder folder_;
    std::array<std::vector<const ui::CheckBox*>, 4> boxesOfPool_;
    /// What was typed over a pool's count stands until that pool is counted again.
    std::array<std::optional<std::string>, 4> typedIntoPool_;
};

} // namespace abuse
