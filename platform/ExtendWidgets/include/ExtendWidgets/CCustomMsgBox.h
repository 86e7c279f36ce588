#pragma once
/**
 * @file
 * The modal message box of the widget library.
 */

#include <QMap>

#include <CommonUI/ExtendWidgets/CDialogFrame.h>

class QHBoxLayout;
class QLabel;
class QPushButton;

/**
 * Modal message box, used as a local object: an icon for the message level, a
 * word-wrapped rich-text content (links open in the browser) and up to four buttons,
 * one for each bit of the button mask, laid out in bit order. Exec runs the box and
 * returns the bit of the button pressed, or 0 when it was closed any other way
 * (title-bar close, Escape). The window title and caption are "系统提示".
 *
 * Object names: "MsgBox_Icon", "MsgBox_Content", "MsgBox_Button1", "MsgBox_Button2",
 * "MsgBox_Button4", "MsgBox_Button8".
 *
 * Part of the widget library; the library tells the user of every error through one,
 * at level ML_WARNING with Exec(0, true), parented to the acting widget. A Qt widget:
 * used on the GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CCustomMsgBox : public CDialogFrame
{
    Q_OBJECT

public:
    /// The message level, which picks the icon.
    enum MessageLevel
    {
        ML_INFO = 0,     ///< information icon
        ML_QUESTION = 1, ///< question icon
        ML_WARNING = 2,  ///< warning icon
        ML_ERROR = 3,    ///< error icon
    };
    Q_ENUM(MessageLevel)

    /// The buttons, one bit each; Exec() returns the bit of the button pressed.
    /// Default texts: "确定", "是", "否", "取消".
    enum ButtonMask
    {
        BM_FIRST = 1,  ///< "确定" unless SetButtonText() changes it
        BM_SECOND = 2, ///< "是" unless SetButtonText() changes it
        BM_THIRD = 4,  ///< "否" unless SetButtonText() changes it
        BM_FOURTH = 8, ///< "取消" unless SetButtonText() changes it
    };
    Q_ENUM(ButtonMask)

    /// Fixed width of the box, in pixels.
    static constexpr int kWidth = 360;
    /// Smallest height of the box, in pixels; a longer content makes it taller.
    static constexpr int kMinHeight = 140;

    /// A box of `level` with one button per bit of `buttonMask` (BM_ values). A mask
    /// without any of the four bits gets the first button, so that the box can always
    /// be answered.
    CCustomMsgBox(MessageLevel level, unsigned buttonMask, QWidget* parent = nullptr);
    /// Destroys the box.
    ~CCustomMsgBox() override;

    /// The level given at construction.
    MessageLevel Level() const;
    /// Sets the content, shown as rich text; links in it open in the browser.
    void SetContent(const QString& richText);
    /// Changes a button's text. Ignored for a button the box does not have.
    void SetButtonText(ButtonMask button, const QString& text);

    /// Places the content (no horizontal flag: left; no vertical flag: centred), fits
    /// the height to it and runs the box. modal: application-modal; otherwise it only
    /// blocks its parent's window. Returns the ButtonMask bit pressed, or 0.
    int Exec(Qt::AlignmentFlag align, bool modal);
    /// The same for a combination of flags, or 0.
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
