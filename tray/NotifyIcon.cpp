// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/NotifyIcon.h"

#include <algorithm>
#include <cstring>

CNotifyIcon::CNotifyIcon(unsigned id, NotificationArea& area, const IconRenderers& renderers)
    : m_uID(id),
      m_pNotifyData(std::make_unique<NotifyIconData>()),
      m_area(area),
      m_renderers(renderers) {}

CNotifyIcon::~CNotifyIcon() {
    // Remove sends its delete only while shown; the record itself goes with m_pNotifyData.
    if (m_bShown) Remove();
    // The entry owns its last icon; nobody else can release it once the entry is gone.
    if (m_hEntryIcon != nullptr) DestroyIcon(m_hEntryIcon);
}

bool CNotifyIcon::SetLedIcon(const std::string& text) {
    return SetIcon(m_renderers.RenderLed(text));
}

bool CNotifyIcon::SetTextIcon(const std::string& text) {
    return SetIcon(m_renderers.RenderText(text));
}

bool CNotifyIcon::SetIcon(IconHandle icon) {
    // The new handle is stored before the record is filled, so the record never points at a handle
    // about to be released.
    IconHandle previous = m_hEntryIcon;
    m_hEntryIcon = icon;
    // Handing back the current handle must not free what is still shown.
    if (previous == icon) previous = nullptr;
    FillNotifyData();
    if (m_bShown) {
        // When there is a previous handle, the value returned is that of its release rather than
        // that of the modify.
        bool result = Send(NotifyCommand::Modify);
        // The tray has copied the image by now, so the old handle can go.
        if (previous != nullptr) result = DestroyIcon(previous);
        return result;
    }
    // A hidden entry has sent nothing that uses the old handle, so it is released at once.
    if (previous != nullptr) DestroyIcon(previous);
    return true;
}

bool CNotifyIcon::Add() {
    if (m_bShown) return true;
    FillNotifyData();
    const bool result = Send(NotifyCommand::Add);
    // Shown is set even when the add call returned false, so a later Remove or the destructor
    // still sends a delete.
    m_bShown = true;
    return result;
}

bool CNotifyIcon::Remove() {
    if (!m_bShown) return true;
    FillNotifyData();
    const bool result = Send(NotifyCommand::Delete);
    m_bShown = false;
    return result;
}

bool CNotifyIcon::SetNotification(WindowHandle window, unsigned message) {
    m_hNotifyWnd = window;
    m_uCallbackMessage = message;
    FillNotifyData();
    return m_bShown ? Send(NotifyCommand::Modify) : true;
}

bool CNotifyIcon::SetTipText(const std::string& text) {
    // Cuts at the first zero byte. For example, "ab\0cd" is stored as "ab". With no zero byte,
    // find gives npos and the whole text is kept.
    m_strTip = text.substr(0, text.find('\0'));
    FillNotifyData();
    return m_bShown ? Send(NotifyCommand::Modify) : true;
}

bool CNotifyIcon::SetTipText(const std::string& text, const Texts& texts) {
    // The texts are stored first, so the single fill and modify inside SetTipText carry them
    // together with the tooltip.
    m_texts = texts;
    return SetTipText(text);
}

void CNotifyIcon::FillNotifyData() {
    NotifyIconData& data = *m_pNotifyData;
    data.cbSize = 88;
    data.hWnd = m_hNotifyWnd;
    data.uID = m_uID;
    // The tip flag is always set, so an empty tooltip is sent too.
    data.uFlags = NIF_TIP;
    if (m_hEntryIcon != nullptr) data.uFlags |= NIF_ICON;
    // The callback flag needs both a nonzero message and a window, though the message number is
    // copied either way.
    if (m_uCallbackMessage != 0 && m_hNotifyWnd != nullptr) data.uFlags |= NIF_MESSAGE;
    data.uCallbackMessage = m_uCallbackMessage;
    data.hIcon = m_hEntryIcon;
    data.szTip = m_strTip;
    data.szTitle = m_texts.title;
    data.szTipTitle = m_texts.tipTitle;
    data.szTipText = m_texts.tipText;
    data.szDescription = m_texts.description;
}

bool CNotifyIcon::Send(NotifyCommand command) {
    // The area reads the record during this call.
    return m_area.NotifyIcon(command, *m_pNotifyData);
}
