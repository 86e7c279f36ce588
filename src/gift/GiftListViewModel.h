#pragma once

#include <QAbstractListModel>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <vector>

#include <CommonUI/commonui_export.h>
#include <CommonUI/gift/ItemInfo.h>
#include <CommonUI/sdk/GiftInfo.h>

class QListView;

/**
 * @file
 * @brief GiftListViewModel, the list model behind every gift grid.
 */

/**
 * The list model behind every gift grid (the gift dialog's tabs, the backpack's gift
 * page): one column, one row per ItemInfo, held by value in display order; the model
 * is the QObject parent of its rows. Rows are looked up by gift id, first match.
 * Created and owned (Qt parent) by the page or dialog that shows it.
 *
 * Changes are announced as they happen: setData and clear reset the model,
 * UpdateItems reports overwritten rows as changed and appended rows as inserted,
 * addItem, removeItem and removeRows report exactly the rows they add or remove.
 *
 * The items' lucky pictures come from the host's catalogue ("IPropData"): the mark is
 * the animation of special gift 20002 (one movie per item, a new frame repaints only
 * that cell), the label the picture of special gift 20003, or a built-in picture when
 * the host does not know it. GUI thread only.
 */
class COMMONUI_EXPORT GiftListViewModel : public QAbstractListModel
{
    Q_OBJECT
public:
    /// Item data roles; the numbers are fixed, other panels ask for them by number.
    enum Role
    {
        ImageRole = 256,     ///< QPixmap, also served as Qt::DecorationRole; null when unreadable.
        IdRole = 257,        ///< int: gift id.
        PriceRole = 258,     ///< unsigned int: beans per piece.
        MarkFlagRole = 259,  ///< bool: draw the lucky mark.
        MarkFrameRole = 260, ///< QPixmap: current lucky-mark frame; null when the host lacks gift 20002.
        CountRole = 261,     ///< int: count for the number badge.
        LabelFlagRole = 262, ///< bool: draw the lucky label.
        LabelRole = 263,     ///< QPixmap: the lucky label (built-in picture when the host lacks gift 20003).
    };

    /// Catalogue id of the special gift whose animation is the lucky mark.
    static constexpr int kLuckyMarkGiftId = specialgift::kLuckyMark;
    /// Catalogue id of the special gift whose picture is the lucky label.
    static constexpr int kLuckyLabelGiftId = specialgift::kLuckyLabel;

    /// An empty model; `parent` owns it.
    explicit GiftListViewModel(QObject* parent = nullptr);
    /// Destroys all rows (and their movies).
    ~GiftListViewModel() override;

    /// The view whose cells OnUpdateModelIndex repaints (not owned; forgotten when it dies).
    void SetListView(QListView* view);

    /// Number of rows; 0 for a valid parent.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /// The value of `role` (see Role; Qt::DecorationRole gives the image) for a row of
    /// this model, column 0; an empty QVariant for any other role or index. Asking
    /// for the mark frame or the label makes that picture on first use.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    using QAbstractListModel::setData;
    /// Replaces the whole content with `items`, taking them over: `items` ends empty.
    /// Loads every picture from its path. Announced as a model reset.
    void setData(std::vector<ItemInfo>& items);
    /// Merges `items` in: a row with the same gift id (first match) gets the new price
    /// and picture, keeping its flags and count; an unknown id is appended at the end
    /// (its picture loaded when it has none). Rows missing from `items` stay.
    void UpdateItems(const std::vector<ItemInfo>& items);
    /// Appends a copy of `item`, owned by the model; loads its picture when it has none.
    void addItem(const ItemInfo& item);
    /// Removes the first row with this gift id; nothing when there is none.
    void removeItem(int id);
    /// Removes `count` rows from `row` on; false (nothing removed) for a range outside
    /// the model, a count below 1 or a valid parent.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    /// Removes all rows; announced as a model reset.
    void clear();
    /// Pauses (or resumes) every running lucky-mark animation: a grid out of sight
    /// does no animation work. Marks made while paused start paused; rows marked out
    /// of sight by SetRowsInSight() stay paused on resume.
    void SetAnimationsPaused(bool paused);
    /// True while SetAnimationsPaused(true) is in force.
    bool AnimationsPaused() const { return m_bAnimationsPaused; }
    /// Pauses the marks of the rows `inSight` says are scrolled out of the view's sight
    /// and resumes the others (unless all are paused): only cells one can see animate.
    /// Rows without a movie yet are skipped.
    void SetRowsInSight(const std::function<bool(int row)>& inSight);

public slots:
    /// Repaints the cell of the first row with this gift id in the remembered view;
    /// nothing without a match or without a view.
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
