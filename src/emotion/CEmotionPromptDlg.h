#pragma once

#include "ExtendWidgets/CDialogFrame.h"

namespace Ui {
class CEmotionPromptDlg;
}

// Tells the user that an emoticon is for VIP members, with links to the page that
// explains membership and to the membership page the client configuration names
// ("Eph"/"VIP"). Run modally by CEmotionDlg::ShowVipHint. A link closes the prompt
// once opened; without the configuration component nothing opens and it stays.
class CEmotionPromptDlg : public CDialogFrame
{
    Q_OBJECT

public:
    // The forum topic that explains VIP membership.
    static const QString kWhatIsVipUrl;

    explicit CEmotionPromptDlg(QWidget* parent);
    ~CEmotionPromptDlg() override;

protected slots:
    void OnWhatisVip();
    void OnOpenVip();

private:
    Ui::CEmotionPromptDlg* m_pUi = nullptr;
};
