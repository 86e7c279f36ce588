#pragma once

#include <QListView>
#include <QPoint>
#include <QSize>

#include <CommonUI/commonui_export.h>
#include <CommonUI/gift/GiftTypes.h>

class GiftItemDelegate;

/**
 * @file
 * @brief GiftListView, the grid of one gift tab.
 */

/**
 * The grid of one gift tab, showing a GiftListViewModel. Reports clicks, right-clicks
 * and the cell under the mouse as signals carrying the row's gift id; positions are
 * screen positions.
 * Hover rule: mouseEnter once per cell entered (with the cell's top-left corner as
 * GetListViewItemPos computes it), mouseLeave on every move over empty space and
 * when the mouse leaves the view.
 *
 * Created by the gift dialog and the backpack's gift page; starts as a frameless
 * window (the containers put it into their tab widgets, which then own it), in icon
 * mode with per-pixel scrolling, a custom context menu and mouse tracking. Uses no
 * host component. GUI thread only.
 */
class COMMONUI_EXPORT GiftListView : public QListView
{
    Q_OBJECT
public:
    /// A frameless, empty grid without cell painter; `parent` owns it. Registers the
    /// signal argument types (commonui::RegisterGiftTypes()).
    explicit GiftListView(QWidget* parent = nullptr);

    /// Installs a new cell painter in the normal style (common and flash gifts,
    /// 43 x 39 cells), replacing and deleting the one installed before.
    void InstallNormalDelegate();
    /// Installs a new cell painter in the lucky style (65 x 50 cells, picture frame),
    /// replacing and deleting the one installed before.
    void InstallLuckyDelegate();
    /// Background of the cells; nothing while no painter is installed.
    void SetBackgroundColor(const QColor& color);

signals:
    /// A cell was clicked or right-clicked: its gift id and price (beans per piece).
    void itemClicked(int Id, uint32 price);
    /// A cell was right-clicked, emitted right after itemClicked: its gift id and the
    /// click's screen position. Nothing over empty space.
    void itemRightClicked(int Id, QPoint globalPos);
    /// The mouse moved onto a cell other than the last one entered: its gift id and
    /// the screen position of the cell's top-left corner. Once per cell entered.
    void mouseEnter(int Id, QPoint globalPos);
    /// The mouse moved over empty grid space (on every such move) or left the view.
    void mouseLeave();

protected:
    /// A hidden grid pauses its model's lucky-mark animations; showing it resumes them.
    /// Marks of cells scrolled out of sight pause too, until scrolled back.
    void showEvent(QShowEvent* event) override;
    /// Pauses all of the model's lucky-mark animations.
    void hideEvent(QHideEvent* event) override;
    /// Scrolls, then pauses the marks scrolled out of sight and resumes the others.
    void scrollContentsBy(int dx, int dy) override;
    /// After every layout and resize: updates which marks are in sight.
    void updateGeometries() override;
    /// Applies the hover rule (mouseEnter/mouseLeave); the base class does not see
    /// the event.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Forgets the hovered cell and emits mouseLeave().
    void leaveEvent(QEvent* event) override;
    /// Return, Enter and Space choose the current cell as a left click does (it
    /// becomes selected, itemClicked is emitted) and are consumed; without a current
    /// cell, and for other keys, the base class acts (arrows move the current cell).
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnItemClicked(QModelIndex index);
    void OnCustomMenuRequested(QPoint pos);

private:
    void _InstallDelegate(bool lucky);
    void _UpdateMarksInSight();

    GiftItemDelegate* m_pDelegate = nullptr;
    int m_nHoverRow = -1;
    int m_nHoverGiftId = 0;
    QPoint m_ptHoverPos;
    QSize m_szItem;
};
