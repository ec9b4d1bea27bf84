#include "ui/widgets/SystemMenu.h"

SystemMenu::SystemMenu(QWidget& window) : QMenu(&window) {
    setObjectName(QStringLiteral("systemMenu"));
    // Moving belongs to the window manager; Close is the one command left to offer.
    AppendItem(kScClose, tr("&Close"));
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this, &window](const QPoint& pos) { popup(window.mapToGlobal(pos)); });
    connect(this, &QMenu::triggered, this,
            [this](QAction* action) { emit Command(action->data().toUInt()); });
}

void SystemMenu::AppendSeparator() {
    addSeparator();
}

void SystemMenu::AppendItem(unsigned id, const QString& text) {
    addAction(text)->setData(id);
}
