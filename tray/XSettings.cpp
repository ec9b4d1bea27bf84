// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/XSettings.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "tray/DesktopTheme.h"

namespace {

// Larger properties are no manager's; the cap keeps a hostile one from filling memory.
constexpr std::uint32_t kMaxSettingsWords = 1 << 18;

// Owns an xcb reply, which xcb allocates with malloc and so must be released with std::free. A
// null pointer means the request failed.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Lives wholly on the reader thread, on a connection of its own. The constructor finds the
// screen's root and interns the atoms; Run then waits for MANAGER announcements on the root and
// for changes to the owner's window, and calls report_ after each read.
class XSettingsReader {
public:
    XSettingsReader(xcb_connection_t* x, int screenNumber, std::function<void(QString)> report)
        : x_(x), report_(std::move(report)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x_));
        // A screenNumber past the last screen leaves root_ as XCB_NONE, and Run then returns at
        // once.
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
        if (screens.rem > 0) root_ = screens.data->root;
        // For example, screen 0 gives "_XSETTINGS_S0". Each Intern call blocks for its reply and
        // yields XCB_NONE if the request fails.
        selection_ = Intern("_XSETTINGS_S" + std::to_string(screenNumber));
        settings_ = Intern("_XSETTINGS_SETTINGS");
        manager_ = Intern("MANAGER");
    }

    // Reads until stop becomes readable or the X server goes.
    void Run(int stop) {
        // With no root nothing is reported, so the watch never answers.
        if (root_ == XCB_NONE) return;
        // A new manager announces itself to the root window (ICCCM's MANAGER).
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        // Each client sets its own event mask on a window, so this takes nothing away from other
        // clients watching the root.
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        Refresh();
        // Slot 0 is the X socket and slot 1 is the read end of the stop pipe.
        pollfd fds[2] = {{xcb_get_file_descriptor(x_), POLLIN, 0}, {stop, POLLIN, 0}};
        while (xcb_connection_has_error(x_) == 0) {
            // Replies awaited above may have queued events without the socket saying so.
            while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
                Handle(event);
                std::free(event);
            }
            // Requests queued by Handle, such as new event masks, must reach the server before
            // poll blocks.
            xcb_flush(x_);
            // An interrupted poll loops again, while any other poll failure ends the reader. Any
            // event on the stop pipe, whether data or hangup, also ends it.
            if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
            if (fds[1].revents != 0) return;
        }
    }

