// A window: its fixed design, whether it is loaded and shown, and its controls.
//
// The object lives as long as the program, so its own variables outlive an unload and a handler may unload its own
// window and run on. What comes and goes is the state of the controls: an unload puts them back to their design.
#pragma once

#include "ui/design.h"
#include "ui/desktop.h"
#include "ui/event.h"

#include <string>
#include <vector>

namespace ui {

enum class Border { None, FixedSingle, FixedDialog, Sizable };

/// What the window manager lets the user do to a window.
enum class TitleButtons { None, Close, CloseMinimise, All };

struct WindowDesign {
    std::string caption{};
    std::string description{}; ///< The accessible name of a window that has no caption.
    Rect place{};              ///< The inner area: inside the border, below the title bar and the menu.
    std::string picture{};     ///< Drawn unscaled from the top-left corner.
    Color paper = color::parchment;
    Border border = Border::Sizable;
    TitleButtons buttons = TitleButtons::Close;
    bool inTaskBar = true;
    bool centred = false;
    WindowId below{};                  ///< A window that stays in sight: this one's title bar stays below it.
    std::vector<WindowId> inFrontOf{}; ///< Windows that this one never goes behind, the frontmost last.
};

class Window : Pinned {
public:
    Window(Desktop& desktop, WindowId id, WindowDesign design);

    Desktop& desktop() const { return desktop_; }
    WindowId id() const { return id_; }
    const WindowDesign& design() const { return design_; }
    /// In the order of their declaration, which is also the order of the Tab key.
    const std::vector<Control*>& controls() const { return controls_; }

    bool loaded() const { return loaded_; }
    bool shown() const;

    /// Loads the window hidden, unless it is loaded. Any use of one of its controls does the same.
    void load();
    /// Loads the window if need be and brings it to the front.
    void show();
    void hide();
    void unload();
    /// Until the program next unloads the window, its close box only hides it.
    void keepWhenClosed() { keptWhenClosed_ = true; }

    Event<> onLoad;
    Event<> onClick;
    Event<> onDblClick;

    // The user's acts.
    void click();
    void doubleClick();
    void close();

private:
    friend class Control;
    friend class Timer;

    void input(const std::function<void()>& event);

    Desktop& desktop_;
    WindowId id_;
    WindowDesign design_;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
    bool loaded_ = false;
    bool keptWhenClosed_ = false;
};

} // namespace ui
