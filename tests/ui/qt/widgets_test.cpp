// The widgets follow the layer's rules under real Qt input events.
#include "../sample_window.h"
#include "support/widgets.h"
#include "ui/qt/qt_platform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Offscreen {
    Offscreen() { useOffscreenWindows(); }
};

struct Widgets : testing::Test, Offscreen {
    Widgets() {
        other.show();
        window.show();
        settle();
        window.events.clear();
    }

    static QComboBox& combo() { return widget<QComboBox>("window", "combo"); }

    ui::qt::QtPlatform platform;
    ui::Desktop desktop{platform, "title"};
    SampleWindow other{desktop, "other"};
    SampleWindow window{desktop, "window"};
};

TEST_F(Widgets, APickOfTheItemAlreadyShownIsAClickAgain) {
    for (int time = 0; time < 2; ++time) {
        openList(combo());
        clickItem(combo(), 1);
    }
    EXPECT_THAT(window.events, ElementsAre("dropDown", "pick beta", "dropDown", "pick beta"));
    EXPECT_EQ(combo().currentText().toStdString(), "beta");
}

TEST_F(Widgets, EscapeDismissesAnOpenListWhateverIsHighlighted) {
    press(combo(), Qt::Key_F4);
    press(*combo().view(), Qt::Key_Down);
    escapeList(combo());
    EXPECT_THAT(window.events, ElementsAre("dropDown", "dismiss"));
    EXPECT_EQ(combo().currentText().toStdString(), "prompt");
}

TEST_F(Widgets, EnterPicksFromAListFilledAsItOpens) {
    window.combo.onDropDown([&] {
        window.combo.clear();
        window.combo.addItems(std::array{"uno", "due"});
    });
    press(combo(), Qt::Key_Down, Qt::AltModifier);
    press(*combo().view(), Qt::Key_End);
    press(*combo().view(), Qt::Key_Return);
    press(combo(), Qt::Key_F4);
    press(*combo().view(), Qt::Key_Return);
    EXPECT_THAT(window.events, ElementsAre("pick due", "pick due")) << "the list reopens on the last pick";
}

TEST_F(Widgets, AnEmptyListIsDismissedAtOnce) {
    window.combo.clear();
    openList(combo());
    EXPECT_THAT(window.events, ElementsAre("dropDown", "dismiss"));
}

TEST_F(Widgets, OnAClosedComboArrowsPickAndTheWheelDoesNot) {
    for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_PageDown})
        press(combo(), key);
    QWheelEvent wheel({}, {}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo(), &wheel);
    EXPECT_THAT(window.events, ElementsAre("pick alfa", "pick beta", "pick alfa"));
    EXPECT_EQ(combo().currentText().toStdString(), "alfa");
}

TEST_F(Widgets, TypedTextIsNeitherCompletedNorPickedNorListed) {
    for (const char* text : {"be", "beta", "delta"}) {
        typeOver(combo(), "");
        QTest::keyClicks(&combo(), text);
        press(combo(), Qt::Key_Return);
        press(combo(), Qt::Key_Tab);
        EXPECT_EQ(window.combo.text(), text);
        EXPECT_EQ(combo().currentText().toStdString(), text);
    }
    EXPECT_EQ(combo().count(), 3);
    EXPECT_THAT(window.events, testing::Each("window")) << "only Enter, passed on to the window";
}

TEST_F(Widgets, ABoxUntickedInsideItsOwnClickShowsUnticked) {
    int clicks = 0;
    window.boxes.onClick([&](int index) {
        ++clicks;
        window.boxes[index].setTicked(false);
    });
    auto& box = widget<QCheckBox>("window", "boxes(1)");
    click(box);
    press(box, Qt::Key_Space);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks, 4);
}

TEST_F(Widgets, AWindowUnloadedByItsOwnButtonComesBackFresh) {
    typeOver(widget("window", "box"), "typed");
    EXPECT_EQ(window.box.text(), "typed");
    window.button.onClick([&] {
        window.unload();
        window.events.emplace_back("ran on");
    });
    click(widget("window", "button"));
    EXPECT_THAT(window.events, ElementsAre("ran on"));
    EXPECT_EQ(shownWidget("window"), nullptr);
    EXPECT_FALSE(window.loaded());

    window.show();
    EXPECT_EQ(widget<QLineEdit>("window", "box").text().toStdString(), "design");
}

TEST_F(Widgets, ALabelWithoutAHandlerSwallowsTheClick) {
    auto& label = widget<QLabel>("window", "label");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    click(label);
    EXPECT_THAT(window.events, IsEmpty());
    click(*shownWidget("window"));
    EXPECT_THAT(window.events, ElementsAre("window"));
}

TEST_F(Widgets, TabFollowsTheOrderOfDeclaration) {
    window.button.onGotFocus(window.record("focus"));
    combo().setFocus();
    for (const char* next : {"box", "button", "boxes(0)", "boxes(1)", "combo"}) {
        press(*shownWidget("window")->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(shownWidget("window")->focusWidget()->objectName().toStdString(), next);
    }
    EXPECT_THAT(window.events, ElementsAre("focus"));
}

TEST_F(Widgets, NoTimerTicksBehindAMessageBox) {
    window.timer.onTimer(window.record("tick"));
    window.button.onClick([&] {
        window.events.clear();
        QTimer::singleShot(60, [] { QApplication::activeModalWidget()->close(); });
        desktop.messageBox("message");
        EXPECT_THAT(window.events, IsEmpty());
    });
    click(widget("window", "button"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.events.empty(); }));
}

} // namespace
