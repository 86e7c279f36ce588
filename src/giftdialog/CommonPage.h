#pragma once
// The send bar of the common and flash gifts: recipient, price, count and send.
// It does not send itself: it hands recipient, gift and count to the gift dialog.

#include <QWidget>

class CUserCombox;

namespace Ui {
class CommonPanel;
}

class CommonPage : public QWidget
{
    Q_OBJECT
public:
    explicit CommonPage(QWidget* parent = nullptr);
    ~CommonPage() override;

    // The gift chosen in a grid.
    void SetGift(int giftId, int price);
    int GiftId() const { return m_nGiftId; }
    int Price() const { return m_nPrice; }
    CUserCombox* UserBox() const { return m_pUserCombox; }
    Ui::CommonPanel* Form() const { return ui; }

signals:
    // Send pressed (button or Enter): the recipient, the chosen gift and the typed
    // count, unchecked; the gift dialog that owns the bar runs its send checks.
    void SigSend(quint32 dstUin, int giftId, int count);

public slots:
    void OnSend();
    void OnChangedPrice();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::CommonPanel* ui;
    CUserCombox* m_pUserCombox = nullptr;
    int m_nGiftId = 0;
    int m_nPrice = 0;
};
