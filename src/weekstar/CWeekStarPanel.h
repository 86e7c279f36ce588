#pragma once
// A borderless strip of plug-in icons that the host places inside a window (the room
// window): one icon per plug-in of the client configuration whose icon file exists
// (at most 10). Releasing the left button on an icon asks the room window to open
// that plug-in. The strip can be dragged inside its parent and jumps back to the
// parent's bottom-right corner when the parent is resized. It deletes itself when
// closed. Restricted accounts get no icons.

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <array>
#include <vector>

#include "commonui_export.h"
#include "sdk/HostRecords.h"

class QLabel;
class QMovie;

namespace Ui {
class WeekStartPanel;
}

class COMMONUI_EXPORT CWeekStarPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxIcons = 10;
    static constexpr int kIconSide = 50;
    // Space kept free above the parent's bottom edge while dragging.
    static constexpr int kBottomMargin = 64;

    explicit CWeekStarPanel(QWidget* parent = nullptr);
    ~CWeekStarPanel() override;

public slots:
    // Kept for the host; they have nothing to do.
    void OnTimeout();
    void StopMovie();
    void StartMovie();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitPluginDlgs();
    void InitPluginIcons();
    // Loads the background picture (gift 20001, as ".png") and names the background
    // animation (gift 20000, as ".gif"); logs the picture path either way.
    Q_INVOKABLE bool _LoadBgPix();

    void _AddIcon(const QPixmap& pixmap, int pluginId);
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
