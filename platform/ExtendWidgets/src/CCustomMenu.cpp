/*
 * Gives QMenu a fixed look through a Qt style sheet set in the constructor. The background and
 * hover colours come from two static functions, so code painting next to the menu can reuse the
 * same colours.
 */
#include "ExtendWidgets/CCustomMenu.h"

QColor CCustomMenu::BackgroundColor()
{
    return QColor(0xff, 0xff, 0xff);
}

QColor CCustomMenu::HoverColor()
{
    return QColor(0xe6, 0xf1, 0xfc);
}

CCustomMenu::CCustomMenu(QWidget* parent) : QMenu(parent)
{
    // The colour names fill %1 and %2 in that order.
    setStyleSheet(
        QStringLiteral("QMenu { background-color: %1; border: 1px solid #d9d9d9; padding: 4px 0px; }"
                       "QMenu::item { background-color: transparent; color: #333333;"
                       " padding: 6px 24px 6px 20px; }"
                       "QMenu::item:selected { background-color: %2; color: #1f1f1f; }"
                       "QMenu::item:disabled { color: #a8a8a8; }"
                       "QMenu::separator { height: 1px; background-color: #ececec;"
                       " margin: 4px 8px; }")
            .arg(BackgroundColor().name(), HoverColor().name()));
}

CCustomMenu::~CCustomMenu() = default;
