#pragma once
// What the two send bars (CommonPage, LuckyPage) share: the recipient box, the chosen
// gift, the price shown for the typed count, the balance, and the press of send (the
// button, Return or Enter). A bar does not send itself: it hands recipient, gift and
// count to the gift dialog that owns it.

#include <QWidget>

class CUserCombox;
class QComboBox;
class QLabel;
class QToolButton;

class SendBar : public QWidget
{
    Q_OBJECT
public:
    ~SendBar() override;

    // The gift chosen in a grid: the price label shows its price times the count, and
    // both are kept for the next send.
    void ShowGift(int giftId, int price);
    // The user's balance in the bean label, as UtilFunction::FormatBeans() writes it.
    void ShowBalance(unsigned beans);
    // Keeps the chosen gift without touching the labels.
    void SetGift(int giftId, int price);
    int GiftId() const { return m_nGiftId; }
    int Price() const { return m_nPrice; }
    CUserCombox* UserBox() const { return m_pUserCombox; }
    // Tab goes from `grid` to the recipient box, then to the count box (the send button
    // takes focus by click only; Return or Enter on the bar sends).
    void ChainAfter(QWidget* grid);

signals:
    // Send pressed (button or Enter): the recipient, the chosen gift and the typed
    // count, unchecked; the gift dialog that owns the bar runs its send checks.
    void SigSend(quint32 dstUin, int giftId, int count);

public slots:
    void OnSend();
    void OnChangedPrice();

protected:
    explicit SendBar(QWidget* parent);

    // The widgets of the subclass's form that the bar works with, once the form is
    // built; the recipient box is placed at `userBox`.
    struct Parts
    {
        QToolButton* send;
        QComboBox* count;
        QLabel* price;
        QLabel* beans;
        QLabel* recipientLabel; // "赠予": names the recipient box
        QLabel* countLabel;     // "数量": names the count box
    };
    void _SetUp(const Parts& parts, const QRect& userBox);

    bool event(QEvent* event) override;

    void paintEvent(QPaintEvent* event) override;

private:
    int _Count() const;
    void _NameParts();

    Parts m_parts{};
    CUserCombox* m_pUserCombox = nullptr;
    int m_nGiftId = 0;
    int m_nPrice = 0;
};
