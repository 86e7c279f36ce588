#pragma once
// A plain QWidget subclass paints no style-sheet background of its own: its paint
// handler asks the style to draw it, so that a background colour or picture set by a
// style sheet shows.

class QWidget;

namespace fucard {

// Draws `widget`'s style-sheet background; call from its paintEvent.
void PaintStyledBackground(QWidget* widget);

} // namespace fucard
