/*
 * Plays characters up to the sheet and compares the file written through Form17 with known bytes
 * or telling parts of them. Each test has a scratch folder of its own, and the farewell window
 * shows which name was last written.
 */
#include "game_test.h"
#include "support/scratch_folder.h"

namespace {

struct Sheet : Game {
    std::string write(std::string_view name = "Nome") { return writeSheet(*this, path, name); }

    std::string farewellName() {
        click("Form12.Command2");
        click("Form16.Command1");
        return text("Form15.Label2");
    }

    // Declared before path, which is built from it.
    ScratchFolder folder;
    std::string path = folder / "scheda è 😀.doc";
};

TEST_F(Sheet, IsExactToTheByteForOneCharacterAfterAnother) {
    // The plain character comes again last, to show that nothing of the elf is left in its sheet.
    for (const KnownCharacter* character : {&plainCharacter, &firstAgeCharacter, &plainCharacter}) {
        character->play(*this);
        EXPECT_EQ(write(character->name), character->expectedSheet());
        startOver();
    }
    EXPECT_THAT(takeMessages(), IsEmpty());
    reachSkills(*this);
    // No sheet was written for this new character, so the name is still that of the last one
    // written.
    EXPECT_EQ(farewellName(), plainCharacter.name);
}

TEST_F(Sheet, LosesNothingToClosedWindowsAReloadedCalculatorOrIndietro) {
    firstAgeCharacter.play(*this);
    click("Form12.Command4");
    click("Form18.Command2");
    tick("Form24.Check4", "0");
    click("Form24.Command3");
    for (const ui::WindowId window : {"Form3", "Form4", "Form5", "Form8", "Form28"})
        close(window);
    EXPECT_EQ(write(firstAgeCharacter.name), firstAgeCharacter.expectedSheet());
}

TEST_F(Sheet, AHalfElfWithExperienceHasTheMostLinesAndAnyNameFits) {
    reachSkills(*this, {.race = "Mezzelfo"});
    storeExperience(*this, "700");
    const std::string sheet = write("€ł😀\n<b>");
    // The euro sign has a byte in Windows-1252, 0x80. The other two characters have none and
    // become one question mark each, and the line break becomes a blank.
    EXPECT_THAT(sheet, testing::StartsWith("\x80?? <b>\r\n"));
    EXPECT_THAT(sheet, HasSubstr("\r\nHa scelto di appartenere alla cultura: Elfica\r\nNoldor\r\n\r\nPossanza:"));
    EXPECT_THAT(sheet, HasSubstr("\r\nPX totali:700,     Px ancora da assegnare:700\r\n\r\n\r\nPOSSANZA:"));
    EXPECT_EQ(std::ranges::count(sheet, '\n'), 220);
}

TEST_F(Sheet, AFailedWriteIsToldAndChangesNothing) {
    reachSkills(*this);
    const std::string earlier = write("Primo");
    for (const auto& [badPath, reason] : {std::pair<std::string, std::string>{"", "alcun percorso"},
                                          {folder / "manca/a.doc", "non esiste"},
                                          {folder.path(), "una cartella, non un file"}}) {
        type("Form17.Text1", badPath);
        type("Form17.Text2", "Secondo");
        click("Form17.Command1");
        EXPECT_THAT(takeMessages(), ElementsAre(testing::AllOf(HasSubstr('"' + badPath + '"'), HasSubstr(reason))));
        EXPECT_EQ(text("Form17.Text1"), badPath);
    }
    EXPECT_EQ(readFile(path), earlier);
    // The one entry is the earlier sheet: no failed attempt left a file behind.
    EXPECT_EQ(folder.entryCount(), 1);
    EXPECT_EQ(farewellName(), "Primo");
}

} // namespace
