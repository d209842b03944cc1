#include "support/virtual_screen.h"

#include "support/scratch_folder.h"
#include "ui/control.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <span>
#include <thread>
#include <unistd.h>

namespace support {

namespace {

using namespace std::chrono_literals;

template <typename Reply>
auto owned(Reply* reply) {
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

} // namespace

void await(const std::string& what, const std::function<bool()>& condition) {
    // No measure of speed: it only turns a hang into a failure that says where.
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(1ms);
    }
}

std::string nameOf(WindowManager manager) {
    constexpr std::array names{"Openbox", "Xfwm4", "Mutter", "KWin", "IceWM", "Fluxbox"};
    return names.at(static_cast<std::size_t>(manager));
}

namespace {

std::vector<std::string> commandOf(WindowManager manager) {
    switch (manager) {
    case WindowManager::Openbox:
        return {"openbox", "--sm-disable"};
    case WindowManager::Xfwm4:
        return {"dbus-run-session", "--", "xfwm4"};
    case WindowManager::Mutter:
        return {"dbus-run-session", "--", "mutter", "--x11", "--replace"};
    case WindowManager::KWin:
        return {"dbus-run-session", "--", "kwin_x11", "--replace"};
    case WindowManager::IceWM:
        return {"icewm"};
    case WindowManager::Fluxbox:
        return {"fluxbox"};
    }
    throw std::invalid_argument("no such window manager");
}

} // namespace

VirtualScreen::VirtualScreen(const std::string& size, WindowManager manager) {
    // The server picks a free display, and writes its number once it is ready.
    const int file = creat((home_ / "display").c_str(), 0600);
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(file), "-screen", "0", size + "x24",
                                             "-nolisten", "tcp", "-noreset"});
    ::close(file);
    await("the X server", [&] { return readFile(home_ / "display").ends_with('\n'); });
    setenv("DISPLAY", ui::numbered(":", std::stoi(readFile(home_ / "display"))).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    connection_.reset(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection_.get()))
        throw std::runtime_error("cannot connect to the X server");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;

    // Some keep their state in the run-time folder, which must be private. What they print is of no interest here.
    std::filesystem::create_directory(home_ / "run");
    if (manager == WindowManager::Fluxbox) {
        // Setting a wallpaper fails here, and says so in a window of its own.
        std::filesystem::create_directory(home_ / ".fluxbox");
        std::ofstream(home_ / ".fluxbox/overlay") << "background: none\n";
    }
    std::filesystem::permissions(home_ / "run", std::filesystem::perms::owner_all);
    std::vector<std::string> command{"env",
                                     "HOME=" + home_.path(),
                                     "XDG_CONFIG_HOME=" + home_ / "config",
                                     "XDG_RUNTIME_DIR=" + home_ / "run",
                                     "sh",
                                     "-c",
                                     "exec \"$0\" \"$@\" >/dev/null 2>&1"};
    std::ranges::copy(commandOf(manager), std::back_inserter(command));
    windowManager_.emplace(std::move(command));
    await(nameOf(manager), [&] { return !property<xcb_window_t>(root_, "_NET_SUPPORTING_WM_CHECK").empty(); });
    pingWindowManager();
    if (manager == WindowManager::IceWM || manager == WindowManager::Fluxbox) {
        const QRect whole(0, 0, std::stoi(size), std::stoi(size.substr(size.find('x') + 1)));
        await("the panel", [&] { return workArea() != whole; });
    }
}

// Not every window manager ends when it is asked to, but each does once its server is gone. What it started, such as
// a message bus, ends with its process group.
VirtualScreen::~VirtualScreen() {
    connection_.reset();
    server_.reset();
    windowManager_.reset();
}

