#pragma once
// What the two congratulation popups share: a frameless top-level tool window owned by
// its parent and placed by the window system, deleted when closed, closed by its OK
// button, with its style sheet's background picture painted.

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

    void paintEvent(QPaintEvent* event) override;
};
