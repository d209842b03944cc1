/*
 * Holds the state common to controls and ties it to the window and the desktop. The accessors for
 * text, enabled and visible load the window first; writes go through change, which loads too and
 * refreshes the platform only if the value differs. The user's acts run as desktop events and are
 * dropped when the control is not usable.
 */
#include "ui/control.h"

#include "ui/window.h"

namespace ui {

Control::Control(Window* window, std::string name, Rect place, Style style, ControlDesign design)
    : window_(*window), name_(std::move(name)), place_(place), style_(style), design_(std::move(design)),
      text_(design_.text), enabled_(design_.enabled), visible_(design_.visible) {
    // The window keeps a bare pointer, which pinning keeps valid while the control lives.
    window_.controls_.push_back(this);
}

const std::string& Control::text() const {
    load();
    return text_;
}

bool Control::enabled() const {
    load();
    return enabled_;
}

bool Control::visible() const {
    load();
    return visible_;
}

void Control::setText(std::string_view text) {
    change(text_, text);
}

void Control::setEnabled(bool enabled) {
    change(enabled_, enabled);
}

void Control::setVisible(bool visible) {
    change(visible_, visible);
}

// Reads the fields directly, because the accessors would load the window.
bool Control::usable() const {
    return enabled_ && visible_ && window_.shown();
}

void Control::focus() {
    // Not an input: the focus also moves when a list opens, and that must not dismiss the list.
    if (usable())
        window_.desktop().dispatch([this] { onGotFocus.raise(); });
}

// Writes the fields directly: change would load the window and refresh the platform for each one.
void Control::reset() {
    text_ = design_.text;
    enabled_ = design_.enabled;
    visible_ = design_.visible;
}

void Control::load() const {
    window_.load();
}

void Control::input(const std::function<void()>& event) const {
    if (usable())
        window_.desktop().dispatchInput(event);
}

void Control::refresh() {
    window_.desktop().platform().refresh(*this);
}

std::string numbered(std::string_view family, int number) {
    return std::string(family) + std::to_string(number);
}

std::string indexed(std::string_view array, int index) {
    return std::string(array) + '(' + std::to_string(index) + ')';
}

} // namespace ui
