#pragma once

#include <QDialog>

// The About box: the program's icon, name and version, and OK. It keeps no state; each
// opening is a box of its own.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;

    // The box belongs to pParent and opens centred over it.
    explicit CAboutDlg(QWidget* pParent = nullptr);

    // Shows the box modally and returns when it closes: kIdOk for OK and Enter, kIdCancel
    // for Esc and the close box. The event loop runs on meanwhile, timers included.
    int DoModal();

protected:
    // True: the first control with a tab stop gets the focus.
    bool OnInitDialog();
};
