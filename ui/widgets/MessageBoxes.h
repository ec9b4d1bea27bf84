// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { Warning, Stop };

// Message boxes with the program's name, "Velmora", as caption and one OK button. Show returns
// when the user has dismissed the box; the event loop runs on meanwhile.
class MessageBoxes {
public:
    MessageBoxes() = default;
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;
    virtual ~MessageBoxes() = default;
    virtual void Show(QWidget* owner, MessageIcon icon, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void Show(QWidget* owner, MessageIcon icon, const QString& text) override;
};
