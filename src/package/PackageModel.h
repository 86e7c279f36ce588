#pragma once

#include <QAbstractListModel>
#include <vector>

#include <CommonUI/commonui_export.h>
#include <CommonUI/package/PackageItemInfo.h>

/**
 * @file
 * @brief PackageModel, the list model of a backpack grid.
 */

/**
 * The list model of a backpack grid (the stamp and coupon pages): one column, one row
 * per PackageItemInfo, held by value in display order. Each field is served under
 * its own fixed role number (pages and painters ask by number); any other role, and
 * any index that does not name a current row of this model, yields an empty QVariant.
 * Created and owned (Qt parent) by its page. Uses no host component. GUI thread only.
 */
class COMMONUI_EXPORT PackageModel : public QAbstractListModel
{
    Q_OBJECT
public:
    /// Item data roles, one per PackageItemInfo field; the numbers are fixed.
    enum Role
    {
        KindRole = 257,        ///< int: PackageItemInfo::m_nKind.
        PropIdRole = 258,      ///< int: PackageItemInfo::m_nPropId.
        CountRole = 259,       ///< int: PackageItemInfo::m_nCount.
        PriceRole = 260,       ///< int: PackageItemInfo::m_nPrice.
        DurationRole = 261,    ///< int: PackageItemInfo::m_nDuration.
        NameRole = 262,        ///< QString: PackageItemInfo::m_strName.
        IconPathRole = 263,    ///< QString: PackageItemInfo::m_strIconPath.
        PreviewPathRole = 264, ///< QString: PackageItemInfo::m_strPreviewPath.
        ValueRole = 265,       ///< QString: PackageItemInfo::m_strValue.
        ExpiryRole = 266,      ///< QString: PackageItemInfo::m_strExpiry.
        NoteRole = 267,        ///< QString: PackageItemInfo::m_strNote.
    };

    /// An empty model; `parent` owns it.
    explicit PackageModel(QObject* parent = nullptr);
    /// Destroys the rows.
    ~PackageModel() override;

    /// Replaces the whole content, announced as a model reset; `items` ends empty.
    void SetData(std::vector<PackageItemInfo>&& items);

    /// Number of rows; 0 for a valid parent.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /// The field of the row under `role` (see Role); an empty QVariant for any other
    /// role or an index that does not name a current row of this model.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<PackageItemInfo> m_vecItems;
};
