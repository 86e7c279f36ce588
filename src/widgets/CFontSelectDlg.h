#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "ExtendWidgets/CPopupWindow.h"
#include "commonui_export.h"
#include "sdk/FontInfo.h"

class CTextInput;

namespace Ui {
class CFontSelectDlg;
}

// The chat input's font bar: a family box, a size box (9 to 28) and bold, italic,
// underline and colour buttons. It creates the chat input it formats
// (GetTextEdit()). Each change the user makes is stored in the FontInfo, handed
// whole to the host's "IClientConfig" under the dialog's name, then applied to the
// input. Choosing the size in effect, or cancelling the colour dialog, changes and
// saves nothing.
//
// The dialog reads nothing back from the host: the host restores a saved choice
// with SetFontInfo, which shows it in the bar and applies it to the input in one
// SetTextFormat. Afterwards GetFontInfo() equals what was set, even when the family
// is not installed and the family box shows a substitute.
class COMMONUI_EXPORT CFontSelectDlg : public CPopupWindow
{
    Q_OBJECT

public:
    // `name` is the configuration name the choices are saved under. The chat input
    // is created with the same parent, which owns it; without a parent the dialog
    // deletes it with itself unless the host has given it a parent by then.
    CFontSelectDlg(const QString& name, QWidget* parent);
    ~CFontSelectDlg() override;

    FontInfo GetFontInfo() const;
    void SetFontInfo(const FontInfo& info);
    CTextInput* GetTextEdit() const;
    // Shows the bar with its top-left corner at a global position.
    void ShowDialog(QPoint pos);

protected slots:
    void OnBold(bool checked);
    void OnItalic(bool checked);
    void OnUnderline(bool checked);
    void OnFontChanged(const QFont& font);
    void OnFontSizeChanged(const QString& text);
    void OnColorChanged();

private:
    void MergeInfo();

    Ui::CFontSelectDlg* m_pUi = nullptr;
    QString m_strName;
    FontInfo m_fontInfo;
    QPointer<CTextInput> m_pTextInput;
    // True while SetFontInfo puts a choice into the bar.
    bool m_bRestoring = false;
};
