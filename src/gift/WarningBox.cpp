/*
 * Shows a one-button warning box modally; the box lives on the stack and is destroyed once Exec
 * returns.
 */
#include "gift/WarningBox.h"

#include "ExtendWidgets/CCustomMsgBox.h"

namespace commonui {

void ShowWarning(QWidget* parent, const QString& text)
{
    CCustomMsgBox box(CCustomMsgBox::ML_WARNING, CCustomMsgBox::BM_FIRST, parent);
    box.SetContent(text);
    box.Exec(0, true);
}

} // namespace commonui
