#include "support/widgets.h"
#include "ui/qt/fitted_text.h"
#include "ui/qt/placement.h"
#include "ui/qt/qt_platform.h"

#include <QFontMetrics>
#include <gmock/gmock.h>

namespace {

TEST(Placement, AWindowMovesOnlyAsFarAsPanelsAndTitleBarsRequire) {
    const ui::WindowDesign strip{.place = {60, 315, 15240, 225}};
    const ui::WindowDesign upper{.place = {60, 930, 4200, 8715}, .below = "strip"};
    const ui::WindowDesign lower{.place = {30, 5640, 4230, 8715}, .below = "strip"};

    const QMargins slim(1, 20, 1, 5);
    const ui::qt::Screen tallScreen{{0, 0, 1366, 1024}, {0, 0, 1366, 1024}};
    const QRect stripPlace = ui::qt::placeOnScreen(strip, 0, slim, tallScreen);
    EXPECT_EQ(stripPlace, QRect(4, 21, 1016, 15));
    EXPECT_EQ(ui::qt::placeOnScreen(upper, 0, slim, tallScreen, stripPlace.marginsAdded(slim)), QRect(4, 62, 280, 581));
    EXPECT_EQ(ui::qt::placeOnScreen(lower, 0, slim, tallScreen, stripPlace.marginsAdded(slim)),
              QRect(2, 376, 282, 581));

    // A panel above, title bars of 37 pixels, and a strip that the window manager has made 41 pixels high.
    const QMargins tall(1, 37, 1, 1);
    const ui::qt::Screen panelAbove{{0, 0, 1366, 768}, {0, 32, 1366, 736}};
    EXPECT_EQ(ui::qt::placeOnScreen(strip, 0, tall, panelAbove).top(), 69);
    const QRect heightened = QRect(4, 69, 1016, 41).marginsAdded(tall);
    EXPECT_EQ(ui::qt::placeOnScreen(upper, 0, tall, panelAbove, heightened).top(), 148);
    // What would run past the bottom is cut off there, and stays in its place.
    EXPECT_EQ(ui::qt::placeOnScreen(lower, 0, tall, panelAbove, heightened), QRect(2, 376, 282, 391));
}

// The frame, the screen and the bar's edges are the X server's, in device pixels; the places are Qt's.
TEST(Placement, AtEveryScaleTheRulesHoldInTheScreensOwnPixels) {
    const ui::WindowDesign strip{.place = {60, 315, 15240, 225}};
    const ui::WindowDesign upper{.place = {60, 930, 4200, 8715}, .below = "strip"};
    const ui::WindowDesign lower{.place = {30, 5640, 4230, 8715}, .below = "strip"};
    const ui::qt::Scale doubled{2, {}};
    const QMargins slim(1, 20, 1, 5);
    const ui::qt::Screen wide{{0, 0, 2732, 1536}, {0, 0, 2732, 1536}};

    const QRect stripPlace = ui::qt::placeOnScreen(strip, 0, slim, wide, {}, doubled);
    EXPECT_EQ(stripPlace, QRect(4, 21, 1016, 15));
    const QRect stripEdges = doubled.toDevice(stripPlace).marginsAdded(slim);
    EXPECT_EQ(ui::qt::placeOnScreen(upper, 0, slim, wide, stripEdges, doubled), QRect(4, 62, 280, 581));
    // 752 + 778 device pixels end at 1530, the last row above the frame's lower edge; 780 would pass it.
    EXPECT_EQ(ui::qt::placeOnScreen(lower, 0, slim, wide, stripEdges, doubled), QRect(2, 376, 282, 389));

    // At 150 % the program's pixels fall on every other device pixel and a half: a title bar that must start at 70
    // starts at 71, the nearest that Qt can reach.
    const ui::qt::Scale half{1.5, {}};
    const QMargins tall(1, 37, 1, 1);
    const ui::qt::Screen panelAbove{{0, 0, 2048, 1152}, {0, 33, 2048, 1119}};
    const QRect moved = ui::qt::placeOnScreen(strip, 0, tall, panelAbove, {}, half);
    EXPECT_EQ(moved.top(), 47);
    EXPECT_EQ(half.toDevice(moved).top(), 71);
    const QRect cut = ui::qt::placeOnScreen(lower, 0, tall, panelAbove, half.toDevice(moved).marginsAdded(tall), half);
    EXPECT_EQ(half.toDevice(cut).top(), 564);
    EXPECT_LE(half.toDevice(cut).bottom(), 1150);
    EXPECT_GE(half.toDevice(cut).bottom(), 1149);

    const ui::WindowDesign splash{.place = {0, 0, 15405, 11520}, .border = ui::Border::None, .centred = true};
    EXPECT_EQ(ui::qt::placeOnScreen(splash, 0, tall, panelAbove, {}, half), QRect(169, 0, 1027, 768));
}

TEST(Placement, TheWindowsThatFillTheScreenStayWholeAndCentred) {
    const ui::WindowDesign splash{.place = {0, 0, 15405, 11520}, .border = ui::Border::None, .centred = true};
    const ui::WindowDesign magic{.place = {0, 0, 15360, 11520}, .border = ui::Border::None};
    const ui::qt::Screen panelBelow{{0, 0, 1366, 768}, {0, 0, 1366, 742}};
    EXPECT_EQ(ui::qt::placeOnScreen(splash, 0, {1, 20, 1, 5}, panelBelow), QRect(169, 0, 1027, 768));
    EXPECT_EQ(ui::qt::placeOnScreen(magic, 0, {1, 20, 1, 5}, panelBelow), QRect(0, 0, 1024, 768));
}

TEST(FittedText, ACaptionShrinksOnlyIfItMustAndThenFits) {
    support::useOffscreenWindows();
    const ui::qt::QtPlatform platform;
    const QString caption = "Giardinaggio/Erboristeria";
    EXPECT_EQ(ui::qt::FittedText(caption, ui::sans(12), {0, 0, 400, 30}).font().pixelSize(), 16);
    const QFont shrunk = ui::qt::FittedText(caption, ui::sans(12), {0, 0, 120, 17}).font();
    EXPECT_LE(QFontMetrics(shrunk).horizontalAdvance(caption), 120);
    EXPECT_GE(shrunk.pixelSize(), 9);
}

} // namespace
