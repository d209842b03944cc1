// What the window layer needs of the machine. A platform shows state and reports input; it decides no event rule.
#pragma once

#include "ui/number_format.h"
#include "ui/pinned.h"
#include "ui/text_file.h"

#include <optional>
#include <string>

namespace ui {

class Control;
class TextBox;
class Timer;
class Window;

class Platform : Pinned {
public:
    virtual ~Platform() = default;

    /// Puts the window on the screen, in front of the others.
    virtual void show(Window& window) = 0;
    virtual void hide(Window& window) = 0;
    /// Forgets a window that is being unloaded, possibly from within one of its own events.
    virtual void discard(Window& window) = 0;
    /// The control's state has changed.
    virtual void refresh(Control& control) = 0;
    /// Gives the box the focus and selects its text.
    virtual void select(TextBox& box) = 0;

    virtual void start(Timer& timer) = 0;
    virtual void stop(Timer& timer) = 0;

    /// Returns once the user has read the message.
    virtual void messageBox(const std::string& title, const std::string& text) = 0;
    virtual void quit() = 0;

    virtual NumberFormat numberFormat() const = 0;
    /// Where a file of this name is offered to be written.
    virtual std::string documentPath(const std::string& fileName) const = 0;
    /// Replaces the file only once all the bytes are written. On failure nothing on the disk has changed.
    virtual std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes) = 0;
};

} // namespace ui
