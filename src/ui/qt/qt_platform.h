// The platform of real windows. It owns Qt's application object, so there is one at a time; it hides Qt from its users.
#pragma once

#include "ui/platform.h"

#include <memory>

namespace ui::qt {

class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    /// Handles events until the program quits. Returns the exit status.
    static int run();

    void show(Window& window) override;
    void hide(Window& window) override;
    void discard(Window& window) override;
    void refresh(Control& control) override;
    void select(TextBox& box) override;
    void start(Timer& timer) override;
    void stop(Timer& timer) override;
    void messageBox(const std::string& title, const std::string& text) override;
    void quit() override;
    NumberFormat numberFormat() const override;
    std::string documentPath(const std::string& fileName) const override;
    std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ui::qt
