// The steps of making a character, and two whole characters whose sheets are known.
#pragma once

#include "support/player.h"

#include <array>
#include <functional>

namespace support {

enum class Age { Third, First, Second };

/// What is picked in the profile window. An empty choice stands for the first of its list.
struct Profile {
    Age age = Age::Third;
    std::string_view race = "Uomo comune";
    std::string_view education{};
    std::string_view culture{};
    std::string_view life{};
    std::string_view childhood{};
    std::string_view vocation = "Guerriero";
};

using Levels = std::array<std::string_view, 7>;

/// Waits for the splash to end, if need be, and opens the profile window.
void openProfile(Player& player);
void chooseAge(Player& player, Age age);
void chooseProfile(Player& player, const Profile& profile);

/// From the profile window's "Continua>>" to the vocation's raise.
void chooseLevels(Player& player, std::string_view profileType, const Levels& levels);
/// Picks the type and then any levels that form its mix, from the lists offered. Returns whether there are such.
bool chooseAnyLevels(Player& player, int profileTypeIndex);

/// From a fresh profile window to an enabled "Continua>>" in the next, with any levels and the first raise.
void reachContinua(Player& player, const Profile& profile = {});
/// The same, and on to the skill windows.
void reachSkills(Player& player, const Profile& profile = {});
/// Answers the conversion question. As a short cut it is brought up directly, not by spending the sixty points.
void storeExperience(Player& player, std::string_view points, std::string_view coefficient = "");
/// Returns the bytes of the file.
std::string writeSheet(Player& player, const std::string& path, std::string_view name);

struct KnownCharacter {
    /// From a fresh profile window to the moment before "Print".
    void (*play)(Player&);
    std::string_view name;
    std::string_view sheetFile;

    std::string expectedSheet() const;
};

/// A hobbit of the standard game, with a few ticks and nothing else.
extern const KnownCharacter plainCharacter;
/// An elf of the First Age, with all sixty points spent, bought bonuses and levels, and magic up to level X.
extern const KnownCharacter firstAgeCharacter;
/// The first steps of that elf: to its skill windows.
void reachFirstAgeSkills(Player& player);
/// Its next: all sixty points spent, and each notice closed as it comes, after a look at it.
void spendFirstAgePoints(Player& player, const std::function<void(ui::WindowId)>& beforeClosing = {});

} // namespace support
