/*
 * Keeps a text, its list of items and the last pick, and reports how an opened list was closed.
 * The desktop remembers the one open list, so its state is looked up there. Both pick and
 * dismissList forget the list before raising their event, so the handler finds it closed; reset
 * forgets it without an event.
 */
#include "ui/combo_box.h"

#include "ui/text.h"
#include "ui/window.h"

#include <algorithm>

namespace ui {

ComboBox::ComboBox(Window* window, std::string name, Rect place, Style style, ControlDesign design,
                   ComboBoxOptions options)
    : Control(window, std::move(name), place, style, std::move(design)), options_(std::move(options)),
      items_(options_.items) {}

const std::vector<std::string>& ComboBox::items() const {
    load();
    return items_;
}

int ComboBox::shownIndex() const {
    const auto found = std::ranges::find(items(), text());
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ComboBox::addItem(std::string_view item) {
    auto longer = items();
    longer.emplace_back(item);
    change(items_, longer);
}

void ComboBox::clear() {
    change(items_, std::vector<std::string>{});
    setText("");
    lastPick_ = -1;
}

bool ComboBox::listOpen() const {
    return window().desktop().openList_ == this;
}

void ComboBox::openList() {
    input([this] {
        window().desktop().openList_ = this;
        onDropDown.raise();
    });
}

void ComboBox::dismissList() {
    if (!listOpen())
        return;
    // Plain dispatch, since dispatchInput would find the list still open and call dismissList
    // again without end.
    window().desktop().dispatch([this] {
        forgetOpenList();
        onDismiss.raise();
    });
}

void ComboBox::pick(int index) {
    if (!usable() || index < 0 || index >= std::ssize(items_))
        return;
    // Must come before input, which would otherwise dismiss the open list and raise Dismiss ahead
    // of Click.
    forgetOpenList();
    input([this, index] {
        lastPick_ = index;
        setText(items_[static_cast<std::size_t>(index)]);
        onClick.raise();
    });
}

// If the text was wiped after a pick of item 2, a step of 1 picks item 3. With a text that is not
// in the list the start is -1, so a step of 1 picks item 0, and a step of -1 gives -2, which pick
// refuses.
void ComboBox::step(int places) {
    if (usable())
        pick((text().empty() ? lastPick_ : shownIndex()) + places);
}

void ComboBox::type(std::string_view text) {
    if (editable())
        input([&] { setText(onOneLine(text)); });
}

void ComboBox::reset() {
    Control::reset();
    items_ = options_.items;
    lastPick_ = -1;
    forgetOpenList();
}

void ComboBox::forgetOpenList() {
    if (listOpen())
        window().desktop().openList_ = nullptr;
}

} // namespace ui
