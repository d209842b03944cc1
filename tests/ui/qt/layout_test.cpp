#include "support/widgets.h"
#include "ui/qt/fitted_text.h"
#include "ui/qt/placement.h"
#include "ui/qt/qt_platform.h"

#include <QFontMetrics>
#include <gmock/gmock.h>

namespace {

TEST(Placement, AWindowMovesOnlyAsFarAsPanelsAndTitleBarsRequire) {
    const ui::WindowDesign strip{.place = {60, 315, 15240, 225}};
    const ui::WindowDesign under{.place = {60, 930, 4200, 8715}, .below = strip.place};

    const QMargins slim(1, 20, 1, 5);
    const QRect wholeScreen(0, 0, 1366, 768);
    EXPECT_EQ(ui::qt::placeOnScreen(strip, 0, slim, wholeScreen), QRect(4, 21, 1016, 15));
    EXPECT_EQ(ui::qt::placeOnScreen(under, 0, slim, wholeScreen), QRect(4, 62, 280, 581));

    const QMargins tall(1, 37, 1, 1);
    const QRect belowPanel(0, 32, 1366, 736);
    EXPECT_EQ(ui::qt::placeOnScreen(strip, 0, tall, belowPanel).top(), 69);
    EXPECT_EQ(ui::qt::placeOnScreen(under, 0, tall, belowPanel).top(), 122);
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
