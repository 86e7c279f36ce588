#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <CommonUI/ExtendWidgets/CPopupWindow.h>
#include <CommonUI/commonui_export.h>
#include <CommonUI/sdk/FontInfo.h>

class CTextInput;

namespace Ui {
class CFontSelectDlg;
}

/**
 * @file
 * @brief CFontSelectDlg, the chat input's font bar.
 */

/**
 * The chat input's font bar: a family box, a size box (9 to 28) and bold, italic,
 * underline and colour buttons. It creates the chat input it formats
 * (GetTextEdit()). Each change the user makes is stored in the FontInfo, handed
 * whole to the host's "IClientConfig" under the dialog's name, then applied to the
 * input. Choosing the size in effect, or cancelling the colour dialog, changes and
 * saves nothing. A missing "IClientConfig" skips the saving only. The boxes and the
 * icon-only toggles carry accessible names.
 *
 * The dialog reads nothing back from the host: the host restores a saved choice
 * with SetFontInfo, which shows it in the bar and applies it to the input in one
 * SetTextFormat. Afterwards GetFontInfo() equals what was set, even when the family
 * is not installed and the family box shows a substitute.
 *
 * A popup the host creates and shows with ShowDialog(); GUI thread only.
 */
class COMMONUI_EXPORT CFontSelectDlg : public CPopupWindow
{
    Q_OBJECT

public:
    /// `name` is the configuration name the choices are saved under. The chat input
    /// is created with the same parent, which owns it; without a parent the dialog
    /// deletes it with itself unless the host has given it a parent by then.
    /// The choice starts as the FontInfo defaults ("微软雅黑", size 9, black, no style).
    CFontSelectDlg(const QString& name, QWidget* parent);
    /// Deletes the chat input only when it still has no parent.
    ~CFontSelectDlg() override;

    /// A copy of the current choice.
    FontInfo GetFontInfo() const;
    /// Restores a saved choice: takes all of `info`, shows it in the bar without
    /// running the button and size slots, and applies it to the input with one
    /// SetTextFormat. When the family box changes its shown font, the choice is also
    /// saved and its family applied once more (SetFont); the kept family stays the
    /// one in `info`.
    void SetFontInfo(const FontInfo& info);
    /// The chat input the bar formats; owned by the constructor's parent (or by the
    /// dialog, see the constructor). Null once it has been deleted elsewhere.
    CTextInput* GetTextEdit() const;
    /// Shows the bar with its top-left corner at a global position.
    void ShowDialog(QPoint pos);

protected slots:
    /// Bold button: stores the flag, saves the choice, then SetBold on the input.
    void OnBold(bool checked);
    /// Italic button: stores the flag, saves the choice, then SetItalic on the input.
    void OnItalic(bool checked);
    /// Underline button: stores the flag, saves the choice, then SetUnderline.
    void OnUnderline(bool checked);
    /// Family box: stores the font (not while SetFontInfo() restores a choice),
    /// saves the choice, then SetFont with the stored family.
    void OnFontChanged(const QFont& font);
    /// Size box: the size in effect does nothing; otherwise stores it, saves the
    /// choice, then SetFontSize.
    void OnFontSizeChanged(const QString& text);
    /// Colour button: runs the standard colour dialog (modal, starting from the
    /// stored colour); a valid pick is stored, saved and applied with SetFontColor,
    /// cancelling changes nothing.
    void OnColorChanged();

private:
    void MergeInfo();
    void _NameControls();

    Ui::CFontSelectDlg* m_pUi = nullptr;
    QString m_strName;
    FontInfo m_fontInfo;
    QPointer<CTextInput> m_pTextInput;
    // True while SetFontInfo puts a choice into the bar.
    bool m_bRestoring = false;
};
