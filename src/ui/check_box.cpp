/*
 * Keeps a tick that announces its own changes, singly or in an array that passes on the index of
 * the box. A user's click and a tick set by the program both end in setTicked, which stores the
 * new value before it raises Click, so a handler reads the new state. Setting the same value again
 * raises nothing, and restore and reset bypass the event.
 */
#include "ui/check_box.h"

#include <algorithm>

namespace ui {

namespace {
// In twips: 13 pixels of 15 twips each.
constexpr int side = 195;
}

CheckBox::CheckBox(Window* window, std::string name, int left, int top, ControlDesign design)
    : Control(window, std::move(name), {left, top, side, side}, {}, std::move(design)) {}

bool CheckBox::ticked() const {
    load();
    return ticked_;
}

void CheckBox::setTicked(bool ticked) {
    if (change(ticked_, ticked))
        onClick.raise();
}

void CheckBox::restore(bool ticked) {
    change(ticked_, ticked);
}

void CheckBox::click() {
    input([this] { setTicked(!ticked_); });
}

void CheckBox::reset() {
    Control::reset();
    ticked_ = false;
}

CheckBoxArray::CheckBoxArray(Window* window, std::string_view name, const std::vector<Member>& members) {
    for (const Member& member : members) {
        const int index = size();
        CheckBox& box = boxes_.emplace_back(window, indexed(name, index), member.left, member.top, member.design);
        // The handler keeps this pointer, which stays valid because the array is pinned.
        box.onClick([this, index] { onClick.raise(index); });
    }
}

int CheckBoxArray::tickedCount() const {
    return static_cast<int>(std::ranges::count_if(boxes_, &CheckBox::ticked));
}

int CheckBoxArray::enabledCount() const {
    return static_cast<int>(std::ranges::count_if(boxes_, &CheckBox::enabled));
}

void CheckBoxArray::setEnabled(bool enabled) {
    for (CheckBox& box : boxes_)
        box.setEnabled(enabled);
}

void CheckBoxArray::untickAll() {
    for (CheckBox& box : boxes_)
        box.setTicked(false);
}

} // namespace ui
