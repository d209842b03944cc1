// A freshly started program in real widgets, played with Qt's own input events. Message boxes are closed as they
// appear.
#pragma once

#include "app/application.h"
#include "support/player.h"
#include "ui/qt/qt_platform.h"

#include <QObject>

#include <utility>

namespace support {

class WidgetPlayer : public Player, QObject {
public:
    /// Starts at the main window, without waiting for the splash.
    explicit WidgetPlayer(ui::qt::QtPlatform& platform);
    ~WidgetPlayer() override;

    ui::Desktop& desktop() override { return application_.desktop(); }
    void wait(std::chrono::milliseconds time) override;
    std::vector<std::string> takeMessages() override { return std::exchange(messages_, {}); }

private:
    void press(ui::Control& target) override;
    void pressSurface(ui::Window& window) override;
    void pressCloseBox(ui::Window& window) override;
    void openList(ui::ComboBox& combo) override;
    void pickItem(ui::ComboBox& combo, int index) override;
    void escapeList(ui::ComboBox& combo) override;
    void pressDown(ui::ComboBox& combo) override;
    void typeOver(ui::Control& target, std::string_view text) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    app::Application application_;
    std::vector<std::string> messages_;
};

} // namespace support
