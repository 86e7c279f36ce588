#include "gift/ItemInfo.h"

#include <QMovie>

ItemInfo::ItemInfo() = default;

ItemInfo::ItemInfo(const ItemInfo& other) : QObject(nullptr)
{
    _CopyData(other);
}

ItemInfo::ItemInfo(ItemInfo&& other) noexcept : QObject(nullptr)
{
    _CopyData(other);
    _TakePictures(other);
    // The moved item takes the source's place in the model: keep animating there.
    setParent(other.parent());
}

ItemInfo& ItemInfo::operator=(const ItemInfo& other)
{
    if (this != &other) {
        _DropPictures();
        _CopyData(other);
    }
    return *this;
}

ItemInfo& ItemInfo::operator=(ItemInfo&& other) noexcept
{
    if (this != &other) {
        _DropPictures();
        _CopyData(other);
        _TakePictures(other);
    }
    return *this;
}

ItemInfo::~ItemInfo()
{
    _DropPictures();
}

void ItemInfo::OnFrameChanged(int frameId)
{
    Q_UNUSED(frameId)
    // The owner is reached by its slot's name: the model knows its items, an item
    // does not know the model's class.
    QObject* owner = parent();
    if (owner && owner->metaObject()->indexOfSlot("OnUpdateModelIndex(int)") >= 0)
        QMetaObject::invokeMethod(owner, "OnUpdateModelIndex", Qt::DirectConnection, Q_ARG(int, m_nGiftId));
}

void ItemInfo::_CopyData(const ItemInfo& other)
{
    m_nGiftId = other.m_nGiftId;
    m_uPrice = other.m_uPrice;
    m_bLuckyMark = other.m_bLuckyMark;
    m_bLuckyLabel = other.m_bLuckyLabel;
    m_usCount = other.m_usCount;
    m_strImagePath = other.m_strImagePath;
    m_pixImage = other.m_pixImage;
}

void ItemInfo::_DropPictures()
{
    if (m_pMovie)
        m_pMovie->stop();
    m_pMovie.reset();
    m_pFrame.reset();
    m_pLabel.reset();
}

void ItemInfo::_TakePictures(ItemInfo& other)
{
    m_pMovie = std::move(other.m_pMovie);
    m_pFrame = std::move(other.m_pFrame);
    m_pLabel = std::move(other.m_pLabel);
    if (m_pMovie) {
        // The movie's frames now belong to this item's cell.
        QObject::disconnect(m_pMovie.get(), &QMovie::frameChanged, &other, &ItemInfo::OnFrameChanged);
        if (m_pMovie->frameCount() > 1)
            connect(m_pMovie.get(), &QMovie::frameChanged, this, &ItemInfo::OnFrameChanged);
    }
}
