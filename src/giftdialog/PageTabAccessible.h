#pragma once
// The gift dialog's main tab buttons, as a screen reader should announce them: page
// tabs (not check boxes) named by their text, checked while their page shows, pressed
// as a click presses them. GUI thread only.

class QAbstractButton;

namespace commonui {

// Makes `button` announce itself as a page tab.
void MarkAsPageTab(QAbstractButton* button);

} // namespace commonui
