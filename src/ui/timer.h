// Ticks for as long as its window is loaded, shown or not, and never while another handler is running.
#pragma once

#include "ui/window.h"

#include <chrono>

namespace ui {

class Timer : Pinned {
public:
    Timer(Window* window, std::chrono::milliseconds interval) : window_(*window), interval_(interval) {
        window_.timers_.push_back(this);
    }

    std::chrono::milliseconds interval() const { return interval_; }

    Event<> onTimer;

    /// Called by the platform each time the interval has passed.
    void tick() {
        window_.desktop().dispatch([this] { onTimer.raise(); });
    }

private:
    Window& window_;
    std::chrono::milliseconds interval_;
};

} // namespace ui
