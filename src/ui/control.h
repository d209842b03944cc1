// What all controls share: a name, a place, a text, and being enabled and visible.
//
// Reading or writing any state loads the control's window first. Only the user's acts raise events, with two
// exceptions: a check box's Click and a text box's Change also follow a change made by the program.
#pragma once

#include "ui/design.h"
#include "ui/event.h"
#include "ui/pinned.h"

#include <functional>
#include <string>
#include <string_view>

namespace ui {

class Window;

struct ControlDesign {
    std::string text{};
    std::string description{}; ///< What the control is, for a screen reader, where its text does not say so.
    std::string toolTip{};
    bool enabled = true;
    bool visible = true;
};

class Control : Pinned {
public:
    Control(Window* window, std::string name, Rect place, Style style = {}, ControlDesign design = {});
    virtual ~Control() = default;

    Window& window() const { return window_; }
    const std::string& name() const { return name_; }
    Rect place() const { return place_; }
    const Style& style() const { return style_; }
    const ControlDesign& design() const { return design_; }

    const std::string& text() const;
    bool enabled() const;
    bool visible() const;
    virtual void setText(std::string_view text);
    void setEnabled(bool enabled);
    void setVisible(bool visible);

    /// Whether the user can act on the control now. Asking does not load the window.
    bool usable() const;

    Event<> onGotFocus;

    // The user's acts.
    void focus();

protected:
    /// Puts the state back to the design.
    virtual void reset();

    void load() const;
    /// Runs an act of the user, if the control is usable.
    void input(const std::function<void()>& event) const;

    /// Sets a piece of state and tells the platform. Returns whether it was different.
    template <typename State, typename Value>
    bool change(State& state, const Value& value) {
        load();
        if (state == value)
            return false;
        state = value;
        refresh();
        return true;
    }

private:
    friend class Window;

    void refresh();

    Window& window_;
    std::string name_;
    Rect place_;
    Style style_;
    ControlDesign design_;
    std::string text_;
    bool enabled_;
    bool visible_;
};

/// The name of one of a numbered family of controls: "Text" and 7 give "Text7".
std::string numbered(std::string_view family, int number);
/// The name of a member of a control array: "chkLotta" and 3 give "chkLotta(3)".
std::string indexed(std::string_view array, int index);

} // namespace ui
