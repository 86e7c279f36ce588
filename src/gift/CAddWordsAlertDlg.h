#pragma once
// The confirmation of a gift sent with words (the luxury gifts): recipient, total,
// up to 20 characters of words and the marquee option; "确定" sends through the
// host's prop sender.

#include <QtGlobal>

#include "ExtendWidgets/CDialogFrame.h"

namespace Ui {
class CAddWordsAlertDlg;
}

class CAddWordsAlertDlg : public CDialogFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxWords = 20;

    CAddWordsAlertDlg(const QString& nick, unsigned uin, int propId, const QString& giftName, int count,
                      const QString& unit, quint64 totalPrice, const QString& words,
                      QWidget* parent = nullptr);
    ~CAddWordsAlertDlg() override;

public slots:
    void OnYes();
    void OnNo();
    void OnTextChanged();

private:
    Ui::CAddWordsAlertDlg* ui;
    unsigned m_nUin;
    int m_nPropId;
    int m_nCount;
    QString m_strWords;
};
