#pragma once
/**
 * @file
 * @brief CWeekStarPanel, the strip of plug-in icons in the room window.
 */

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <array>
#include <vector>

#include <CommonUI/commonui_export.h>
#include <CommonUI/sdk/HostRecords.h>

class QLabel;
class QMovie;

namespace Ui {
class WeekStartPanel;
}

/**
 * A borderless strip of plug-in icons that the host places inside a window (the room
 * window): one icon per plug-in of the client configuration whose icon file exists
 * (at most 10), in a column. Releasing the left button on an icon asks the room
 * window to open that plug-in; so do Enter, Return or Space on an icon, which is a Tab
 * stop, and the icon's accessible press action. The strip can be dragged inside its parent and jumps
 * back to the parent's bottom-right corner when the parent is resized. It deletes
 * itself when closed. Restricted accounts get no icons.
 *
 * The host creates it with the room window as parent (which owns it); icons are
 * built once, at construction. Host components used: "IMyContantInfo" (a missing
 * one counts as restricted), "IClientConfig" (plug-in list), the application object
 * (install directory), "IRoomMainWndView" (prepares and opens plug-ins). GUI thread
 * only.
 */
class COMMONUI_EXPORT CWeekStarPanel : public QWidget
{
    Q_OBJECT

public:
    /// Most icons the strip shows; further plug-ins get none.
    static constexpr int kMaxIcons = 10;
    /// Width of the strip and height per configured plug-in, in pixels.
    static constexpr int kIconSide = 50;
    /// Space kept free above the parent's bottom edge while dragging.
    static constexpr int kBottomMargin = 64;

    /// Builds the icons from the host's plug-in list and asks the room window to
    /// prepare its plug-in dialogs. With at least one configured plug-in the strip is
    /// 50 wide and 50 high per plug-in (also those without an icon). When `parent`
    /// is given, it watches the parent's resizes.
    explicit CWeekStarPanel(QWidget* parent = nullptr);
    /// The icons go with the widget.
    ~CWeekStarPanel() override;

public slots:
    /// Kept for the host; does nothing.
    void OnTimeout();
    /// Kept for the host; does nothing.
    void StopMovie();
    /// Kept for the host; does nothing.
    void StartMovie();

protected:
    /// Does nothing.
    void enterEvent(QEvent* event) override;
    /// Does nothing.
    void leaveEvent(QEvent* event) override;
    /// Left button: starts dragging. Always accepted.
    void mousePressEvent(QMouseEvent* event) override;
    /// While dragging: moves the strip with the mouse, kept inside the parent (not
    /// left of or above 0) and kBottomMargin above its bottom edge. Always accepted.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Left button: ends dragging and asks "IRoomMainWndView" to open the plug-in of
    /// the icon under the pointer (also at the end of a drag); nothing more without
    /// the component. Always accepted.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// On a resize of the parent, moves the strip to the parent's bottom-right
    /// corner; never consumes the event. On an icon, consumes Enter, Return and Space
    /// and opens its plug-in.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitPluginDlgs();
    void InitPluginIcons();
    // Loads the background picture (specialgift::kWeekStarBackground, as ".png") and
    // names the background animation (specialgift::kWeekStarAnimation, as ".gif"); logs
    // the picture path either way.
    bool _LoadBgPix();
    friend struct WeekStarPanelProbe; // the test suite drives the loading directly

    void _AddIcon(const QPixmap& pixmap, int pluginId, const std::string& name);
    QPoint _ClampToParent(QPoint topLeft) const;

    Ui::WeekStartPanel* m_pUi = nullptr;
    QMovie* m_pMovieBg = nullptr;
    QPixmap m_pixBg;
    std::vector<PluginInfo> m_vecPlugins;
    std::array<QLabel*, kMaxIcons> m_arrIcons{};
    int m_nIconCount = 0;
    QMap<int, int> m_mapIndexToPlugin;
    bool m_bDragging = false;
    QPoint m_ptPressGlobal;
    QPoint m_ptPressTopLeft;
};
