// An event with at most one handler. Raising an event that nobody handles does nothing.
#pragma once

#include <functional>
#include <utility>

namespace ui {

template <typename... Arguments>
class Event {
public:
    /// Replaces the handler.
    void operator()(std::function<void(Arguments...)> handler) { handler_ = std::move(handler); }

    bool handled() const { return static_cast<bool>(handler_); }

    void raise(Arguments... arguments) const {
        if (handler_)
            handler_(arguments...);
    }

private:
    std::function<void(Arguments...)> handler_;
};

} // namespace ui
