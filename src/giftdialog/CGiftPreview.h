#pragma once
// The floating card shown above a gift while the mouse rests on it: its animation,
// name, price and, where the catalogue has them, a tip or a description. The card
// lets the mouse pass through.

#include <QWidget>

class QMovie;

namespace Ui {
class CGiftPreview;
}

class CGiftPreview : public QWidget
{
    Q_OBJECT
public:
    explicit CGiftPreview(QWidget* parent = nullptr);
    ~CGiftPreview() override;

    // Shows the common or lucky gift `giftId` above the cell whose top-left corner is
    // `globalPos`; a gift the catalogue does not know leaves the card as it was.
    void ShowGift(int giftId, const QPoint& globalPos);
    // The same for a flash gift.
    void ShowFlashGift(int flashId, const QPoint& globalPos);

    void SetName(const QString& name);
    void SetPrice(int price);
    void SetTipText(const QString& tip);
    void SetHighlightTip(const QString& tip);
    void ShowTip(bool show);

    // Price line text: whole beans below 10000, else whole ten-thousands with "万".
    static QString PriceText(int price);

protected:
    bool event(QEvent* event) override;

private:
    struct Shown
    {
        QString name;
        int price;
        QString tip;
        QString description;
        QString animationPath;
    };
    void _Show(const Shown& gift, const QPoint& globalPos);
    void _SetAnimation(const QString& path);
    void _NameForScreenReaders(const Shown& gift);

    QMovie* m_pMovie = nullptr;
    bool m_bClassStyleChanged = false;
    Ui::CGiftPreview* ui;
};
