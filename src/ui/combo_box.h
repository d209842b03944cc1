// A text with a drop-down list. Only a pick raises Click: neither typing nor a text set by the program does.
//
// Every DropDown is followed by exactly one of Click and Dismiss, before any other act of the user is handled.
#pragma once

#include "ui/control.h"

#include <vector>

namespace ui {

struct ComboBoxOptions {
    std::vector<std::string> items{};
    bool editable = true;
};

class ComboBox : public Control {
public:
    ComboBox(Window* window, std::string name, Rect place, Style style, ControlDesign design,
             ComboBoxOptions options = {});

    bool editable() const { return options_.editable; }

    const std::vector<std::string>& items() const;
    /// The index of the item that the text equals, or -1.
    int shownIndex() const;
    void addItem(std::string_view item);
    template <typename Range>
    void addItems(const Range& items) {
        for (const auto& item : items)
            addItem(item);
    }
    /// Empties the list, and the text with it.
    void clear();

    bool listOpen() const;

    Event<> onDropDown; ///< Before the list opens.
    Event<> onClick;    ///< An item was picked, even the one already shown. The text is that item.
    Event<> onDismiss;  ///< The list closed without a pick.

    // The user's acts.
    void openList();
    void dismissList();
    void pick(int index);
    /// An arrow key on the closed combo: picks the item this many places from the one shown, if there is one. Where
    /// the program has wiped a pick from the text, the steps go on from that pick.
    void step(int places);
    /// The user has edited the combo so that it reads this text.
    void type(std::string_view text);

private:
    void reset() override;
    void forgetOpenList();

    ComboBoxOptions options_;
    std::vector<std::string> items_;
    int lastPick_ = -1;
};

} // namespace ui
