#pragma once
// The congratulation popup of a period-task chest: a fixed reward text and an OK
// button that closes (and so deletes) it. A frameless top-level tool window owned by
// its parent; the window system places it.

#include <memory>

#include "fucard/CRewardPopup.h"

namespace Ui {
class CTaskWgt;
}

class CTaskWgt : public CRewardPopup
{
    Q_OBJECT

public:
    explicit CTaskWgt(QWidget* parent = nullptr);
    ~CTaskWgt() override;

private:
    std::unique_ptr<Ui::CTaskWgt> m_pUi;
};
