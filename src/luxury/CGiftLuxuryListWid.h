#pragma once
// The luxury dialog's grid of gift pictures. Items carry their gift id under
// kGiftIdRole; the list reports each time the pointer leaves it (sigLeaveEvent), so
// that the dialog can drop a pending or shown preview.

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

signals:
    void sigLeaveEvent();

protected:
    void leaveEvent(QEvent* event) override;
};
