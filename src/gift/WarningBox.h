#pragma once
// How the gift panels tell the user that something is wrong: a warning box with one
// button over the acting widget, run modally.

class QString;
class QWidget;

namespace commonui {

// Shows `text` and returns when the user has closed the box.
void ShowWarning(QWidget* parent, const QString& text);

} // namespace commonui