private:
    xcb_atom_t Intern(const std::string& name) {
        const auto cookie =
            xcb_intern_atom(x_, 0, static_cast<std::uint16_t>(name.size()), name.c_str());
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(x_, cookie, nullptr),
                                                   &std::free);
        return reply ? reply->atom : XCB_NONE;
    }

    xcb_window_t Owner() {
        const auto cookie = xcb_get_selection_owner(x_, selection_);
        const Reply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(x_, cookie, nullptr), &std::free);
        return reply ? reply->owner : XCB_NONE;
    }

    void Refresh() {
        // Watched before it is read, and asked again after: a manager that went between the
        // two questions is not watched in vain.
        xcb_window_t owner = Owner();
        // Makes at most 3 rounds. When the second query names the same owner, that window was
        // watched while it still held the selection. After 3 changes of owner, the last answer is
        // used.
        for (int tries = 0; owner != XCB_NONE && tries < 3; ++tries) {
            const std::uint32_t mask =
                XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(x_, owner, XCB_CW_EVENT_MASK, &mask);
            const xcb_window_t again = Owner();
            if (again == owner) break;
            owner = again;
        }
        owner_ = owner;
        ReadTheme();
    }

    void ReadTheme() {
        QString theme;
        if (owner_ != XCB_NONE) {
            const auto cookie =
                xcb_get_property(x_, 0, owner_, settings_, XCB_ATOM_ANY, 0, kMaxSettingsWords);
            const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(x_, cookie, nullptr),
                                                        &std::free);
            // XSETTINGS data has format 8. A missing reply, another format or a failed parse
            // leaves the theme empty, and that empty theme is still reported.
            if (reply && reply->format == 8) {
                const auto* bytes =
                    static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
                // A negative length is clamped to 0.
                const auto length = static_cast<std::size_t>(
                    std::max(0, xcb_get_property_value_length(reply.get())));
                const auto settings = ParseXSettings({bytes, length});
                if (settings) {
                    // Only a Net/ThemeName of string type counts; any other type leaves the theme
                    // empty.
                    const auto name = settings->find("Net/ThemeName");
                    if (name != settings->end() && name->second.type == XSetting::Type::String)
                        theme = QString::fromStdString(name->second.text);
                }
            }
        }
        // Called on every read, even when the theme is unchanged; repeated values are dropped on
        // the main thread.
        report_(theme);
    }

    void Handle(const xcb_generic_event_t* event) {
        // The high bit marks events delivered by SendEvent, as MANAGER announcements are, so it is
        // masked off before the switch.
        switch (event->response_type & ~0x80) {
            case XCB_CLIENT_MESSAGE: {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                // The second data word of MANAGER carries the selection atom, so only
                // announcements for this screen's selection cause a refresh.
                if (message->type == manager_ && message->data.data32[1] == selection_) Refresh();
                break;
            }
            case XCB_DESTROY_NOTIFY:
                // When the owner is destroyed, Refresh finds the next owner or none; with none, it
                // reports an empty theme.
                if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == owner_)
                    Refresh();
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (property->window == owner_ && property->atom == settings_) ReadTheme();
                break;
            }
            default:
                break;
        }
    }

    xcb_connection_t* x_;
    std::function<void(QString)> report_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t owner_ = XCB_NONE;
    xcb_atom_t selection_ = XCB_NONE;
    xcb_atom_t settings_ = XCB_NONE;
    xcb_atom_t manager_ = XCB_NONE;
};

}  // namespace

// Holds the stop pipe, whose ends stay -1 until pipe2 succeeds, and the reader thread.
struct XSettingsWatch::Reader {
    int stop[2] = {-1, -1};
    std::thread thread;
};

XSettingsWatch::XSettingsWatch(const QByteArray& display, QObject* parent)
    : QObject(parent), reader_(std::make_unique<Reader>()) {
    // Without a pipe no thread starts, so the theme stays empty and Answered stays false.
    if (pipe2(reader_->stop, O_CLOEXEC) != 0) return;
    // What the thread finds comes back through the event loop; an answer still queued when
    // this goes is dropped with it.
    auto report = [this](QString theme) {
        // With this object as context, the call runs on this object's thread and is dropped if
        // this object is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, theme] {
                // The first answer always emits, even when empty. After that, only a different
                // theme emits.
                if (answered_ && theme == theme_) return;
                answered_ = true;
                theme_ = theme;
                emit changed();
            },
            Qt::QueuedConnection);
    };
    reader_->thread = std::thread(
        [display = display.toStdString(), stop = reader_->stop[0], report = std::move(report)] {
            int screen = 0;
            // An empty name passes nullptr, so xcb_connect takes the display from $DISPLAY.
            xcb_connection_t* x = xcb_connect(display.empty() ? nullptr : display.c_str(), &screen);
            if (xcb_connection_has_error(x) == 0) {
                XSettingsReader(x, screen, report).Run(stop);
            } else {
                // A failed connection still reports once, so Answered becomes true with an empty
                // theme.
                report(QString());
            }
            // xcb_connect returns a connection object even on error, and it must be disconnected
            // either way.
            xcb_disconnect(x);
        });
}

// The reader thread blocks in poll until the stop pipe becomes readable, so without this byte the
// join would wait forever. A failed write therefore aborts instead of hanging.
XSettingsWatch::~XSettingsWatch() {
    if (reader_->thread.joinable()) {
        const char byte = 0;
        if (write(reader_->stop[1], &byte, 1) != 1) std::abort();
        reader_->thread.join();
    }
    // Closes both ends of the pipe, skipping any end still at -1.
    for (int fd : reader_->stop) {
        if (fd >= 0) close(fd);
    }
}