std::map<std::string, xcb_window_t> VirtualScreen::windows() const {
    std::map<std::string, xcb_window_t> found;
    for (const xcb_window_t window : property<xcb_window_t>(root_, "_NET_CLIENT_LIST")) {
        const std::vector<char> role = property<char>(window, "WM_WINDOW_ROLE");
        const auto attributes = owned(xcb_get_window_attributes_reply(
            connection_.get(), xcb_get_window_attributes(connection_.get(), window), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            found[{role.begin(), role.end()}] = window;
    }
    return found;
}

bool VirtualScreen::active(xcb_window_t window) const {
    // Some window managers add a second window, the one active before.
    const auto active = property<xcb_window_t>(root_, "_NET_ACTIVE_WINDOW");
    return !active.empty() && active.front() == window;
}

Placement VirtualScreen::placement(xcb_window_t window) const {
    xcb_connection_t* connection = connection_.get();
    const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto origin = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        throw std::runtime_error("a window has gone");
    Placement placement{{origin->dst_x, origin->dst_y, geometry->width, geometry->height}, {}};
    if (const auto extents = property<std::uint32_t>(window, "_NET_FRAME_EXTENTS"); extents.size() == 4)
        placement.frame = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                                   static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    return placement;
}

std::vector<xcb_window_t> VirtualScreen::stacking() const {
    return property<xcb_window_t>(root_, "_NET_CLIENT_LIST_STACKING");
}

QRect VirtualScreen::workArea() const {
    const auto area = property<std::uint32_t>(root_, "_NET_WORKAREA");
    if (area.size() < 4) {
        const auto geometry =
            owned(xcb_get_geometry_reply(connection_.get(), xcb_get_geometry(connection_.get(), root_), nullptr));
        return {0, 0, geometry->width, geometry->height};
    }
    return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3])};
}

bool VirtualScreen::painted(xcb_window_t window) const {
    const auto request = xcb_get_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, 200, 10, ~0U);
    const auto image = owned(xcb_get_image_reply(connection_.get(), request, nullptr));
    if (!image)
        return false;
    const std::span bytes(xcb_get_image_data(image.get()),
                          static_cast<std::size_t>(xcb_get_image_data_length(image.get())));
    constexpr std::size_t bytesPerPixel = 4;
    return !std::ranges::equal(bytes.subspan(bytesPerPixel), bytes.first(bytes.size() - bytesPerPixel));
}

void VirtualScreen::close(xcb_window_t window) const {
    askWindowManager(window, "_NET_CLOSE_WINDOW");
}

void VirtualScreen::maximise(xcb_window_t window, bool maximised) const {
    constexpr std::uint32_t remove = 0;
    constexpr std::uint32_t add = 1;
    constexpr std::uint32_t fromAPlayer = 2;
    askWindowManager(window, "_NET_WM_STATE",
                     {maximised ? add : remove, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                      atom("_NET_WM_STATE_MAXIMIZED_HORZ"), fromAPlayer, 0});
}

void VirtualScreen::pingWindowManager() const {
    // Not every window manager answers a request of its own that could serve here. But once the server has handled
    // all that was sent before, it has passed on their events, and a window manager that then rests has seen them.
    await("the window manager to rest", [&] {
        const auto before = windowManager_->processorTime();
        owned(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
        return windowManager_->asleep() && windowManager_->processorTime() == before;
    });
}

xcb_atom_t VirtualScreen::atom(std::string_view name) const {
    const auto request = xcb_intern_atom(connection_.get(), 0, static_cast<std::uint16_t>(name.size()), name.data());
    return owned(xcb_intern_atom_reply(connection_.get(), request, nullptr))->atom;
}

template <typename Value>
std::vector<Value> VirtualScreen::property(xcb_window_t window, std::string_view name) const {
    const auto request = xcb_get_property(connection_.get(), 0, window, atom(name), XCB_ATOM_ANY, 0, 1024);
    const auto reply = owned(xcb_get_property_reply(connection_.get(), request, nullptr));
    if (!reply)
        return {};
    const auto* values = static_cast<const Value*>(xcb_get_property_value(reply.get()));
    return {values, values + reply->value_len};
}

void VirtualScreen::askWindowManager(xcb_window_t window, std::string_view request,
                                     std::array<std::uint32_t, 5> data) const {
    xcb_client_message_event_t message{XCB_CLIENT_MESSAGE, 32, 0, window, atom(request), {}};
    std::ranges::copy(data, message.data.data32);
    xcb_send_event(connection_.get(), 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_.get());
}

} // namespace support
