#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <memory>

#include <CommonUI/commonui_export.h>

class QMovie;

/**
 * @file
 * @brief ItemInfo, one cell of a gift grid.
 */

/**
 * One cell of a gift grid. The creator (the gift dialog, the backpack page) fills
 * id, price, flags, count and image path; the GiftListViewModel that holds it loads
 * the picture and makes the lucky-mark movie, its frame and the lucky label the
 * first time a painter asks for them (the item owns all three).
 *
 * Items live by value in vectors. A copy takes the data (id, price, flags, count,
 * path, picture) but starts without movie, frame and label and without a QObject
 * parent, so no two items ever share an animation. A move (a vector growing or
 * closing a gap) hands the movie, frame and label over together with the place in
 * the model, so animations keep running while rows shift. GUI thread only.
 */
class COMMONUI_EXPORT ItemInfo : public QObject
{
    Q_OBJECT
public:
    /// An empty cell (id 0, price 0, no flags, count 0, no path), without parent.
    ItemInfo();
    /// Copies the data (not movie, frame, label); the copy has no QObject parent.
    ItemInfo(const ItemInfo& other);
    /// Takes the data and the pictures of `other` and its QObject parent (its place
    /// in the model); `other` is left without pictures.
    ItemInfo(ItemInfo&& other) noexcept;
    /// Copies the data and drops this item's own pictures. Assignment changes the
    /// value, never the QObject parent of the target.
    ItemInfo& operator=(const ItemInfo& other);
    /// Takes the data and the pictures of `other`, dropping this item's own; the
    /// QObject parent of the target stays.
    ItemInfo& operator=(ItemInfo&& other) noexcept;
    /// Stops and deletes a running movie, deletes frame and label.
    ~ItemInfo() override;

    int m_nGiftId = 0;          ///< Gift (or backpack item) id; rows are looked up by it.
    quint32 m_uPrice = 0;       ///< Beans per piece.
    bool m_bLuckyMark = false;  ///< Draw the shared animated lucky mark over the cell.
    bool m_bLuckyLabel = false; ///< Draw the shared lucky label over the cell.
    quint16 m_usCount = 0;      ///< Shown in the number badge when above 1.
    QString m_strImagePath;     ///< File of the cell picture.
    QPixmap m_pixImage;         ///< Loaded by the model from m_strImagePath; null when unreadable.

    /// The lucky-mark movie; null until a painter first asked for the mark frame (or
    /// when the host's catalogue lacks the mark). Owned by the item.
    QMovie* Movie() const { return m_pMovie.get(); }
    /// The movie's frame last handed to a painter; null until then. Owned by the item.
    const QPixmap* Frame() const { return m_pFrame.get(); }
    /// The lucky label; null until a painter first asked for it. Owned by the item.
    const QPixmap* Label() const { return m_pLabel.get(); }

public slots:
    /// Connected to the item's movie (when it has more than one frame): asks the
    /// owning GiftListViewModel (the QObject parent) to repaint this item's cell
    /// only. Nothing without such a parent. `frameId` is not used.
    void OnFrameChanged(int frameId);

private:
    friend class GiftListViewModel;

    void _CopyData(const ItemInfo& other);
    void _DropPictures();
    void _TakePictures(ItemInfo& other);

    // Made from const paths of the model (data() is const): the pictures are a cache.
    mutable std::unique_ptr<QMovie> m_pMovie;
    mutable std::unique_ptr<QPixmap> m_pFrame;
    mutable std::unique_ptr<QPixmap> m_pLabel;
};
