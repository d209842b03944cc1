// A box of text. It checks nothing that is typed into it but the length.
#pragma once

#include "ui/control.h"

#include <cstddef>

namespace ui {

enum class Lines { Single, Multiple, Scrolling };

struct TextBoxOptions {
    Lines lines = Lines::Single;
    bool locked = false;
    std::size_t maxLength = unlimitedLength; ///< In characters. It limits the user, not the program.

    static constexpr std::size_t unlimitedLength = 32767;
};

class TextBox : public Control {
public:
    TextBox(Window* window, std::string name, Rect place, Style style, ControlDesign design,
            TextBoxOptions options = {});

    const TextBoxOptions& options() const { return options_; }

    void setText(std::string_view text) override;

    /// Points the user to this box: it takes the focus, and its text is selected and tinted until it changes.
    void markAtFault();
    bool atFault() const;

    Event<> onChange;

    // The user's acts.
    /// The user has edited the box so that it reads this text.
    void type(std::string_view text);

private:
    void reset() override;

    TextBoxOptions options_;
    bool atFault_ = false;
};

} // namespace ui
