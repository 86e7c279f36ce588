#pragma once
// What the two congratulation popups share: a frameless top-level tool window owned by
// its parent and placed by the window system, deleted when closed, closed by its OK
// button or Escape, with its style sheet's background picture painted.

#include <QWidget>

class QAbstractButton;

class CRewardPopup : public QWidget
{
    Q_OBJECT

protected:
    explicit CRewardPopup(QWidget* parent);
    ~CRewardPopup() override;

    // After the popup's form is built: the window's kind, and `ok` closes it.
    void _SetUpPopup(QAbstractButton* ok);

    // Escape closes the popup as its OK button does.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
