#pragma once
/**
 * @file
 * The styled context menu of the widget library.
 */

#include <QMenu>

#include <CommonUI/ExtendWidgets/extendwidgets_export.h>

/**
 * Context menu in the light house style: white background, a soft highlight under
 * the pointer, roomy items. A style sheet set later by the caller replaces it.
 * Part of the widget library; the gift dialog's context menu is one. A Qt widget:
 * owned by its parent, used on the GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CCustomMenu : public QMenu
{
    Q_OBJECT

public:
    /// Colour of the menu background (white).
    static QColor BackgroundColor();
    /// Colour of the item under the pointer (a light blue).
    static QColor HoverColor();

    /// An empty menu with the house style sheet.
    explicit CCustomMenu(QWidget* parent = nullptr);
    /// Destroys the menu (and the actions it owns).
    ~CCustomMenu() override;
};
