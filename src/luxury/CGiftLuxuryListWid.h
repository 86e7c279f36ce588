#pragma once
// The luxury dialog's grid of gift pictures. Items carry their gift id under
// kGiftIdRole; the list reports each time the pointer leaves it (sigLeaveEvent), so
// that the dialog can drop a pending or shown preview.
//
// The list keeps no keyboard focus; screen readers reach its gifts through its
// accessible interface ("<name>, <price>" from the host's catalogue, the card's text
// as description) and press them, which does what a click does.

#include <QListWidget>

class CGiftLuxuryListWid : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int kGiftIdRole = 1001;
    static constexpr int kIconWidth = 128;
    static constexpr int kIconHeight = 46;
    static constexpr int kGridWidth = 135;
    static constexpr int kGridHeight = 50;

    explicit CGiftLuxuryListWid(QWidget* parent = nullptr);
    ~CGiftLuxuryListWid() override;

    // As a mouse click on the row's item that rests there: the item becomes current
    // and the only one selected, the list reports the press and the click, then asks
    // for the item's card (sigShowCard). An invalid row does nothing.
    void ClickRow(int row);

signals:
    void sigLeaveEvent();
    // The card of `item` should show now, above the item.
    void sigShowCard(QListWidgetItem* item);

protected:
    void leaveEvent(QEvent* event) override;
};
