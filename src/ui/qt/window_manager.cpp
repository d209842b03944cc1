#include "ui/qt/window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ORVANTA_X11
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QPlatformSurfaceEvent>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <string_view>
#endif

namespace ui::qt {

#ifdef ORVANTA_X11

namespace {

template <typename Reply>
std::unique_ptr<Reply, void (*)(void*)> owned(Reply* reply) {
    return {reply, std::free};
}

/// The names of the properties and states that the layer reads and writes, in the order of Atoms.
constexpr std::array atomNames{"_NET_FRAME_EXTENTS",           "_NET_WM_STATE",
                               "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_FULLSCREEN",
                               "_NET_WM_STATE_SKIP_TASKBAR",   "_NET_WORKAREA"};

struct Atoms {
    xcb_atom_t extents, state, maximisedVertically, fullScreen, skipTaskBar, workArea;
};

/// Each question goes out before the first answer is awaited, so that they cost one round trip together.
Atoms internAtoms(xcb_connection_t* connection) {
    std::array<xcb_intern_atom_cookie_t, atomNames.size()> requests{};
    for (std::size_t index = 0; index < atomNames.size(); ++index) {
        const std::string_view name = atomNames[index];
        requests[index] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    }
    std::array<xcb_atom_t, atomNames.size()> atoms{};
    for (std::size_t index = 0; index < atomNames.size(); ++index) {
        const auto reply = owned(xcb_intern_atom_reply(connection, requests[index], nullptr));
        atoms[index] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5]};
}

/// The root window of the screen that Qt has opened, the one that the display's name gives.
xcb_window_t rootOf(xcb_connection_t* connection) {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; roots.rem > 1 && screen > 0; --screen)
        xcb_screen_next(&roots);
    return roots.data->root;
}

} // namespace

struct WindowManager::Link final : QObject, QAbstractNativeEventFilter {
    Link(xcb_connection_t* connection, std::function<void(WId, Change)> changed)
        : connection(connection), root(rootOf(connection)), atoms(internAtoms(connection)),
          changed(std::move(changed)) {
        qGuiApp->installNativeEventFilter(this);
        qGuiApp->installEventFilter(this);
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() override {
        qGuiApp->removeEventFilter(this);
        qGuiApp->removeNativeEventFilter(this);
    }

    // On a scaled screen Qt hints a window's size steps, and with them its base size, scaled as any other size: an
    // unset one, -1 by -1, becomes -2 by -2 at 200 %. Where no least size is hinted the base size stands for it, and
    // some window managers read -2 as 65534, and make the window that large. An unset base size stands for the least
    // size, so that is what the window manager is told, as soon as the window exists and before it can see it; a
    // window of fixed size then gets that size exactly. Once the window's least size changes, Qt hints a base size of
    // none instead, which is sound too.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<const QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated &&
            object->isWindowType()) {
            auto* window = static_cast<QWindow*>(object);
            const QSize base = window->baseSize();
            const QSize least = window->minimumSize();
            window->setBaseSize(
                {base.width() < 0 ? least.width() : base.width(), base.height() < 0 ? least.height() : base.height()});
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        constexpr std::uint8_t sentFlag = 0x80;
        switch (static_cast<const xcb_generic_event_t*>(message)->response_type & ~sentFlag) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
            if (notice->window == root && notice->atom == atoms.workArea)
                workArea.reset();
            else if (notice->atom == atoms.extents)
                changed(notice->window, Change::Frame);
            else if (notice->atom == atoms.state)
                changed(notice->window, Change::State);
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            changed(static_cast<const xcb_configure_notify_event_t*>(message)->window, Change::Geometry);
            break;
        default:
            break;
        }
        return false;
    }

    xcb_connection_t* connection;
    xcb_window_t root;
    Atoms atoms;
    std::function<void(WId, Change)> changed;
    /// As last read, until the window manager changes it.
    mutable std::optional<std::optional<QRect>> workArea;
};

