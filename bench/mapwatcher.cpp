/*
 * Watches an X display for top-level windows being mapped, and asks such a window to close the way
 * a window manager's close button does. The constructor connects, subscribes to substructure
 * notifications on the root window and looks up three atoms. drain drops queued events, so that
 * waitForMap sees only the maps that come after it. waitForMap returns the first map of a window
 * that is not override-redirect, with its time, process id and size, and close sends that window
 * WM_DELETE_WINDOW. Every reply and event that xcb allocates is freed through Reply.
 */
#include "mapwatcher.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <xcb/xcb.h>

namespace {

struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};
// Owns a reply or event that xcb allocated with malloc, and frees it with free when it leaves
// scope, including on the early continue and return paths.
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

MapWatcher::MapWatcher(const std::string &display)
{
    m_connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns a connection object even when it fails. A throwing constructor runs no
    // destructor, so that object has to be disconnected here.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to display " + display);
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Substructure notification on the root window delivers a MapNotify for each of its children,
    // which are the top-level windows.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_pidAtom = atom("_NET_WM_PID");
    m_protocolsAtom = atom("WM_PROTOCOLS");
    m_deleteAtom = atom("WM_DELETE_WINDOW");
}

MapWatcher::~MapWatcher()
{
    xcb_disconnect(m_connection);
}

void MapWatcher::drain()
{
    // The flush sends any pending requests first. The loop then frees every event already queued.
    xcb_flush(m_connection);
    while (Reply<xcb_generic_event_t> event { xcb_poll_for_event(m_connection) }) { }
}

MappedWindow MapWatcher::waitForMap(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd watch { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    xcb_flush(m_connection);
    for (;;) {
        while (Reply<xcb_generic_event_t> event { xcb_poll_for_event(m_connection) }) {
            // Masking with 0x7f clears the bit that marks an event sent through SendEvent, so such
            // a map still counts.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            if (map->override_redirect)
                continue;
            MappedWindow mapped;
            // The time is taken as soon as the event is read, before the two round trips for the
            // process id and geometry.
            mapped.when = std::chrono::steady_clock::now();
            mapped.window = map->window;
            Reply<xcb_get_property_reply_t> pid { xcb_get_property_reply(
                    m_connection,
                    xcb_get_property(m_connection, 0, map->window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                    nullptr) };
            // The process id is taken only when _NET_WM_PID holds exactly one 32-bit cardinal (4
            // bytes). Otherwise mapped.pid stays as MappedWindow sets it.
            if (pid && xcb_get_property_value_length(pid.get()) == 4)
                mapped.pid = pid_t(*static_cast<std::uint32_t *>(xcb_get_property_value(pid.get())));
            Reply<xcb_get_geometry_reply_t> geometry { xcb_get_geometry_reply(
                    m_connection, xcb_get_geometry(m_connection, map->window), nullptr) };
            if (geometry) {
                mapped.width = geometry->width;
                mapped.height = geometry->height;
            }
            return mapped;
        }
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("the connection to the display broke");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
        // poll waits for the socket to become readable for at most the time left. The extra
        // millisecond keeps the rounded-down wait from ending just before the deadline, and a
        // return of 0 means the time ran out.
        if (left.count() <= 0 || ::poll(&watch, 1, int(left.count()) + 1) == 0)
            throw std::runtime_error("no window appeared in time");
    }
}

void MapWatcher::close(std::uint32_t window)
{
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_protocolsAtom;
    message.data.data32[0] = m_deleteAtom;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With propagation off and an empty event mask, the event goes to the client that created the
    // window. Its first data word names WM_DELETE_WINDOW, and the second holds the timestamp.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

std::uint32_t MapWatcher::atom(const char *name)
{
    // only_if_exists is 0, so the server creates the atom if it does not exist yet.
    Reply<xcb_intern_atom_reply_t> reply { xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr) };
    if (!reply)
        throw std::runtime_error(std::string("cannot look up the atom ") + name);
    return reply->atom;
}
