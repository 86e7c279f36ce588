#pragma once

#include <QMenu>

#include "ExtendWidgets/extendwidgets_export.h"

// Context menu in the light house style: white background, a soft highlight under
// the pointer, roomy items. A style sheet set later by the caller replaces it.
class EXTENDWIDGETS_EXPORT CCustomMenu : public QMenu
{
    Q_OBJECT

public:
    // Colours of the menu background and of the item under the pointer.
    static QColor BackgroundColor();
    static QColor HoverColor();

    explicit CCustomMenu(QWidget* parent = nullptr);
    ~CCustomMenu() override;
};
