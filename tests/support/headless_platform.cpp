/*
 * Keeps a due time for each running timer and moves the clock from one to the next without any
 * real waiting.
 */
#include "support/headless_platform.h"

#include "ui/qt/files.h"
#include "ui/timer.h"

#include <algorithm>

namespace support {

void HeadlessPlatform::advance(std::chrono::milliseconds time) {
    const auto end = now_ + time;
    while (!due_.empty()) {
        const auto [timer, due] = *std::ranges::min_element(due_, {}, [](const auto& entry) { return entry.second; });
        if (due > end)
            break;
        now_ = due;
        // Restarted before its tick, so a stop within the tick holds. With an interval of 100 ms,
        // advancing by 250 ticks at 100 and 200 and leaves 300 due.
        start(*timer);
        timer->tick();
    }
    now_ = std::max(now_, end);
}

void HeadlessPlatform::start(ui::Timer& timer) {
    due_[&timer] = now_ + timer.interval();
}

void HeadlessPlatform::messageBox(const std::string& /*title*/, const std::string& text) {
    messages.push_back(text);
    if (whileMessageIsOpen)
        whileMessageIsOpen();
}

std::optional<ui::FileError> HeadlessPlatform::replaceFile(const std::string& path, const std::string& bytes) {
    return writesFiles ? ui::qt::replaceFile(path, bytes) : std::nullopt;
}

} // namespace support
