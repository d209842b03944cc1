/*
 * Checks which events the ui layer raises and in what order, by driving a sample window without a
 * display. The handlers append to the window's events list, which the tests compare after acting
 * on its controls. Time passes through platform.advance, and what a message box holds up is played
 * from whileMessageIsOpen.
 */
#include "sample_window.h"
#include "support/headless_platform.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Events : testing::Test {
    support::HeadlessPlatform platform;
    ui::Desktop desktop{platform, "title"};
    SampleWindow window{desktop, "window"};

    // Drops what showing has recorded, so that the lists compared hold only what the test itself
    // brings about.
    void showWindow() {
        window.show();
        window.events.clear();
    }
};

TEST_F(Events, FirstUseOfAControlLoadsItsWindowOnceAndHidden) {
    window.onLoad([&] {
        window.events.emplace_back("load");
        window.box.setText("loaded");
    });
    // Reading the text is the first use and loads the window; the later show must not add a second
    // "load".
    EXPECT_EQ(window.box.text(), "loaded");
    EXPECT_FALSE(window.shown());
    window.show();
    EXPECT_THAT(window.events, ElementsAre("load"));
}

TEST_F(Events, UnloadingPutsControlsBackToTheirDesignButHidingDoesNot) {
    showWindow();
    window.boxes[0].click();
    window.box.type("typed");
    window.combo.clear();
    window.button.setEnabled(false);
    window.hide();
    EXPECT_TRUE(window.boxes[0].ticked());

    window.unload();
    EXPECT_FALSE(window.boxes[0].ticked());
    EXPECT_EQ(window.box.text(), "design");
    EXPECT_EQ(window.combo.text(), "prompt");
    EXPECT_EQ(window.combo.items().size(), 3);
    EXPECT_TRUE(window.button.enabled());
    // The "load" comes after the unloading: asking for the tick loads the window anew. The one
    // from showWindow was cleared.
    EXPECT_THAT(window.events, ElementsAre("box 0", "load"));
}

TEST_F(Events, ACheckBoxSetFromCodeRunsItsClickNestedAndOnlyOnAChange) {
    showWindow();
    window.boxes.onClick([&](int index) {
        window.events.emplace_back(window.boxes[index].ticked() ? "enter ticked" : "enter unticked");
        window.boxes[index].setTicked(false);
        window.events.emplace_back("leave");
    });
    window.boxes[1].click();
    // The click ticks the box and enters the handler, whose setTicked(false) is a change and
    // enters it again. The inner setTicked(false) changes nothing, so the nesting stops there, and
    // both leave.
    EXPECT_THAT(window.events, ElementsAre("enter ticked", "enter unticked", "leave", "leave"));
}

TEST_F(Events, HiddenDisabledAndUnshownControlsTakeNoInput) {
    window.button.click();
    // Input to a window not yet loaded is dropped and, unlike reading a control, does not load it.
    EXPECT_FALSE(window.loaded());
    showWindow();
    window.button.setVisible(false);
    window.button.click();
    window.boxes.setEnabled(false);
    window.boxes[0].click();
    EXPECT_THAT(window.events, IsEmpty());
}

TEST_F(Events, OnlyAPickRaisesAComboClick) {
    showWindow();
    window.combo.setText("alfa");
    window.combo.type("beta");
    window.combo.step(1);
    window.combo.step(1);
    window.combo.clear();
    EXPECT_EQ(window.combo.text(), "");
    // From the typed "beta" the first step reaches "gamma", the last of three items; the second
    // has nowhere to go and raises nothing.
    EXPECT_THAT(window.events, ElementsAre("pick gamma"));
}

TEST_F(Events, EveryDropDownEndsInAPickOrADismissalBeforeTheNextAct) {
    showWindow();
    window.combo.openList();
    window.combo.pick(0);
    window.combo.dismissList();
    window.combo.openList();
    window.button.click();
    // The pick has already ended the first list, so dismissList adds nothing. The second is still
    // open when the button is clicked, and its dismissal comes before the click.
    EXPECT_THAT(window.events, ElementsAre("dropDown", "pick alfa", "dropDown", "dismiss", "button"));
}

TEST_F(Events, ATextBoxLimitsWhatIsTypedAndLosesItsTintWhenEdited) {
    showWindow();
    window.box.onChange(window.record("change"));
    window.box.markAtFault();
    EXPECT_EQ(platform.selected, &window.box);
    window.box.type("è\nè😀èèèèèè");
    // The line break becomes a space, and ten characters are cut to eight, the emoji taken as one.
    // The whole typing raises a single change.
    EXPECT_EQ(window.box.text(), "è è😀èèèè");
    EXPECT_FALSE(window.box.atFault());
    EXPECT_THAT(window.events, ElementsAre("change"));
}

TEST_F(Events, ATimerTicksWhileItsWindowIsLoadedButNeverInsideAHandler) {
    int ticks = 0;
    window.timer.onTimer([&] { ++ticks; });
    platform.advance(50ms);
    showWindow();
    platform.advance(35ms);
    // The 50 ms before loading bring no ticks, neither then nor made up later.
    EXPECT_EQ(ticks, 3);

    window.button.onClick([&] { desktop.messageBox("message"); });
    platform.whileMessageIsOpen = [&] { platform.advance(50ms); };
    window.button.click();
    window.unload();
    platform.advance(50ms);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Events, TheProgramEndsWhenAnEventLeavesNoWindowShown) {
    SampleWindow other{desktop, "other"};
    showWindow();
    // Between these two calls no window is shown, yet the program goes on: what counts is the
    // state once the event is over.
    window.button.onClick([&] {
        window.unload();
        other.show();
    });
    window.button.click();
    EXPECT_FALSE(platform.hasQuit);

    window.load();
    other.close();
    EXPECT_TRUE(platform.hasQuit) << "a hidden window must not keep the program alive";
}

TEST_F(Events, AKeptWindowIsOnlyHiddenByItsCloseBoxUntilItIsUnloaded) {
    showWindow();
    window.keepWhenClosed();
    window.close();
    EXPECT_TRUE(window.loaded());
    // Unloading also drops the wish to be kept, so the second close, made without asking again,
    // unloads the window.
    window.unload();
    window.show();
    window.close();
    EXPECT_FALSE(window.loaded());
}

} // namespace
