// A bare check square, alone or in an array with one handler.
#pragma once

#include "ui/control.h"

#include <deque>
#include <vector>

namespace ui {

class CheckBox : public Control {
public:
    CheckBox(Window* window, std::string name, int left, int top, ControlDesign design);

    bool ticked() const;
    /// A change raises Click at once: the handler has run to its end when this returns.
    void setTicked(bool ticked);
    /// Sets the tick without a Click, to bring back a state whose consequences are already accounted for.
    void restore(bool ticked);

    Event<> onClick;

    // The user's acts.
    void click();

private:
    void reset() override;

    bool ticked_ = false;
};

class CheckBoxArray : Pinned {
public:
    struct Member {
        int left;
        int top;
        ControlDesign design;
    };

    CheckBoxArray(Window* window, std::string_view name, const std::vector<Member>& members);

    int size() const { return static_cast<int>(boxes_.size()); }
    CheckBox& operator[](int index) { return boxes_.at(static_cast<std::size_t>(index)); }
    const CheckBox& operator[](int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

    int tickedCount() const;
    int enabledCount() const;
    void setEnabled(bool enabled);
    /// From index 0 upwards. Each box that was ticked raises its Click before the next is touched.
    void untickAll();

    /// The Click of any of the boxes, with its index.
    Event<int> onClick;

private:
    std::deque<CheckBox> boxes_;
};

} // namespace ui
