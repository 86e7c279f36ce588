#pragma once
// The send bar of the lucky gifts (form "LuckyPanel"): recipient, price, count and
// send.

#include "giftdialog/SendBar.h"

namespace Ui {
class LuckyPanel;
}

class LuckyPage : public SendBar
{
    Q_OBJECT
public:
    explicit LuckyPage(QWidget* parent = nullptr);
    ~LuckyPage() override;

private:
    Ui::LuckyPanel* ui;
};
