// The controls that have no state of their own: labels, buttons, menus, images and lines.
#pragma once

#include "ui/control.h"

#include <utility>
#include <vector>

namespace ui {

class Clickable : public Control {
public:
    using Control::Control;

    Event<> onClick;

    // The user's acts.
    void click() {
        input([this] { onClick.raise(); });
    }
};

/// A transparent text, wrapped at its width. It swallows a click even when it has no handler.
class Label : public Clickable {
public:
    /// The stretch of the window, in twips, over which one heading stands.
    struct Column {
        int left;
        int width;
    };

    /// With columns, the text is a row of headings parted by runs of blanks, one for each column.
    Label(Window* window, std::string name, Rect place, Style style = {}, ControlDesign design = {},
          std::vector<Column> columns = {})
        : Clickable(window, std::move(name), place, style, std::move(design)), columns_(std::move(columns)) {}

    const std::vector<Column>& columns() const { return columns_; }

private:
    std::vector<Column> columns_;
};

class Button : public Clickable {
public:
    using Clickable::Clickable;
};

/// An entry of the menu bar or, with a parent, of that entry's submenu.
class Menu : public Clickable {
public:
    Menu(Window* window, std::string name, std::string caption, const Menu* parent = nullptr)
        : Clickable(window, std::move(name), {}, {}, {.text = std::move(caption)}), parent_(parent) {}

    const Menu* parent() const { return parent_; }

private:
    const Menu* parent_;
};

class Image : public Control {
public:
    Image(Window* window, std::string name, Rect place, std::string picture, ControlDesign design)
        : Control(window, std::move(name), place, {}, std::move(design)), picture_(std::move(picture)) {}

    const std::string& picture() const { return picture_; }

private:
    std::string picture_;
};

/// A straight rule in the ink of its style, as long and as thick as its place.
class Line : public Control {
public:
    using Control::Control;
};

} // namespace ui
