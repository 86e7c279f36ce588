#pragma once

#include <QString>

#include "ExtendWidgets/CDialogFrame.h"

namespace Ui {
class CEmotionMikePromptDlg;
}

// Tells the user that an emoticon is for "麦客" users (300 minutes on the
// microphone), with a link to the application page. Run modally by
// CEmotionDlg::ShowJianHint. The link closes the prompt once opened; without the
// configuration or the community login component nothing opens and it stays.
class CEmotionMikePromptDlg : public CDialogFrame
{
    Q_OBJECT

public:
    explicit CEmotionMikePromptDlg(QWidget* parent);
    ~CEmotionMikePromptDlg() override;

protected slots:
    void OnOpenMike();

private:
    // The application page: %1 in the configured template becomes the account
    // number, %2 the login text, percent-encoded so that it stays one query value.
    // Other placeholders stay as they are.
    static QString _ApplicationAddress(const QString& addressTemplate, unsigned accountId,
                                       const QString& loginText);

    Ui::CEmotionMikePromptDlg* m_pUi = nullptr;
};
