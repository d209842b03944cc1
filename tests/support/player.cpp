/*
 * Turns a control's path into the control itself, refuses what a person could not use, and hands
 * the act to a virtual method. A subclass can thus replace how an act is carried out, while the
 * lookup and the refusals stay the same for all. Failures are exceptions, so a test stops at the
 * first impossible act.
 */
#include "support/player.h"

#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <algorithm>
#include <stdexcept>

namespace support {

void Player::click(std::string_view path) {
    if (path.find('.') == std::string_view::npos)
        pressSurface(reachWindow(path));
    else
        press(reach(path));
}

void Player::tick(std::string_view array, std::string_view digits) {
    // The digits "02" click boxes 0 and 2, in that order, so only indices 0 to 9 can be named. A
    // box that is already ticked is clicked all the same.
    for (const char digit : digits)
        click(ui::indexed(array, digit - '0'));
}

void Player::pick(std::string_view combo, std::string_view item) {
    auto& target = dynamic_cast<ui::ComboBox&>(reach(combo));
    openList(target);
    // The item's position in the list is what pickItem needs, and the first of equal items is
    // taken.
    const auto found = std::ranges::find(target.items(), item);
    if (found == target.items().end())
        throw std::logic_error(pathOf(target) + " does not offer " + std::string(item));
    pickItem(target, static_cast<int>(found - target.items().begin()));
}

std::vector<std::string> Player::browse(std::string_view combo) {
    auto& target = dynamic_cast<ui::ComboBox&>(reach(combo));
    openList(target);
    std::vector<std::string> items = target.items();
    escapeList(target);
    return items;
}

void Player::stepDown(std::string_view combo) {
    pressDown(dynamic_cast<ui::ComboBox&>(reach(combo)));
}

void Player::type(std::string_view path, std::string_view text) {
    typeOver(reach(path), text);
}

void Player::close(ui::WindowId window) {
    pressCloseBox(reachWindow(window));
}

std::vector<ui::WindowId> Player::shownWindows() {
    std::vector<ui::WindowId> ids;
    for (const ui::Window* window : desktop().shownWindows())
        ids.push_back(window->id());
    return ids;
}

ui::Control& Player::control(std::string_view path) {
    if (ui::Control* found = find(path))
        return *found;
    throw std::logic_error("there is no " + std::string(path));
}

void Player::press(ui::Control& target) {
    if (auto* box = dynamic_cast<ui::CheckBox*>(&target))
        box->click();
    else
        dynamic_cast<ui::Clickable&>(target).click();
}

void Player::typeOver(ui::Control& target, std::string_view text) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&target))
        combo->type(text);
    else
        dynamic_cast<ui::TextBox&>(target).type(text);
}

ui::Control* Player::find(std::string_view path) {
    const std::size_t dot = path.find('.');
    // "Form3.Combo1" splits into the window Form3 and the control name Combo1. A missing control
    // gives a null pointer, which control turns into an exception and boxesWhere takes as the end
    // of an array.
    const std::vector<ui::Control*>& controls = desktop().window(path.substr(0, dot)).controls();
    const auto found = std::ranges::find(controls, path.substr(dot + 1), &ui::Control::name);
    return found == controls.end() ? nullptr : *found;
}

ui::Control& Player::reach(std::string_view path) {
    // A name that does not exist already throws in here, with a message of its own.
    if (!usable(path))
        throw std::logic_error(std::string(path) + " is hidden or disabled");
    return control(path);
}

ui::Window& Player::reachWindow(ui::WindowId id) {
    if (!sees(id))
        throw std::logic_error(std::string(id) + " is not shown");
    return desktop().window(id);
}

std::string Player::boxesWhere(std::string_view array, bool (ui::CheckBox::*holds)() const) {
    std::string digits;
    ui::Control* box = &control(ui::indexed(array, 0));
    // Box 0 must exist; the walk then ends at the first index without a control, so an array must
    // have no gaps. Of boxes 0 to 3, with 1 and 3 ticked, ticks returns "13".
    for (int index = 0; box; box = find(ui::indexed(array, ++index)))
        if ((dynamic_cast<ui::CheckBox&>(*box).*holds)())
            digits += std::to_string(index);
    return digits;
}

std::string pathOf(const ui::Control& control) {
    return std::string(control.window().id()) + '.' + control.name();
}

} // namespace support
