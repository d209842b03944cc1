#include "ui/qt/window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ORVANTA_X11
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace ui::qt {

#ifdef ORVANTA_X11

namespace {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
std::unique_ptr<Reply, void (*)(void*)> owned(Reply* reply) {
    return {reply, std::free};
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto request = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const auto reply = owned(xcb_intern_atom_reply(connection, request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

// Qt's own way, a tool window, would also float above all the program's other windows under X11.
void keepOutOfTaskBar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t skip = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skip);
}

std::optional<RealPlace> realPlace(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return {};
    const auto origin = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!origin)
        return {};
    RealPlace place{{origin->dst_x, origin->dst_y, geometry->width, geometry->height}, {}};
    const auto request =
        xcb_get_property(connection, 0, id, atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    if (const auto extents = owned(xcb_get_property_reply(connection, request, nullptr));
        extents && extents->format == 32 && extents->value_len == 4) {
        const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
        // In the order left, right, top, bottom.
        place.frame = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                               static_cast<int>(sides[3]));
    }
    const auto states = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
        nullptr));
    if (states && states->format == 32) {
        const auto* state = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
        const std::array filling{atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                 atom(connection, "_NET_WM_STATE_FULLSCREEN")};
        for (std::uint32_t index = 0; index < states->value_len; ++index)
            place.maximised = place.maximised || std::ranges::find(filling, state[index]) != filling.end();
    }
    return place;
}

void requestPlace(const QWidget& window, const QRect& inner) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const std::array<std::uint32_t, 4> values{
        static_cast<std::uint32_t>(inner.x()), static_cast<std::uint32_t>(inner.y()),
        static_cast<std::uint32_t>(inner.width()), static_cast<std::uint32_t>(inner.height())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(connection);
}

class FrameWatch::Filter final : public QAbstractNativeEventFilter {
public:
    Filter(xcb_atom_t extents, xcb_atom_t state, std::function<void(WId, Change)> changed)
        : extents_(extents), state_(state), changed_(std::move(changed)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        constexpr std::uint8_t sentFlag = 0x80;
        switch (static_cast<const xcb_generic_event_t*>(message)->response_type & ~sentFlag) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
            if (notice->atom == extents_)
                changed_(notice->window, Change::Frame);
            else if (notice->atom == state_)
                changed_(notice->window, Change::State);
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            changed_(static_cast<const xcb_configure_notify_event_t*>(message)->window, Change::Geometry);
            break;
        default:
            break;
        }
        return false;
    }

private:
    xcb_atom_t extents_;
    xcb_atom_t state_;
    std::function<void(WId, Change)> changed_;
};

FrameWatch::FrameWatch(std::function<void(WId, Change)> changed) {
    if (xcb_connection_t* connection = x11Connection()) {
        filter_ = std::make_unique<Filter>(atom(connection, "_NET_FRAME_EXTENTS"), atom(connection, "_NET_WM_STATE"),
                                           std::move(changed));
        qGuiApp->installNativeEventFilter(filter_.get());
    }
}

FrameWatch::~FrameWatch() {
    if (filter_)
        qGuiApp->removeNativeEventFilter(filter_.get());
}

#else

void keepOutOfTaskBar(QWidget& window) {
    window.setWindowFlag(Qt::Tool);
}

std::optional<RealPlace> realPlace(const QWidget&) {
    return {};
}

void requestPlace(const QWidget&, const QRect&) {}

class FrameWatch::Filter {};

FrameWatch::FrameWatch(std::function<void(WId, Change)>) {}

FrameWatch::~FrameWatch() = default;

#endif

} // namespace ui::qt
