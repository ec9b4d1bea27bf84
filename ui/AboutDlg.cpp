#include "ui/AboutDlg.h"

#include <QPushButton>

#include "res/Dialog100.h"
#include "ui/widgets/DialogBuilder.h"

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent) {
    BuildDialog(*this, Dialog100());
    connect(DialogItemAs<QPushButton>(*this, dialog100::kOk), &QPushButton::clicked, this,
            &QDialog::accept);
}

int CAboutDlg::DoModal() {
    if (OnInitDialog()) {
        if (QWidget* first = FirstTabStop(*this, Dialog100())) first->setFocus(Qt::TabFocusReason);
    }
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

bool CAboutDlg::OnInitDialog() {
    return true;
}
