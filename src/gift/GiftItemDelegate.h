#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

// Paints one gift cell of a GiftListViewModel: background, the frame of a hovered or
// selected cell, the gift picture (or the default picture), the lucky mark, the lucky
// label and the count badge, in this order, into an off-screen picture of the item
// size that is then drawn into the cell. Two looks: the normal style (a "#62d6ff"
// outline, 43 x 39 cells) and the lucky style (a frame picture, 65 x 50 cells).
class GiftItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Starts in the normal style.
    explicit GiftItemDelegate(QObject* parent = nullptr);

    void SetNormalStyle();
    // Loads the frame picture "./res/skins/default/image/lucky/select.png".
    void SetLuckyStyle();
    void SetBackgroundColor(const QColor& color);

    // The item size, whatever the option and index.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void _DrawFrame(QPainter& painter) const;
    void _DrawPicture(QPainter& painter, const QModelIndex& index) const;
    void _DrawAtTopRight(QPainter& painter, const QModelIndex& index, int flagRole, int pictureRole) const;

    QSize m_szItem;
    QRect m_rcImage;
    QRect m_rcFrame;
    QColor m_clrBackground;
    QColor m_clrFrame;
    QPixmap m_pixFrame;
    int m_nFrameMode = 0; // 0: outline of m_rcFrame, 1: m_pixFrame scaled into it
};
