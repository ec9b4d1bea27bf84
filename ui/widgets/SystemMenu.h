#pragma once

#include <QMenu>

// A window's system menu. X11 window managers keep the real one to themselves, so the
// window's own context menu (a right-click on its background, or the menu key) stands
// in for it. Each item carries its command id; choosing one emits Command.
class SystemMenu : public QMenu {
    Q_OBJECT
public:
    // The commands of the menu as a dialog window gets it.
    static constexpr unsigned kScClose = 0xF060;

    // The menu of window, with its Close item; it belongs to window.
    explicit SystemMenu(QWidget& window);

    void AppendSeparator();
    void AppendItem(unsigned id, const QString& text);

signals:
    void Command(unsigned id);
};
