// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "tray/IconHandle.h"
#include "tray/IconRenderers.h"
#include "tray/MessageWindow.h"
#include "tray/NotificationArea.h"

// One icon in the notification area, known there by (window, id). Every change is
// stored first and sent at once only while the entry is shown; a hidden entry carries
// its icon, tooltip and callback into the next add. Shown means an add was requested,
// not that the tray confirmed it.
//
// The entry owns the icon handle it was last given and releases each replaced handle
// exactly once (after the modification that replaced it, when shown). The tray and the
// renderers are only referred to and must outlive the entry.
class CNotifyIcon {
public:
    CNotifyIcon(unsigned id, NotificationArea& area, const IconRenderers& renderers);
    // Sends one delete when shown, then releases the icon it still owns.
    virtual ~CNotifyIcon();
    CNotifyIcon(const CNotifyIcon&) = delete;
    CNotifyIcon& operator=(const CNotifyIcon&) = delete;

    // Each returns true where nothing had to be sent, else the result of the last
    // platform call made.
    virtual bool SetLedIcon(const std::string& text);
    // Takes over icon, which may be null (no image); the caller must not use it again.
    virtual bool SetIcon(IconHandle icon);
    virtual bool SetTextIcon(const std::string& text);
    virtual bool Add();
    virtual bool Remove();
    // A null window or message 0 leaves the record without a callback.
    virtual bool SetNotification(WindowHandle window, unsigned message);
    // The record's texts beside the tooltip (see NotifyIconData), UTF-8.
    struct Texts {
        std::string title;
        std::string tipTitle;
        std::string tipText;
        std::string description;
        friend bool operator==(const Texts&, const Texts&) = default;
    };
    // UTF-8, kept whole up to an embedded zero. The first keeps the other texts.
    virtual bool SetTipText(const std::string& text);
    virtual bool SetTipText(const std::string& text, const Texts& texts);

    // Rewrites every field of the record from the entry's fields.
    void FillNotifyData();

    bool IsShown() const { return m_bShown; }
    unsigned Id() const { return m_uID; }

private:
    bool Send(NotifyCommand command);

    bool m_bShown = false;
    const unsigned m_uID;
    IconHandle m_hEntryIcon = nullptr;
    unsigned m_uCallbackMessage = 0;
    WindowHandle m_hNotifyWnd = nullptr;
    std::string m_strTip;
    Texts m_texts;
    std::unique_ptr<NotifyIconData> m_pNotifyData;

    NotificationArea& m_area;
    const IconRenderers& m_renderers;
};