WindowManager::WindowManager(std::function<void(WId, Change)> changed) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        link_ = std::make_unique<Link>(connection, std::move(changed));
}

WindowManager::~WindowManager() = default;

// Qt's own way, a tool window, would also float above all the program's other windows under X11.
void WindowManager::keepOutOfTaskBar(QWidget& window) const {
    if (!link_)
        return;
    xcb_change_property(link_->connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        link_->atoms.state, XCB_ATOM_ATOM, 32, 1, &link_->atoms.skipTaskBar);
}

std::optional<RealPlace> WindowManager::realPlace(const QWidget& window) const {
    if (!link_)
        return {};
    xcb_connection_t* connection = link_->connection;
    const Atoms& atoms = link_->atoms;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // All four questions at once: each answer would otherwise wait for the one before.
    const auto geometryRequest = xcb_get_geometry(connection, id);
    const auto originRequest = xcb_translate_coordinates(connection, id, link_->root, 0, 0);
    const auto extentsRequest = xcb_get_property(connection, 0, id, atoms.extents, XCB_ATOM_CARDINAL, 0, 4);
    const auto statesRequest = xcb_get_property(connection, 0, id, atoms.state, XCB_ATOM_ATOM, 0, 32);
    const auto geometry = owned(xcb_get_geometry_reply(connection, geometryRequest, nullptr));
    const auto origin = owned(xcb_translate_coordinates_reply(connection, originRequest, nullptr));
    const auto extents = owned(xcb_get_property_reply(connection, extentsRequest, nullptr));
    const auto states = owned(xcb_get_property_reply(connection, statesRequest, nullptr));
    if (!geometry || !origin)
        return {};

    RealPlace place{{origin->dst_x, origin->dst_y, geometry->width, geometry->height}, {}};
    if (extents && extents->format == 32 && extents->value_len == 4) {
        const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
        // In the order left, right, top, bottom.
        place.frame = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                               static_cast<int>(sides[3]));
    }
    if (states && states->format == 32) {
        const auto* state = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
        for (std::uint32_t index = 0; index < states->value_len; ++index)
            place.maximised =
                place.maximised || state[index] == atoms.maximisedVertically || state[index] == atoms.fullScreen;
    }
    return place;
}

void WindowManager::requestPlace(const QWidget& window, const QRect& inner) const {
    if (!link_)
        return;
    const std::array<std::uint32_t, 4> values{
        static_cast<std::uint32_t>(inner.x()), static_cast<std::uint32_t>(inner.y()),
        static_cast<std::uint32_t>(inner.width()), static_cast<std::uint32_t>(inner.height())};
    xcb_configure_window(link_->connection, static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(link_->connection);
}

std::optional<QRect> WindowManager::workArea() const {
    if (!link_)
        return {};
    if (!link_->workArea) {
        // The first desktop's, as Qt reads it too.
        const auto request =
            xcb_get_property(link_->connection, 0, link_->root, link_->atoms.workArea, XCB_ATOM_CARDINAL, 0, 4);
        const auto reply = owned(xcb_get_property_reply(link_->connection, request, nullptr));
        link_->workArea.emplace();
        if (reply && reply->format == 32 && reply->value_len == 4) {
            const auto* area = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            link_->workArea->emplace(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                                     static_cast<int>(area[3]));
        }
    }
    return *link_->workArea;
}

#else

struct WindowManager::Link {};

WindowManager::WindowManager(std::function<void(WId, Change)>) {}

WindowManager::~WindowManager() = default;

void WindowManager::keepOutOfTaskBar(QWidget& window) const {
    window.setWindowFlag(Qt::Tool);
}

std::optional<RealPlace> WindowManager::realPlace(const QWidget&) const {
    return {};
}

void WindowManager::requestPlace(const QWidget&, const QRect&) const {}

std::optional<QRect> WindowManager::workArea() const {
    return {};
}

#endif

} // namespace ui::qt
