#pragma once
// The send bar of the lucky gifts: recipient, price, count and send.
// It does not send itself: it hands recipient, gift and count to the gift dialog.

#include <QWidget>

class CUserCombox;

namespace Ui {
class LuckyPanel;
}

class LuckyPage : public QWidget
{
    Q_OBJECT
public:
    explicit LuckyPage(QWidget* parent = nullptr);
    ~LuckyPage() override;

    // The gift chosen in a grid.
    void SetGift(int giftId, int price);
    int GiftId() const { return m_nGiftId; }
    int Price() const { return m_nPrice; }
    CUserCombox* UserBox() const { return m_pUserCombox; }
    Ui::LuckyPanel* Form() const { return ui; }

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
    Ui::LuckyPanel* ui;
    CUserCombox* m_pUserCombox = nullptr;
    int m_nGiftId = 0;
    int m_nPrice = 0;
};
