// The About box's part of the settings window: the window menu's About item and the
// two ways to open the box.
#include <QCoreApplication>

#include "res/ResourceIds.h"
#include "ui/AboutDlg.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/SystemMenu.h"

void CClockDlg::AppendAboutItem() {
    const std::string_view text = m_services.loadString(kIdsAboutBox);
    if (text.empty()) return;
    m_pSystemMenu->AppendSeparator();
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    m_pSystemMenu->AppendItem(kIdmAboutBox, QCoreApplication::translate("Strings", source));
}

void CClockDlg::OnSysCommand(unsigned nID, std::intptr_t /*lParam*/) {
    // The low four bits of a system command are the system's own.
    const unsigned command = nID & 0xFFF0;
    if (command == kIdmAboutBox) {
        CAboutDlg dlgAbout(this);
        dlgAbout.DoModal();
    } else if (command == SystemMenu::kScClose) {
        close();
    }
}

void CClockDlg::OnAboutButton() {
    CAboutDlg dlgAbout(this);
    dlgAbout.DoModal();
}
