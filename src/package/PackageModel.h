#pragma once

#include <QAbstractListModel>
#include <vector>

#include "commonui_export.h"
#include "package/PackageItemInfo.h"

// The list model of a backpack grid: one column, one row per PackageItemInfo, held
// by value in display order. Each field is served under its own fixed role number
// (pages and painters ask by number); any other role, and any index that does not
// name a current row of this model, yields an empty QVariant.
class COMMONUI_EXPORT PackageModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        KindRole = 257,        // int
        PropIdRole = 258,      // int
        CountRole = 259,       // int
        PriceRole = 260,       // int
        DurationRole = 261,    // int
        NameRole = 262,        // QString
        IconPathRole = 263,    // QString
        PreviewPathRole = 264, // QString
        ValueRole = 265,       // QString
        ExpiryRole = 266,      // QString
        NoteRole = 267,        // QString
    };

    explicit PackageModel(QObject* parent = nullptr);
    ~PackageModel() override;

    // Replaces the whole content, announced as a model reset; `items` ends empty.
    void SetData(std::vector<PackageItemInfo>&& items);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<PackageItemInfo> m_vecItems;
};
