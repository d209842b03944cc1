/*
 * Keeps a fault mark in step with the text: any real change clears it and then raises onChange,
 * while setting the same text does neither. Typing goes through the same setText.
 */
#include "ui/text_box.h"

#include "ui/text.h"
#include "ui/window.h"

namespace ui {

TextBox::TextBox(Window* window, std::string name, Rect place, Style style, ControlDesign design,
                 TextBoxOptions options)
    : Control(window, std::move(name), place, style, std::move(design)), options_(options) {}

void TextBox::setText(std::string_view text) {
    if (this->text() == text)
        return;
    atFault_ = false;
    Control::setText(text);
    onChange.raise();
}

void TextBox::markAtFault() {
    change(atFault_, true);
    window().desktop().platform().select(*this);
}

bool TextBox::atFault() const {
    load();
    return atFault_;
}

void TextBox::type(std::string_view text) {
    if (options_.locked)
        return;
    // The cut comes first and counts characters, so it never splits a UTF-8 sequence.
    const std::string_view allowed = firstCharacters(text, options_.maxLength);
    input([&] { setText(options_.lines == Lines::Single ? onOneLine(allowed) : std::string(allowed)); });
}

void TextBox::reset() {
    Control::reset();
    atFault_ = false;
}

} // namespace ui
