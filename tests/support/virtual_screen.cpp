#include "support/virtual_screen.h"

#include "support/scratch_folder.h"
#include "ui/control.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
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

VirtualScreen::VirtualScreen(const std::string& size) {
    // The server picks a free display, and writes its number once it is ready.
    const ScratchFolder folder;
    const int file = creat((folder / "display").c_str(), 0600);
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(file), "-screen", "0", size + "x24",
                                             "-nolisten", "tcp", "-noreset"});
    ::close(file);
    await("the X server", [&] { return readFile(folder / "display").ends_with('\n'); });
    setenv("DISPLAY", ui::numbered(":", std::stoi(readFile(folder / "display"))).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    connection_.reset(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection_.get()))
        throw std::runtime_error("cannot connect to the X server");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;

    windowManager_.emplace(
        std::vector<std::string>{"openbox", "--sm-disable", "--startup", "touch " + folder / "ready"});
    await("the window manager", [&] { return std::filesystem::exists(folder / "ready"); });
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
    return property<xcb_window_t>(root_, "_NET_ACTIVE_WINDOW") == std::vector{window};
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

void VirtualScreen::pingWindowManager() const {
    const xcb_window_t probe = xcb_generate_id(connection_.get());
    xcb_create_window(connection_.get(), 0, probe, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, 0, 0, nullptr);
    askWindowManager(probe, "_NET_REQUEST_FRAME_EXTENTS");
    await("the window manager to answer",
          [&] { return !property<std::uint32_t>(probe, "_NET_FRAME_EXTENTS").empty(); });
    xcb_destroy_window(connection_.get(), probe);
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

void VirtualScreen::askWindowManager(xcb_window_t window, std::string_view request) const {
    const xcb_client_message_event_t message{XCB_CLIENT_MESSAGE, 32, 0, window, atom(request), {}};
    xcb_send_event(connection_.get(), 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_.get());
}

} // namespace support
