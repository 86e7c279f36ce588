#pragma once

#include <QListView>

#include <CommonUI/commonui_export.h>

/**
 * @file
 * @brief PackageListView, the grid of a backpack page.
 */

/**
 * The grid of a backpack page: icon mode, cells re-flowing with the width, per-pixel
 * vertical scrolling, mouse tracking. The parent given at construction watches the
 * view's and its viewport's events (it shows the hover card), so create the view
 * with its page as parent. No state, no signals of its own. GUI thread only.
 */
class COMMONUI_EXPORT PackageListView : public QListView
{
    Q_OBJECT
public:
    /// An empty grid; `parent` owns it and, when not null, is installed as event
    /// filter on the view and its viewport.
    explicit PackageListView(QWidget* parent = nullptr);
};
