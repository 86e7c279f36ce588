#pragma once
// The confirmation asked before an expensive gift is sent: a text, "确定"/"取消" and,
// in mode 2, the marquee option "我要上跑道".

#include "ExtendWidgets/CDialogFrame.h"

namespace Ui {
class CSysPromptDlg;
}

class CSysPromptDlg : public CDialogFrame
{
    Q_OBJECT
public:
    // Button modes; other values show the marquee box too.
    enum ButtonMode
    {
        BUTTONS_OK = 0,               // "确定" only
        BUTTONS_OK_CANCEL = 1,        // "确定" and "取消"
        BUTTONS_OK_CANCEL_MARQUEE = 2 // also the marquee box
    };
    // Icon modes of SetIcon().
    enum IconMode
    {
        ICON_MAIN = 2, // the client's main icon
    };

    CSysPromptDlg(const QString& title, const QString& text, int mode, QWidget* parent = nullptr);
    ~CSysPromptDlg() override;

    // Results of Run().
    enum Result
    {
        RESULT_CONFIRMED = 0,
        RESULT_CANCELLED = 1,
        RESULT_CONFIRMED_MARQUEE = 2,
    };

    // ICON_MAIN loads the main icon into the (hidden) icon label; other modes nothing.
    void SetIcon(int mode);
    // Runs the dialog modally: 1 when rejected or closed, else 2 with the marquee box
    // ticked and 0 without.
    int Run();

public slots:
    void OnYes();
    void OnNo();

private:
    Ui::CSysPromptDlg* ui;
};
