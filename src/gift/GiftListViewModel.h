#pragma once

#include <QAbstractListModel>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <vector>

#include "commonui_export.h"
#include "gift/ItemInfo.h"

class QListView;

// The list model behind every gift grid: one column, one row per ItemInfo, held by
// value in display order. Rows are looked up by gift id, first match.
//
// Changes are announced as they happen: setData and clear reset the model,
// UpdateItems reports overwritten rows as changed and appended rows as inserted,
// addItem, removeItem and removeRows report exactly the rows they add or remove.
//
// The items' lucky pictures come from the host's catalogue: the mark is the animation
// of special gift 20002 (one movie per item, a new frame repaints only that cell),
// the label the picture of special gift 20003, or a built-in picture when the host
// does not know it. GUI thread only.
class COMMONUI_EXPORT GiftListViewModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Item data roles; the numbers are fixed, other panels ask for them by number.
    enum Role
    {
        ImageRole = 256,     // QPixmap, also served as Qt::DecorationRole
        IdRole = 257,        // int
        PriceRole = 258,     // unsigned int
        MarkFlagRole = 259,  // bool: draw the lucky mark
        MarkFrameRole = 260, // QPixmap: current frame of the lucky mark
        CountRole = 261,     // int
        LabelFlagRole = 262, // bool: draw the lucky label
        LabelRole = 263,     // QPixmap: the lucky label
    };

    static constexpr int kLuckyMarkGiftId = 20002;
    static constexpr int kLuckyLabelGiftId = 20003;

    explicit GiftListViewModel(QObject* parent = nullptr);
    ~GiftListViewModel() override;

    // The view whose cells OnUpdateModelIndex repaints (not owned; forgotten when it dies).
    void SetListView(QListView* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    using QAbstractListModel::setData;
    // Replaces the whole content with `items`, taking them over: `items` ends empty.
    // Loads every picture from its path.
    void setData(std::vector<ItemInfo>& items);
    // Merges `items` in: a row with the same gift id (first match) gets the new price
    // and picture, keeping its flags and count; an unknown id is appended at the end.
    // Rows missing from `items` stay.
    void UpdateItems(const std::vector<ItemInfo>& items);
    // Appends a copy of `item`.
    void addItem(const ItemInfo& item);
    // Removes the first row with this gift id; nothing when there is none.
    void removeItem(int id);
    // Removes `count` rows from `row` on; false (nothing removed) for a range outside
    // the model or a valid parent.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    void clear();
    // Pauses (or resumes) every running lucky-mark animation: a grid out of sight
    // does no animation work. Marks made while paused start paused.
    void SetAnimationsPaused(bool paused);
    bool AnimationsPaused() const { return m_bAnimationsPaused; }
    // Pauses the marks of the rows `inSight` says are scrolled out of the view's sight
    // and resumes the others (unless all are paused): only cells one can see animate.
    void SetRowsInSight(const std::function<bool(int row)>& inSight);

public slots:
    // Repaints the cell of the first row with this gift id in the remembered view.
    void OnUpdateModelIndex(int id);

private:
    int _FindRow(int id) const;
    void _Adopt(ItemInfo& item, bool loadImage);
    QPixmap _MarkFrame(const ItemInfo& item) const;
    QPixmap _Label(const ItemInfo& item) const;

    std::vector<ItemInfo> m_vecItems;
    bool m_bAnimationsPaused = false;
    QPointer<QListView> m_pListView;
};
