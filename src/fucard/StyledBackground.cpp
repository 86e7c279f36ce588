/*
 * Paints the widget's style-sheet background through PE_Widget; a widget painter works only inside
 * its paintEvent, so call it from there.
 */
#include "fucard/StyledBackground.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace fucard {

void PaintStyledBackground(QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

} // namespace fucard
