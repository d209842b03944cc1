// A platform without a screen, on a clock that the test advances. Files are written for real.
#pragma once

#include "ui/platform.h"

#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace support {

class HeadlessPlatform : public ui::Platform {
public:
    /// Lets the time pass, and the timers tick as they fall due.
    void advance(std::chrono::milliseconds time);

    std::vector<std::string> messages;
    std::function<void()> whileMessageIsOpen;
    const ui::TextBox* selected = nullptr;
    bool hasQuit = false;
    bool writesFiles = true;

    void show(ui::Window&) override {}
    void hide(ui::Window&) override {}
    void discard(ui::Window&) override {}
    void refresh(ui::Control&) override {}
    void select(ui::TextBox& box) override { selected = &box; }
    void start(ui::Timer& timer) override;
    void stop(ui::Timer& timer) override { due_.erase(&timer); }
    void messageBox(const std::string& title, const std::string& text) override;
    void quit() override { hasQuit = true; }
    ui::NumberFormat numberFormat() const override { return {",", "."}; }
    std::string documentPath(const std::string& fileName) const override { return "/nonexistent/" + fileName; }
    std::optional<ui::FileError> replaceFile(const std::string& path, const std::string& bytes) override;

private:
    std::chrono::milliseconds now_{0};
    std::map<ui::Timer*, std::chrono::milliseconds> due_;
};

} // namespace support
