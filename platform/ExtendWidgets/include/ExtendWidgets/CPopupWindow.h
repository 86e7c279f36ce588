#pragma once

#include "ExtendWidgets/CShadowDialog.h"

class QTimer;

// Tool window (frameless, no mouse grab) that closes itself, by hiding, when the
// pointer leaves it or on Escape; it is never deleted by that. After the pointer
// leaves, the close waits LeaveCloseDelay milliseconds and then happens only if the
// cursor is still outside the window and neither a popup (an open combo-box list)
// nor a modal dialog opened from it is active. Entering again cancels the wait.
class EXTENDWIDGETS_EXPORT CPopupWindow : public CShadowDialog
{
    Q_OBJECT

public:
    static constexpr int kDefaultLeaveCloseDelay = 300;

    explicit CPopupWindow(QWidget* parent = nullptr);
    ~CPopupWindow() override;

    // Delay between leaving and closing; 0 decides at the leave event itself.
    void SetLeaveCloseDelay(int ms);
    int LeaveCloseDelay() const;

public slots:
    // Shows and activates the popup where it is.
    void show();
    // Shows it with its top-left corner at a global position.
    void show(const QPoint& globalPos);

signals:
    // The popup closed itself (pointer left or Escape).
    void SigClosed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _OnLeaveTimeout();
    bool _MayCloseOnLeave() const;
    void _CloseSelf();

    QTimer* m_pLeaveTimer = nullptr;
};
