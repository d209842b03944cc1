/*
 * Builds the platform, then the application on it, shows the splash and hands control to the event
 * loop; the application refers to the platform, so it must be declared second and destroyed first.
 */
#include "app/application.h"
#include "ui/qt/qt_platform.h"

int main() {
    ui::qt::QtPlatform platform;
    app::Application application(platform);
    application.start();
    return ui::qt::QtPlatform::run();
}
