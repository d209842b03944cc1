// Plays the program as a person does, naming a control as "Form3.Combo1". An act that a person could not perform,
// such as a click on a disabled button, throws. This class acts on the controls themselves; its subclasses send the
// same acts through real widgets or a real desktop.
#pragma once

#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/window.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class Player : ui::Pinned {
public:
    virtual ~Player() = default;

    virtual ui::Desktop& desktop() = 0;
    /// Lets the time pass, and the timers tick.
    virtual void wait(std::chrono::milliseconds time) = 0;
    /// The message boxes that have been read and closed since this was last asked.
    virtual std::vector<std::string> takeMessages() = 0;

    /// A click on a control or, given a window's name alone, on its free surface.
    void click(std::string_view path);
    /// Clicks the boxes of an array whose indices are these digits.
    void tick(std::string_view array, std::string_view digits);
    void pick(std::string_view combo, std::string_view item);
    /// Opens a list, reads it and closes it without a pick.
    std::vector<std::string> browse(std::string_view combo);
    /// Presses the Down key on a closed combo.
    void stepDown(std::string_view combo);
    void type(std::string_view path, std::string_view text);
    /// The close box of the title bar.
    void close(ui::WindowId window);

    bool sees(ui::WindowId window) { return desktop().window(window).shown(); }
    std::vector<ui::WindowId> shownWindows();
    const std::string& text(std::string_view path) { return control(path).text(); }
    bool usable(std::string_view path) { return control(path).usable(); }
    /// The indices of an array's boxes that are ticked, or open, as digits.
    std::string ticks(std::string_view array) { return boxesWhere(array, &ui::CheckBox::ticked); }
    std::string openBoxes(std::string_view array) { return boxesWhere(array, &ui::CheckBox::usable); }

    ui::Control& control(std::string_view path);

protected:
    virtual void press(ui::Control& target);
    virtual void pressSurface(ui::Window& window) { window.click(); }
    virtual void pressCloseBox(ui::Window& window) { window.close(); }
    virtual void openList(ui::ComboBox& combo) { combo.openList(); }
    virtual void pickItem(ui::ComboBox& combo, int index) { combo.pick(index); }
    virtual void escapeList(ui::ComboBox& combo) { combo.dismissList(); }
    virtual void pressDown(ui::ComboBox& combo) { combo.step(1); }
    virtual void typeOver(ui::Control& target, std::string_view text);

private:
    ui::Control* find(std::string_view path);
    ui::Control& reach(std::string_view path);
    ui::Window& reachWindow(ui::WindowId id);
    std::string boxesWhere(std::string_view array, bool (ui::CheckBox::*holds)() const);
};

/// "Form3.Combo1"
std::string pathOf(const ui::Control& control);

} // namespace support
