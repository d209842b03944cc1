/*
 * Keeps the windows of the program and runs its events one at a time. An act of the user comes in
 * through dispatchInput, which first closes an open list as an event of its own and then hands the
 * act to dispatch. There the busy flag drops whatever arrives while a handler runs.
 */
#include "ui/desktop.h"

#include "ui/combo_box.h"
#include "ui/window.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

Desktop::Desktop(Platform& platform, std::string title) : platform_(platform), title_(std::move(title)) {}

Window& Desktop::window(WindowId id) const {
    const auto found = std::ranges::find(windows_, id, &Window::id);
    if (found == windows_.end())
        throw std::out_of_range("no window named " + std::string(id));
    return **found;
}

std::function<void()> Desktop::opener(WindowId id) const {
    return [this, id] { window(id).show(); };
}

void Desktop::unloadAllBut(std::initializer_list<WindowId> spared) {
    for (Window* window : windows_)
        if (std::ranges::find(spared, window->id()) == spared.end())
            window->unload();
}

void Desktop::messageBox(const std::string& text) const {
    platform_.messageBox(title_, text);
}

void Desktop::dispatch(const std::function<void()>& event) {
    if (busy_)
        return;
    busy_ = true;
    event();
    busy_ = false;
    // Checked only after the event, so a handler may close the last window and then show another.
    if (shown_.empty())
        platform_.quit();
}

void Desktop::dispatchInput(const std::function<void()>& event) {
    if (openList_)
        openList_->dismissList();
    dispatch(event);
}

} // namespace ui
