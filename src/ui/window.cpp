/*
 * Moves a window between unloaded, loaded and shown, and tells the platform of each step. Whether
 * it is shown is not stored here but read from the desktop's shown_ list, whose last entry is the
 * front window. The user's acts pass through input, which drops them when the window is not shown.
 */
#include "ui/window.h"

#include "ui/control.h"
#include "ui/timer.h"

#include <algorithm>

namespace ui {

Window::Window(Desktop& desktop, WindowId id, WindowDesign design)
    : desktop_(desktop), id_(id), design_(std::move(design)) {
    desktop_.windows_.push_back(this);
}

bool Window::shown() const {
    return std::ranges::find(desktop_.shown_, this) != desktop_.shown_.end();
}

void Window::load() {
    if (loaded_)
        return;
    // Set before onLoad, so that a handler that calls load() again returns at once.
    loaded_ = true;
    for (Timer* timer : timers_)
        desktop_.platform().start(*timer);
    onLoad.raise();
}

void Window::show() {
    load();
    std::erase(desktop_.shown_, this);
    desktop_.shown_.push_back(this);
    desktop_.platform().show(*this);
    // Windows that must stay in front are shown again after this one, and so end up above it.
    // Their inFrontOf lists must not form a circle, or this would recurse without end.
    for (Window* other : desktop_.windows_)
        if (std::ranges::find(other->design_.inFrontOf, id_) != other->design_.inFrontOf.end() && other->shown())
            other->show();
}

void Window::hide() {
    if (std::erase(desktop_.shown_, this) > 0)
        desktop_.platform().hide(*this);
}

void Window::unload() {
    // Cleared even when the window is not loaded.
    keptWhenClosed_ = false;
    if (!loaded_)
        return;
    hide();
    for (Timer* timer : timers_)
        desktop_.platform().stop(*timer);
    desktop_.platform().discard(*this);
    for (Control* control : controls_)
        control->reset();
    loaded_ = false;
}

void Window::click() {
    input([this] { onClick.raise(); });
}

void Window::doubleClick() {
    input([this] { onDblClick.raise(); });
}

void Window::close() {
    if (design_.buttons != TitleButtons::None)
        input([this] { keptWhenClosed_ ? hide() : unload(); });
}

void Window::input(const std::function<void()>& event) {
    if (shown())
        desktop_.dispatchInput(event);
}

} // namespace ui
