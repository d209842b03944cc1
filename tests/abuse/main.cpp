// abuse <headless|widgets> <seed> <actions>
//
// Lets the random player loose on the program, and starts the program again whenever the player has ended it.
#include "random_player.h"
#include "support/characters.h"
#include "support/headless_player.h"
#include "support/widget_player.h"
#include "support/widgets.h"

#include <iostream>

namespace {

/// A run is cut short after this many, since a player can close all the windows that lead anywhere.
constexpr long actionsPerRun = 800;

void playOneRun(support::Player& player, std::mt19937& random, abuse::Tally& tally, long actions) {
    support::openProfile(player);
    if (random() % 2 == 0)
        support::firstAgeCharacter.play(player);
    abuse::RandomPlayer randomPlayer(player, random, tally);
    const long end = std::min(actions, tally.actions + actionsPerRun);
    while (tally.actions < end && !player.shownWindows().empty())
        randomPlayer.act();
    if (player.sees("Form12"))
        randomPlayer.replaceCharacter();
}

void play(bool widgets, std::mt19937 random, abuse::Tally& tally, long actions) {
    support::useOffscreenWindows();
    std::optional<ui::qt::QtPlatform> platform;
    if (widgets)
        platform.emplace();
    while (tally.actions < actions) {
        std::unique_ptr<support::Player> player;
        if (platform)
            player = std::make_unique<support::WidgetPlayer>(*platform);
        else
            player = std::make_unique<support::HeadlessPlayer>();
        playOneRun(*player, random, tally, actions);
    }
}

} // namespace

int main(int count, char** words) {
    const std::vector<std::string> arguments(words + 1, words + count);
    if (arguments.size() != 3) {
        std::cerr << "usage: abuse <headless|widgets> <seed> <actions>\n";
        return 2;
    }
    const bool widgets = arguments[0] == "widgets";
    abuse::Tally tally;
    try {
        play(widgets, std::mt19937(std::stoul(arguments[1])), tally, std::stol(arguments[2]));
    } catch (const std::exception& failure) {
        std::cerr << "action " << tally.actions << ": " << failure.what() << '\n';
        return 1;
    }
    std::cout << tally.actions << " actions, " << tally.sheets << " sheets counted, " << tally.charactersAfterDelete
              << " characters compared after Delete\n";
    // A seed that never gets that far checks too little. Real widgets run on the real clock, so their figures vary.
    return widgets || (tally.sheets > 0 && tally.charactersAfterDelete > 0) ? 0 : 1;
}
