/*
 * Checks that numbers are read and written with a region's own marks. Text that is malformed or
 * ambiguous yields nothing rather than a guess, and what is written must read back as the number
 * shown.
 */
#include "ui/number_format.h"

#include <gmock/gmock.h>

namespace {

// The decimal mark comes first, then the one between thousands.
const ui::NumberFormat italian{",", "."};
const ui::NumberFormat english{".", ","};

TEST(NumberFormat, ReadsTheRegionsOwnForms) {
    const std::pair<const char*, double> cases[] = {{"0,5", 0.5}, {"1.500", 1500}, {"-1.234.567,25", -1234567.25},
                                                    {" +7 ", 7},  {",5", 0.5},     {"007", 7},
                                                    {"2e3", 2000}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(italian.read(text), number) << text;
    EXPECT_EQ(english.read("1,500.5"), 1500.5);
}

TEST(NumberFormat, RefusesWhatCouldBeMisread) {
    // A thousands mark needs exactly three digits after it and a group other than a lone zero
    // before it, so "1.50" and "0.500" are refused. "1e999" is well formed but overflows a double.
    for (const char* text : {"",        " ",   "-",   ",",   "0.5",  "1.50", "1.5000", "0.500", ".500", "1,2,3",
                             "1,500.0", "1 2", "+-1", "12a", "0x10", "1e",   "e1",     "nan",   "inf",  "1e999"})
        EXPECT_EQ(italian.read(text), std::nullopt) << text;
    EXPECT_EQ(english.read("0,5"), std::nullopt);
}

TEST(NumberFormat, WritesPlainDecimalsThatReadBack) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {-0.0, "0"},
                                                    {-4, "-4"},
                                                    {20000, "20000"},
                                                    {100000 * 0.29, "29000"},
                                                    {-0.00125, "-0,00125"},
                                                    {2.0 / 3, "0,666666666666667"},
                                                    {1e21, "1000000000000000000000"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(italian.write(number), text);
        // Compared with the number as shown, since writing rounds: 2.0 / 3 reads back as
        // 0.666666666666667, not as the double it came from.
        EXPECT_EQ(italian.read(text), ui::asShown(number));
    }
}

} // namespace
