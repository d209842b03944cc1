// A freshly started program without a screen, and its player.
#pragma once

#include "app/application.h"
#include "support/headless_platform.h"
#include "support/player.h"

#include <utility>

namespace support {

class HeadlessPlayer : public Player {
public:
    HeadlessPlayer() { application_.start(); }

    ui::Desktop& desktop() override { return application_.desktop(); }
    void wait(std::chrono::milliseconds time) override { platform.advance(time); }
    std::vector<std::string> takeMessages() override { return std::exchange(platform.messages, {}); }

    HeadlessPlatform platform;

private:
    app::Application application_{platform};
};

} // namespace support
