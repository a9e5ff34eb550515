#include "WindowFrames.h"
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>
#include <array>
#include <cstring>
#include <memory>

namespace ui {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}

void frameAsDialog(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (!connection)
        return;   // no X display (tests offscreen): nothing frames the window
    // The manager reads the kind when it takes the window in, so it is set before the window is shown.
    const std::array<xcb_atom_t, 2> kinds{atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"), atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, uint32_t(kinds.size()), kinds.data());
    xcb_flush(connection);
}

}
