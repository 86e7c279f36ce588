#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <memory>

#include "commonui_export.h"

class QMovie;

// One cell of a gift grid. The creator fills id, price, flags, count and image path;
// the model loads the picture and makes the lucky-mark movie, its frame and the
// lucky label the first time a painter asks for them (the item owns all three).
//
// Items live by value in vectors. A copy takes the data (id, price, flags, count,
// path, picture) but starts without movie, frame and label and without a QObject
// parent, so no two items ever share an animation. A move (a vector growing or
// closing a gap) hands the movie, frame and label over together with the place in
// the model, so animations keep running while rows shift.
class COMMONUI_EXPORT ItemInfo : public QObject
{
    Q_OBJECT
public:
    ItemInfo();
    ItemInfo(const ItemInfo& other);
    ItemInfo(ItemInfo&& other) noexcept;
    // Assignment changes the value, never the QObject parent of the target.
    ItemInfo& operator=(const ItemInfo& other);
    ItemInfo& operator=(ItemInfo&& other) noexcept;
    // Stops and deletes a running movie, deletes frame and label.
    ~ItemInfo() override;

    int m_nGiftId = 0;    // gift (or backpack item) id; rows are looked up by it
    quint32 m_uPrice = 0; // beans per piece
    bool m_bLuckyMark = false;
    bool m_bLuckyLabel = false;
    quint16 m_usCount = 0;  // shown in the number badge when above 1
    QString m_strImagePath; // file of the cell picture
    QPixmap m_pixImage;     // loaded by the model from m_strImagePath

    // The lazily made pictures; null until a painter first asked for them.
    QMovie* Movie() const { return m_pMovie.get(); }
    const QPixmap* Frame() const { return m_pFrame.get(); }
    const QPixmap* Label() const { return m_pLabel.get(); }

public slots:
    // Asks the owning model to repaint this item's cell only.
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
