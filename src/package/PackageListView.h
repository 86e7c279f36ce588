#pragma once

#include <QListView>

#include "commonui_export.h"

// The grid of a backpack page: icon mode, cells re-flowing with the width, per-pixel
// vertical scrolling, mouse tracking. The parent given at construction watches the
// view's and its viewport's events (it shows the hover card), so create the view
// with its page as parent.
class COMMONUI_EXPORT PackageListView : public QListView
{
    Q_OBJECT
public:
    explicit PackageListView(QWidget* parent = nullptr);
};
