// The fixture of the game's tests: the test is the player, and begins at an empty profile window.
#pragma once

#include "support/characters.h"
#include "support/headless_player.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Game : testing::Test, HeadlessPlayer {
    Game() { openProfile(*this); }

    /// "Delete" in the bar, which leaves an empty profile window.
    void startOver() { click("Form12.Command5"); }
};
