#include "gift/GiftListViewModel.h"

#include <QHash>
#include <QListView>
#include <QMovie>
#include <algorithm>

#include "com/ComMan.h"
#include "common/HostFiles.h"
#include "sdk/IPropData.h"

namespace {

// Marks a lucky-mark movie whose cell is scrolled out of sight.
const char kOutOfSight[] = "commonui_outOfSight";

const char kFallbackLabelPath[] = "./res/skins/default/image/luckeygift/spe_lucky_label.png";

// The animation beside a catalogue picture: the same file name with ".gif" as its
// extension. A dot in a folder name is not an extension.
QString GifPathOf(const QString& imagePath)
{
    const int dot = imagePath.lastIndexOf(QLatin1Char('.'));
    const int slash =
        std::max(imagePath.lastIndexOf(QLatin1Char('/')), imagePath.lastIndexOf(QLatin1Char('\\')));
    const QString stem = dot > slash ? imagePath.left(dot) : imagePath;
    return stem + QStringLiteral(".gif");
}

// The ".gif" of a special gift the host's catalogue knows; empty when the catalogue
// component is missing or does not know the gift.
QString SpecialGiftGif(int giftId)
{
    base::scoped_refptr<IPropData> propData = com::Find<IPropData>();
    if (!propData)
        return QString();
    GiftInfoPtr gift = propData->GetGiftInfo(giftId);
    if (!gift)
        return QString();
    return GifPathOf(gift->imagePath);
}

// Consecutive rows as [first, last] runs, for one change announcement per run.
std::vector<std::pair<int, int>> RowRuns(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::pair<int, int>> runs;
    for (int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    return runs;
}

// Row of the first item of every id, so that each incoming item finds its row without
// a scan.
QHash<int, int> FirstRowOfEachId(const std::vector<ItemInfo>& rows)
{
    QHash<int, int> firstRow;
    for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row)
        firstRow.insert(rows[static_cast<size_t>(row)].m_nGiftId, row);
    return firstRow;
}

// A row already there takes the incoming price and picture.
void Overwrite(ItemInfo& target, const ItemInfo& incoming)
{
    target.m_uPrice = incoming.m_uPrice;
    target.m_strImagePath = incoming.m_strImagePath;
    target.m_pixImage.load(target.m_strImagePath);
}

// Merges `incoming` into `rows`: an item whose id has a row overwrites the first such
// row (noted in `changedRows`); the first item of a new id is kept for appending, and
// later items of that id overwrite it. Returns the kept items in order.
std::vector<ItemInfo> MergeInto(std::vector<ItemInfo>& rows, const std::vector<ItemInfo>& incoming,
                                std::vector<int>& changedRows)
{
    QHash<int, int> firstRow = FirstRowOfEachId(rows);
    const int oldCount = static_cast<int>(rows.size());
    std::vector<ItemInfo> appended;
    for (const ItemInfo& item : incoming) {
        const auto found = firstRow.constFind(item.m_nGiftId);
        if (found == firstRow.constEnd()) {
            firstRow.insert(item.m_nGiftId, oldCount + static_cast<int>(appended.size()));
            appended.emplace_back(item);
        } else if (found.value() < oldCount) {
            Overwrite(rows[static_cast<size_t>(found.value())], item);
            changedRows.push_back(found.value());
        } else {
            Overwrite(appended[static_cast<size_t>(found.value() - oldCount)], item);
        }
    }
    return appended;
}

} // namespace

GiftListViewModel::GiftListViewModel(QObject* parent) : QAbstractListModel(parent) {}

GiftListViewModel::~GiftListViewModel()
{
    // The items are QObject children living in the vector: they must go before the
    // QObject base would try to delete its children.
    m_vecItems.clear();
}

void GiftListViewModel::SetListView(QListView* view)
{
    m_pListView = view;
}

int GiftListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_vecItems.size());
}

QVariant GiftListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= rowCount())
        return QVariant();
    const ItemInfo& item = m_vecItems[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DecorationRole:
    case ImageRole:
        return item.m_pixImage;
    case IdRole:
        return item.m_nGiftId;
    case PriceRole:
        return static_cast<uint>(item.m_uPrice);
    case MarkFlagRole:
        return item.m_bLuckyMark;
    case MarkFrameRole:
        return _MarkFrame(item);
    case CountRole:
        return static_cast<int>(item.m_usCount);
    case LabelFlagRole:
        return item.m_bLuckyLabel;
    case LabelRole:
        return _Label(item);
    default:
        return QVariant();
    }
}

void GiftListViewModel::setData(std::vector<ItemInfo>& items)
{
    beginResetModel();
    std::vector<ItemInfo> old;
    m_vecItems.swap(old);
    m_vecItems.swap(items);
    for (ItemInfo& item : m_vecItems)
        _Adopt(item, true);
    endResetModel();
    // `old` (the previous rows, already announced away) dies here.
}

