// The real executable on a real desktop, from the splash to its exit status.
#include "support/characters.h"
#include "support/desktop_player.h"
#include "support/scratch_folder.h"
#include "support/widgets.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

TEST(EndToEnd, ACharacterIsMadeWithMouseAndKeyboardAndWrittenToItsSheet) {
    const VirtualScreen screen;
    const ScratchFolder folder;
    useItalianNumbers();
    DesktopPlayer player(screen, ORVANTA_EXECUTABLE);

    openProfile(player);
    player.pick("Form3.Combo1", "Avari  (Elfi Silvani del Bosco Atro)");
    player.stepDown("Form3.Combo1"); // To the half-elf, whose message box must appear.
    firstAgeCharacter.play(player);
    player.close("Form8");
    EXPECT_EQ(writeSheet(player, folder / "scheda.doc", firstAgeCharacter.name), firstAgeCharacter.expectedSheet());

    player.click("Form12.Command2");
    player.click("Form16.Command1");
    EXPECT_THAT(screen.windows(), testing::ElementsAre(testing::Key("Form15")));
    player.click("Form15");
    EXPECT_EQ(player.process().finish(), 0);
}

} // namespace
