#include "ui/text.h"

#include <gmock/gmock.h>

namespace {

TEST(Text, NineBlanksStartALineAndEightDoNot) {
    EXPECT_EQ(ui::withLineBreaks("a        b         c"), "a        b\nc");
    EXPECT_EQ(ui::withLineBreaks(std::string(90, ' ') + "a" + std::string(92, ' ') + "b"), "a\nb");
}

TEST(Text, Windows1252HasOneByteForEachCharacter) {
    EXPECT_EQ(ui::toWindows1252("à°ÿ€’ŒŸ"), "\xE0\xB0\xFF\x80\x92\x8C\x9F");
    EXPECT_EQ(ui::toWindows1252("a😀ő中\u0081z"), "a????z");
}

} // namespace
