#include "package/PackageModel.h"

PackageModel::PackageModel(QObject* parent) : QAbstractListModel(parent) {}

PackageModel::~PackageModel() = default;

void PackageModel::SetData(std::vector<PackageItemInfo>&& items)
{
    // A reset rather than "remove all, insert all": with an empty old or new list
    // those ranges would be 0..-1, which views and proxies do not accept.
    beginResetModel();
    m_vecItems = std::move(items);
    items.clear();
    endResetModel();
}

int PackageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_vecItems.size());
}

// One case per role, in role order: the table of fields and roles reads best whole.
QVariant PackageModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.parent().isValid() ||
        index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const PackageItemInfo& item = m_vecItems[static_cast<size_t>(index.row())];
    switch (role) {
    case KindRole:
        return item.m_nKind;
    case PropIdRole:
        return item.m_nPropId;
    case CountRole:
        return item.m_nCount;
    case PriceRole:
        return item.m_nPrice;
    case DurationRole:
        return item.m_nDuration;
    case NameRole:
        return item.m_strName;
    case IconPathRole:
        return item.m_strIconPath;
    case PreviewPathRole:
        return item.m_strPreviewPath;
    case ValueRole:
        return item.m_strValue;
    case ExpiryRole:
        return item.m_strExpiry;
    case NoteRole:
        return item.m_strNote;
    default:
        return QVariant();
    }
}
