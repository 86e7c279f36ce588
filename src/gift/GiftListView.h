#pragma once

#include <QListView>
#include <QPoint>
#include <QSize>

#include "commonui_export.h"
#include "gift/GiftTypes.h"

class GiftItemDelegate;

// The grid of one gift tab. Reports clicks, right-clicks and the cell under the
// mouse as signals carrying the row's gift id; positions are screen positions.
// Hover rule: mouseEnter once per cell entered (with the cell's top-left corner as
// GetListViewItemPos computes it), mouseLeave on every move over empty space and
// when the mouse leaves the view.
//
// Starts as a frameless window (the containers put it into their tab widgets), in
// icon mode with per-pixel scrolling, a custom context menu and mouse tracking.
class COMMONUI_EXPORT GiftListView : public QListView
{
    Q_OBJECT
public:
    explicit GiftListView(QWidget* parent = nullptr);

    // Install a new cell painter in the normal (common and flash gifts) or the lucky
    // style, replacing the one installed before.
    void InstallNormalDelegate();
    void InstallLuckyDelegate();
    // Background of the cells; nothing while no painter is installed.
    void SetBackgroundColor(const QColor& color);

signals:
    // A cell was clicked or right-clicked: its gift id and price.
    void itemClicked(int Id, uint32 price);
    // A cell was right-clicked (after itemClicked): its gift id and the click's screen position.
    void itemRightClicked(int Id, QPoint globalPos);
    void mouseEnter(int Id, QPoint globalPos);
    void mouseLeave();

protected:
    // A hidden grid pauses its model's lucky-mark animations; showing it resumes them.
    // Marks of cells scrolled out of sight pause too, until scrolled back.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override; // after every layout and resize
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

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
