#pragma once
// What a press on the game float picture does, shared by the mouse, the keyboard
// (Enter, Return or Space while the picture has focus) and its accessible press
// action, and the accessible interface that announces the picture as a button.

class QWidget;

namespace gamefloat {

// Asks the host's main guide view for the game centre; nothing without it.
void OpenGameCentre();

// Makes every CGameFloatWidget answer as a button with a press action.
void RegisterAccessible();

} // namespace gamefloat
