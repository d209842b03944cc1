#include "support/virtual_screen.h"

#include "support/scratch_folder.h"
#include "ui/control.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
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

void await(const std::string& what, const std::function<bool()>& condition, const std::function<std::string()>& seen) {
    // No measure of speed: it only turns a hang into a failure that says where.
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("waited in vain for " + what + (seen ? "; instead " + seen() : ""));
        std::this_thread::sleep_for(1ms);
    }
}

std::string nameOf(WindowManager manager) {
    constexpr std::array names{"Openbox", "Xfwm4", "Mutter", "KWin", "IceWM", "Fluxbox"};
    return names.at(static_cast<std::size_t>(manager));
}

namespace {

/// Its message bus, where one is needed, activates no service: a settings daemon, a keeper of shortcuts or an
/// accessibility bus would be a program of the machine's, not of the window manager's.
std::vector<std::string> commandOf(WindowManager manager, const std::string& bus) {
    const std::vector<std::string> onABus{"dbus-run-session", "--config-file=" + bus, "--"};
    const auto withBus = [&](std::initializer_list<std::string> command) {
        std::vector<std::string> whole = onABus;
        whole.insert(whole.end(), command);
        return whole;
    };
    switch (manager) {
    case WindowManager::Openbox:
        return {"openbox", "--sm-disable"};
    case WindowManager::Xfwm4:
        return withBus({"xfwm4", "--sm-client-disable"});
    case WindowManager::Mutter:
        return withBus({"mutter", "--x11", "--replace", "--sm-disable"});
    case WindowManager::KWin:
        return withBus({"kwin_x11", "--replace"});
    case WindowManager::IceWM:
        return {"icewm"};
    case WindowManager::Fluxbox:
        return {"fluxbox"};
    }
    throw std::invalid_argument("no such window manager");
}

/// Settings in the window manager's own home, such that it starts no program by itself.
void prepareHome(WindowManager manager, const ScratchFolder& home) {
    std::filesystem::create_directory(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    // A session bus of the usual kind, less the services that it would start on demand.
    std::ofstream(home / "bus.conf")
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:tmpdir=/tmp</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
    if (manager == WindowManager::Fluxbox) {
        // Fluxbox restores a last wallpaper unless told that there is none to be set, and fails with a window of its
        // own where no program to set one is installed. It also runs the root command of its settings, the startup
        // entries of its list of applications, and a converter for settings of an older version.
        std::filesystem::create_directory(home / ".fluxbox");
        std::ofstream(home / ".fluxbox/overlay") << "background: unset\n";
        std::ofstream(home / ".fluxbox/init") << "session.configVersion: 13\nsession.screen0.rootCommand:\n";
        std::ofstream(home / ".fluxbox/apps");
    }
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

    // Nothing of this process's environment reaches the window manager: no session to join, no bus of the machine's,
    // no settings of the user's. Some keep their state in the run-time folder, which must be private. What they print
    // is of no interest here.
    prepareHome(manager, home_);
    const char* path = std::getenv("PATH");
    std::vector<std::string> command{"env",
                                     "-i",
                                     "PATH=" + std::string(path ? path : "/usr/bin:/bin"),
                                     "DISPLAY=" + std::string(std::getenv("DISPLAY")),
                                     "LANG=C.UTF-8",
                                     "HOME=" + home_.path(),
                                     "XDG_CONFIG_HOME=" + home_ / "config",
                                     "XDG_RUNTIME_DIR=" + home_ / "run",
                                     "sh",
                                     "-c",
                                     "exec \"$0\" \"$@\" >/dev/null 2>&1"};
    std::ranges::copy(commandOf(manager, home_ / "bus.conf"), std::back_inserter(command));
    windowManager_.emplace(std::move(command));
    await(nameOf(manager), [&] { return !property<xcb_window_t>(root_, "_NET_SUPPORTING_WM_CHECK").empty(); });
    probe_ = xcb_generate_id(connection_.get());
    const std::uint32_t notices = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(connection_.get(), XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &notices);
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

std::vector<xcb_window_t> VirtualScreen::shown() const {
    std::vector<xcb_window_t> found;
    for (const xcb_window_t window : property<xcb_window_t>(root_, "_NET_CLIENT_LIST")) {
        const auto attributes = owned(xcb_get_window_attributes_reply(
            connection_.get(), xcb_get_window_attributes(connection_.get(), window), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            found.push_back(window);
    }
    return found;
}

std::string VirtualScreen::text(xcb_window_t window, std::string_view name) const {
    const std::vector<char> value = property<char>(window, name);
    return {value.begin(), value.end()};
}

std::map<std::string, xcb_window_t> VirtualScreen::windows() const {
    std::map<std::string, xcb_window_t> found;
    for (const xcb_window_t window : shown())
        found[text(window, "WM_WINDOW_ROLE")] = window;
    return found;
}

std::string VirtualScreen::described() const {
    std::string seen;
    for (const xcb_window_t window : shown()) {
        std::string title = text(window, "_NET_WM_NAME");
        if (title.empty())
            title = text(window, "WM_NAME");
        // The class is the instance's name and the class's, each ended by a null.
        std::string kind = text(window, "WM_CLASS");
        std::ranges::replace(kind, '\0', ' ');
        const std::string role = text(window, "WM_WINDOW_ROLE");
        seen += (seen.empty() ? "" : "; ") + (role.empty() ? "a window of no role" : "\"" + role + "\"") +
                ", titled \"" + title + "\", of the class \"" + kind.substr(0, kind.find_last_not_of(' ') + 1) + "\"";
    }
    return "the screen showed " + (seen.empty() ? "no window" : seen);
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

SizeHints VirtualScreen::sizeHints(xcb_window_t window) const {
    // Eighteen numbers: which of the others are given, then a place, a size, the least and greatest sizes, the steps,
    // the least and greatest aspects, the base size and the gravity.
    const auto hints = property<std::int32_t>(window, "WM_NORMAL_HINTS");
    if (hints.size() < 17)
        return {};
    const auto given = [&](std::uint32_t flag, std::size_t at) -> std::optional<QSize> {
        if ((static_cast<std::uint32_t>(hints[0]) & flag) == 0)
            return {};
        return QSize(hints[at], hints[at + 1]);
    };
    constexpr std::uint32_t least = 1U << 4;
    constexpr std::uint32_t greatest = 1U << 5;
    constexpr std::uint32_t base = 1U << 8;
    return {given(least, 5), given(greatest, 7), given(base, 15)};
}

std::vector<xcb_window_t> VirtualScreen::stacking() const {
    return property<xcb_window_t>(root_, "_NET_CLIENT_LIST_STACKING");
}

QSize VirtualScreen::size() const {
    const auto geometry =
        owned(xcb_get_geometry_reply(connection_.get(), xcb_get_geometry(connection_.get(), root_), nullptr));
    return {geometry->width, geometry->height};
}

QRect VirtualScreen::workArea() const {
    const auto area = property<std::uint32_t>(root_, "_NET_WORKAREA");
    if (area.size() < 4)
        return {{}, size()};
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
    // Some window managers finish a change only once they are idle, so it takes a rest after the pass as well.
    await("the window manager to rest", [&] {
        passThroughWindowManager();
        const auto before = windowManager_->processorTime();
        owned(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
        return windowManager_->asleep() && windowManager_->processorTime() == before;
    });
}

// Not every window manager answers a request of its own that could serve here, and an answer of the server's comes
// before the window manager has woken, or before the server has handled what it asked meanwhile. But each must carry
// out the moves of a window that it does not manage, and does so in the order of the events that it gets. The server
// in turn handles the requests of one program in their order.
void VirtualScreen::passThroughWindowManager() const {
    probeLeft_ = static_cast<std::int16_t>(probeLeft_ == 0 ? 1 : 0);
    const std::uint32_t left = static_cast<std::uint16_t>(probeLeft_);
    const auto limit = std::chrono::steady_clock::now() + 90s;
    // A window manager that is still starting may drop the request, so it is repeated now and then. A repetition
    // changes nothing, and any answer serves.
    for (auto repeat = std::chrono::steady_clock::now();; repeat += 100ms) {
        xcb_configure_window(connection_.get(), probe_, XCB_CONFIG_WINDOW_X, &left);
        xcb_flush(connection_.get());
        while (std::chrono::steady_clock::now() < repeat + 100ms) {
            const auto event = owned(xcb_poll_for_event(connection_.get()));
            if (event && (event->response_type & ~0x80) == XCB_CONFIGURE_NOTIFY) {
                const auto* moved = reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
                if (moved->window == probe_ && moved->x == probeLeft_)
                    return;
            }
            if (xcb_connection_has_error(connection_.get()) || std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("waited in vain for the window manager to pass a move on");
            if (!event) {
                pollfd socket{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
                poll(&socket, 1, 10);
            }
        }
    }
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
