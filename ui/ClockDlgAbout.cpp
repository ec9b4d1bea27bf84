// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's own menu, and the About box it and the About button open.
#include <QCoreApplication>
#include <QMenu>

#include "settings/Autostart.h"
#include "ui/AboutDlg.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/MessageBoxes.h"

void CClockDlg::CreateWindowMenu() {
    m_pWindowMenu = new QMenu(this);
    m_pWindowMenu->setObjectName(QStringLiteral("windowMenu"));
    // Moving belongs to the window manager; Close is the one window command left to offer.
    connect(m_pWindowMenu->addAction(QCoreApplication::translate("WindowMenu", "&Close")),
            &QAction::triggered, this, &QWidget::close);
    m_pShowDayWindowItem = AddShowDayItem(*m_pWindowMenu);
    AddAutostartItem(*m_pWindowMenu, Autostart::ForThisProgram(), [this](const QString& error) {
        m_services.messageBoxes.Show(this, MessageIcon::Warning, error);
    });
    m_pWindowMenu->addSeparator();
    QAction* about =
        m_pWindowMenu->addAction(QCoreApplication::translate("WindowMenu", "&About Velmora…"));
    about->setObjectName(QStringLiteral("aboutItem"));
    connect(about, &QAction::triggered, this, &CClockDlg::OnAboutButton);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, m_pWindowMenu,
            [this](const QPoint& pos) { m_pWindowMenu->popup(mapToGlobal(pos)); });
}

void CClockDlg::OnAboutButton() {
    CAboutDlg dlgAbout(this);
    dlgAbout.DoModal();
}