void GiftListViewModel::UpdateItems(const std::vector<ItemInfo>& items)
{
    const int oldCount = rowCount();
    std::vector<int> changedRows;
    std::vector<ItemInfo> appended = MergeInto(m_vecItems, items, changedRows);

    const QVector<int> roles{Qt::DecorationRole, ImageRole, PriceRole};
    for (const auto& run : RowRuns(changedRows))
        emit dataChanged(index(run.first), index(run.second), roles);

    if (appended.empty())
        return;
    beginInsertRows(QModelIndex(), oldCount, oldCount + static_cast<int>(appended.size()) - 1);
    m_vecItems.reserve(m_vecItems.size() + appended.size());
    for (ItemInfo& item : appended) {
        m_vecItems.push_back(std::move(item));
        _Adopt(m_vecItems.back(), m_vecItems.back().m_pixImage.isNull());
    }
    endInsertRows();
}

void GiftListViewModel::addItem(const ItemInfo& item)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_vecItems.push_back(item);
    _Adopt(m_vecItems.back(), m_vecItems.back().m_pixImage.isNull());
    endInsertRows();
}

void GiftListViewModel::removeItem(int id)
{
    const int row = _FindRow(id);
    if (row >= 0)
        removeRows(row, 1);
}

bool GiftListViewModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || count > rowCount() - row)
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    const auto first = m_vecItems.begin() + row;
    m_vecItems.erase(first, first + count);
    endRemoveRows();
    return true;
}

void GiftListViewModel::clear()
{
    beginResetModel();
    std::vector<ItemInfo> old;
    m_vecItems.swap(old);
    endResetModel();
}

void GiftListViewModel::OnUpdateModelIndex(int id)
{
    if (!m_pListView)
        return;
    const int row = _FindRow(id);
    if (row >= 0)
        m_pListView->update(index(row, 0));
}

int GiftListViewModel::_FindRow(int id) const
{
    const auto it = std::find_if(m_vecItems.begin(), m_vecItems.end(),
                                 [id](const ItemInfo& item) { return item.m_nGiftId == id; });
    return it == m_vecItems.end() ? -1 : static_cast<int>(it - m_vecItems.begin());
}

// Every row belongs to the model, so that its lucky mark can ask for its own cell to
// be repainted; a row that arrives without a picture gets the one its path names.
void GiftListViewModel::_Adopt(ItemInfo& item, bool loadImage)
{
    item.setParent(this);
    if (loadImage)
        item.m_pixImage.load(item.m_strImagePath);
}

void GiftListViewModel::SetAnimationsPaused(bool paused)
{
    m_bAnimationsPaused = paused;
    for (ItemInfo& item : m_vecItems)
        if (QMovie* movie = item.Movie())
            movie->setPaused(paused || movie->property(kOutOfSight).toBool());
}

void GiftListViewModel::SetRowsInSight(const std::function<bool(int)>& inSight)
{
    for (std::size_t row = 0; row < m_vecItems.size(); ++row) {
        QMovie* movie = m_vecItems[row].Movie();
        if (!movie)
            continue;
        const bool outOfSight = !inSight(static_cast<int>(row));
        // Kept on the movie, which moves with its row.
        movie->setProperty(kOutOfSight, outOfSight);
        movie->setPaused(m_bAnimationsPaused || outOfSight);
    }
}

QPixmap GiftListViewModel::_MarkFrame(const ItemInfo& item) const
{
    if (!item.m_pMovie) {
        const QString gif = SpecialGiftGif(kLuckyMarkGiftId);
        if (gif.isEmpty())
            return QPixmap();
        auto movie = std::make_unique<QMovie>(gif);
        movie->setCacheMode(QMovie::CacheAll);
        if (movie->frameCount() > 1)
            connect(movie.get(), &QMovie::frameChanged, &item, &ItemInfo::OnFrameChanged);
        movie->start();
        if (m_bAnimationsPaused)
            movie->setPaused(true);
        item.m_pMovie = std::move(movie);
    }
    if (!item.m_pFrame)
        item.m_pFrame = std::make_unique<QPixmap>();
    *item.m_pFrame = item.m_pMovie->currentPixmap();
    return *item.m_pFrame;
}

QPixmap GiftListViewModel::_Label(const ItemInfo& item) const
{
    if (!item.m_pLabel) {
        const QString gif = SpecialGiftGif(kLuckyLabelGiftId);
        item.m_pLabel = std::make_unique<QPixmap>(
            gif.isEmpty() ? commonui::LoadHostPixmap(QString::fromLatin1(kFallbackLabelPath)) : QPixmap(gif));
    }
    return *item.m_pLabel;
}
