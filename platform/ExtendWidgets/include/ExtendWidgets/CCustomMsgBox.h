#pragma once

#include <QMap>

#include "ExtendWidgets/CDialogFrame.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

// Modal message box, used as a local object: an icon for the message level, a
// word-wrapped rich-text content (links open in the browser) and up to four buttons,
// one for each bit of the button mask, laid out in bit order. Exec runs the box and
// returns the bit of the button pressed, or 0 when it was closed any other way
// (title-bar close, Escape). The window title and caption are "系统提示".
//
// Object names: "MsgBox_Icon", "MsgBox_Content", "MsgBox_Button1", "MsgBox_Button2",
// "MsgBox_Button4", "MsgBox_Button8".
class EXTENDWIDGETS_EXPORT CCustomMsgBox : public CDialogFrame
{
    Q_OBJECT

public:
    enum MessageLevel
    {
        ML_INFO = 0,
        ML_QUESTION = 1,
        ML_WARNING = 2,
        ML_ERROR = 3,
    };
    Q_ENUM(MessageLevel)

    // Default texts: "确定", "是", "否", "取消".
    enum ButtonMask
    {
        BM_FIRST = 1,
        BM_SECOND = 2,
        BM_THIRD = 4,
        BM_FOURTH = 8,
    };
    Q_ENUM(ButtonMask)

    static constexpr int kWidth = 360;
    static constexpr int kMinHeight = 140;

    // A mask without any of the four bits gets the first button, so that the box can
    // always be answered.
    CCustomMsgBox(MessageLevel level, unsigned buttonMask, QWidget* parent = nullptr);
    ~CCustomMsgBox() override;

    MessageLevel Level() const;
    void SetContent(const QString& richText);
    // Ignored for a button the box does not have.
    void SetButtonText(ButtonMask button, const QString& text);

    // Places the content (no horizontal flag: left; no vertical flag: centred), fits
    // the height to it and runs the box. modal: application-modal; otherwise it only
    // blocks its parent's window.
    int Exec(Qt::AlignmentFlag align, bool modal);
    // The same for a combination of flags, or 0.
    int Exec(int align, bool modal);

private:
    void _BuildButtons(unsigned buttonMask, QHBoxLayout* row);
    void _FitHeight();
    int _Run(Qt::Alignment align, bool modal);

    MessageLevel m_eLevel;
    QLabel* m_pLabelIcon = nullptr;
    QLabel* m_pLabelContent = nullptr;
    QMap<int, QPushButton*> m_buttons;
};
