#pragma once
// The send bar of the common and flash gifts (form "CommonPanel"): recipient, price,
// count and send.

#include "giftdialog/SendBar.h"

namespace Ui {
class CommonPanel;
}

class CommonPage : public SendBar
{
    Q_OBJECT
public:
    explicit CommonPage(QWidget* parent = nullptr);
    ~CommonPage() override;

private:
    Ui::CommonPanel* ui;
};
