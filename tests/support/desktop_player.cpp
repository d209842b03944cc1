/*
 * An act goes first to the executable, as input through xdotool or a request to the window
 * manager, and then to the headless twin. After that catchUp waits until the screen shows the
 * windows that the twin shows. Places are read from the twin, so the two must be in step before
 * the next act. The twin's message boxes return at once and are only counted; catchUp closes the
 * real ones later.
 */
#include "support/desktop_player.h"

#include "ui/qt/look.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace support {

namespace {

void xdotool(std::vector<std::string> arguments) {
    // The program's name goes in front, so arguments[1] below is the subcommand, and callers must
    // pass at least that. The wait for its end keeps the input in order.
    arguments.insert(arguments.begin(), "xdotool");
    if (ChildProcess(arguments).finish() != 0)
        throw std::runtime_error("xdotool " + arguments[1] + " failed");
}

void pressKey(const std::string& key, int times = 1) {
    if (times > 0)
        xdotool({"key", "--repeat", std::to_string(times), key});
}

QPoint leftEnd(const ui::Control& control) {
    return ui::qt::toPixels(control.place()).topLeft() + QPoint(6, 6);
}

std::string describe(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

QPoint freePoint(const ui::Window& window) {
    const auto covered = [&](QPoint point) {
        return std::ranges::any_of(window.controls(), [&](const ui::Control* control) {
            return ui::qt::toPixels(control->place()).contains(point);
        });
    };
    // The walk starts 4 pixels in at half the height and goes right: a control over x 0 to 9 there
    // gives x = 10.
    QPoint point(4, ui::qt::toPixels(window.design().place).height() / 2);
    while (covered(point))
        point.rx() += 1;
    return point;
}

} // namespace

namespace {

std::vector<std::string> commandOf(const std::string& executable, Scaling scaling) {
    if (scaling.factor == 1)
        return {executable};
    std::ostringstream factor;
    factor << scaling.factor;
    return {"env", (scaling.perScreen ? "QT_SCREEN_SCALE_FACTORS=" : "QT_SCALE_FACTOR=") + factor.str(), executable};
}

} // namespace

DesktopPlayer::DesktopPlayer(const VirtualScreen& screen, const std::string& executable, Scaling scaling)
    : screen_(screen), scale_(scaling.factor), process_(commandOf(executable, scaling)) {
    platform.writesFiles = false; // A sheet that is found must be the executable's.
    platform.whileMessageIsOpen = [this] { ++unreadMessages_; };
    catchUp();
}

void DesktopPlayer::wait(std::chrono::milliseconds time) {
    HeadlessPlayer::wait(time);
    catchUp();
}

void DesktopPlayer::press(ui::Control& target) {
    if (const auto* entry = dynamic_cast<ui::Menu*>(&target))
        chooseFromMenu(*entry);
    else
        clickAt(target.window(), leftEnd(target));
    // The twin follows only now, because its own press may change the window that the real click
    // was aimed at.
    Player::press(target);
    catchUp();
}

void DesktopPlayer::pressSurface(ui::Window& window) {
    clickAt(window, freePoint(window));
    window.click();
    catchUp();
}

void DesktopPlayer::pressCloseBox(ui::Window& window) {
    screen_.close(bringForward(window.id()));
    window.close();
    catchUp();
}

void DesktopPlayer::openList(ui::ComboBox& combo) {
    clickAt(combo.window(), ui::qt::toPixels(combo.place()).topRight() + QPoint(-8, 8));
    combo.openList();
    catchUp();
}

void DesktopPlayer::pickItem(ui::ComboBox& combo, int index) {
    // Home makes the count independent of the item chosen before: index 2 is Home, Down twice,
    // Return, and index 0 sends no Down. The list must already be open.
    pressKey("Home");
    pressKey("Down", index);
    pressKey("Return");
    combo.pick(index);
    catchUp();
}

void DesktopPlayer::escapeList(ui::ComboBox& combo) {
    pressKey("Escape");
    combo.dismissList();
    catchUp();
}

void DesktopPlayer::pressDown(ui::ComboBox& combo) {
    // Opening and dismissing the list leaves the combo focused but closed, so that Down steps its
    // choice.
    openList(combo);
    escapeList(combo);
    pressKey("Down");
    combo.step(1);
    catchUp();
}

void DesktopPlayer::typeOver(ui::Control& target, std::string_view text) {
    clickAt(target.window(), leftEnd(target));
    pressKey("ctrl+a");
    pressKey("BackSpace");
    // The two dashes keep a text such as -5 from being read as an option.
    xdotool({"type", "--", std::string(text)});
    Player::typeOver(target, text);
    catchUp();
}

std::function<std::string()> DesktopPlayer::seen() const {
    return [this] { return screen_.described(); };
}

xcb_window_t DesktopPlayer::bringForward(std::string_view role) const {
    // This throws where no window has the role, so catchUp must have seen it first.
    const xcb_window_t window = screen_.windows().at(std::string(role));
    // A request that crosses a change of focus still under way is dropped, so it is repeated.
    await(
        std::string(role) + " to be active",
        [&] {
            screen_.pingWindowManager();
            if (screen_.active(window))
                return true;
            xdotool({"windowactivate", std::to_string(window)});
            return false;
        },
        seen());
    return window;
}

// The twin knows the places in the program's own pixels, the X server in those of the screen.
void DesktopPlayer::clickAt(const ui::Window& window, QPoint point) const {
    // At a scale of 1.5 the point (20, 10) becomes (30, 15), counted from the window's own corner.
    point *= scale_;
    // As a person does, and as some window managers need: first to the place, then the click once all have seen the
    // pointer arrive.
    xdotool({"mousemove", "--window", std::to_string(bringForward(window.id())), std::to_string(point.x()),
             std::to_string(point.y())});
    awaitRest();
    xdotool({"click", "--delay", "0", "1"});
    screen_.pingWindowManager();
}

void DesktopPlayer::chooseFromMenu(const ui::Menu& entry) const {
    const ui::Menu* title = entry.parent() ? entry.parent() : &entry;
    clickAt(entry.window(), {20, 10});
    // Keys pressed before the menu is open would go to the window instead.
    awaitRest();
    // The click opens the first title, and each title before the wanted one costs a Right. The
    // cast throws on anything but a menu, so no other control may come before the title in the
    // window's list.
    for (const ui::Control* control : entry.window().controls()) {
        if (control == title)
            break;
        if (!dynamic_cast<const ui::Menu&>(*control).parent())
            pressKey("Right");
    }
    pressKey("Down", entry.parent() ? 1 : 0);
    pressKey("Return");
}

void DesktopPlayer::catchUp() {
    for (; unreadMessages_ > 0; --unreadMessages_) {
        await(
            "a message box", [&] { return screen_.windows().contains(""); }, seen());
        const xcb_window_t box = bringForward("");
        checkSizes("", box);
        pressKey("Return");
        // The map is a fresh copy, so the brackets yield 0 once no box is left. A new box under
        // the same empty role also ends this wait, and is left for the next round.
        await(
            "the message box to close", [&] { return screen_.windows()[""] != box; }, seen());
    }

    const std::vector<ui::WindowId> shown = shownWindows();
    const std::set<ui::WindowId> expected(shown.begin(), shown.end());
    std::string awaited = "the windows";
    for (const ui::WindowId window : expected)
        awaited += " " + std::string(window);
    await(
        awaited + ", and no other",
        [&] {
            return std::ranges::equal(screen_.windows(), expected, {}, [](const auto& entry) { return entry.first; });
        },
        seen());
    for (const auto& [role, window] : screen_.windows())
        checkSizes(role, window);
    // After its last window the program may be on its way out, so its rest is not waited for.
    if (!shown.empty())
        awaitRest();
}

void DesktopPlayer::checkSizes(const std::string& role, xcb_window_t window) {
    const std::string name = role.empty() ? "A message box" : role;
    const SizeHints hints = screen_.sizeHints(window);
    for (const auto& [kind, size] :
         {std::pair{"least", hints.least}, {"greatest", hints.greatest}, {"base", hints.base}})
        if (size && (size->width() < 0 || size->height() < 0))
            throw std::runtime_error(name + " hints a " + kind + " size of " + describe(*size) +
                                     " to the window manager");
    // The splash is wider than the narrowest screen.
    const QSize design =
        role.empty() ? QSize() : ui::qt::toPixels(desktop().window(role).design().place).size() * scale_;
    // A message box has no design in the twin, and its invalid QSize loses to the screen in both
    // directions. A screen of 800 x 600 and a design of 900 x 500 allow 900 x 600.
    const QSize allowed = screen_.size().expandedTo(design);
    if (const QSize real = screen_.placement(window).inner.size();
        real.width() > allowed.width() || real.height() > allowed.height())
        throw std::runtime_error(name + " is " + describe(real) + ", larger than the screen's " +
                                 describe(screen_.size()) +
                                 (role.empty() ? "" : " and than its design's " + describe(design)));
}

// A window is on the screen before it is painted and asks for the focus, and most acts bring up no window at all.
void DesktopPlayer::awaitRest() const {
    // A sleeping program may merely be between two events. It counts as at rest only if it also
    // used no processor time while two passes went through the window manager.
    await("the program to come to rest", [&] {
        const auto before = process_.processorTime();
        screen_.pingWindowManager();
        screen_.pingWindowManager();
        return process_.asleep() && process_.processorTime() == before;
    });
}

} // namespace support
