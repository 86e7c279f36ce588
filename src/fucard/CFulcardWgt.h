#pragma once
// The congratulation popup of a fortune-card payout: "恭喜", the reward and an OK
// button that closes (and so deletes) it. A frameless top-level tool window owned by
// its parent; the window system places it.

#include <memory>

#include "fucard/CRewardPopup.h"

namespace Ui {
class CFulcardWgt;
}

class CFulcardWgt : public CRewardPopup
{
    Q_OBJECT

public:
    explicit CFulcardWgt(QWidget* parent = nullptr);
    ~CFulcardWgt() override;

    // "你已获得<n>万趣豆福卡奖励" from 10000 beans on (whole ten-thousands), the
    // beans themselves below that.
    void SetReward(int beans);

private:
    std::unique_ptr<Ui::CFulcardWgt> m_pUi;
};
