#pragma once
// A visible focus mark for Tab stops whose own painting is fixed (pictures, painted
// badges): a frame drawn by a transparent child laid over the widget while it has
// keyboard focus. What the widget paints, its mouse handling and its focus policy
// stay as they are. GUI thread only.

class QWidget;

namespace commonui {

// Shows a focus frame over `widget` whenever it has focus; owned by `widget`.
void ShowFocusRing(QWidget* widget);

} // namespace commonui
