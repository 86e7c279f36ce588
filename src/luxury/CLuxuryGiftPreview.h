#pragma once
// The floating card of the luxury dialog: the hovered gift's animation and its name.
// The dialog places it (move) and hides it; ShowGift fills and shows it.

#include <QWidget>

class QMovie;

namespace Ui {
class CLuxuryGiftPreview;
}

class CLuxuryGiftPreview : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 175;
    static constexpr int kHeight = 100;

    explicit CLuxuryGiftPreview(QWidget* parent = nullptr);
    ~CLuxuryGiftPreview() override;

    // Plays the gift's animation under its name and shows the card. A gift the
    // catalogue does not know (or no catalogue) leaves the card as it was.
    void ShowGift(int giftId);

private:
    void _PlayAnimation(const QString& path);

    Ui::CLuxuryGiftPreview* ui;
    QMovie* m_pMovie = nullptr;
};
