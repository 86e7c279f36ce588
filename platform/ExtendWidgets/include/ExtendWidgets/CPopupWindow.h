#pragma once
/**
 * @file
 * The self-closing popup window of the widget library.
 */

#include <CommonUI/ExtendWidgets/CShadowDialog.h>

class QTimer;

/**
 * Tool window (frameless, no mouse grab) that closes itself, by hiding, when the
 * pointer leaves it or on Escape; it is never deleted by that. After the pointer
 * leaves, the close waits LeaveCloseDelay milliseconds and then happens only if the
 * cursor is still outside the window and neither a popup (an open combo-box list)
 * nor a modal dialog opened from it is active. Entering again cancels the wait.
 *
 * Part of the widget library; the library's emoticon picker (CEmotionDlg) and font
 * selection bar (CFontSelectDlg) derive from it. A Qt widget: owned by its parent,
 * used on the GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CPopupWindow : public CShadowDialog
{
    Q_OBJECT

public:
    /// Delay between leaving and closing of a new popup, in milliseconds.
    static constexpr int kDefaultLeaveCloseDelay = 300;

    /// A hidden frameless tool window with the default leave delay.
    explicit CPopupWindow(QWidget* parent = nullptr);
    /// Destroys the popup and its children.
    ~CPopupWindow() override;

    /// Delay between leaving and closing, in milliseconds (negative counts as 0); 0
    /// decides at the leave event itself.
    void SetLeaveCloseDelay(int ms);
    /// The delay between leaving and closing, in milliseconds.
    int LeaveCloseDelay() const;

public slots:
    /// Shows, raises and activates the popup where it is, cancelling a pending close.
    /// Hides QWidget::show(): call it on a CPopupWindow, not through a QWidget pointer.
    void show();
    /// Shows it with its top-left corner at a global position.
    void show(const QPoint& globalPos);

signals:
    /// The popup closed itself (pointer left or Escape); not emitted for hide() or
    /// close() called by code.
    void SigClosed();

protected:
    /// Cancels a pending close.
    void enterEvent(QEvent* event) override;
    /// Starts the wait before closing (or decides at once when the delay is 0).
    void leaveEvent(QEvent* event) override;
    /// Escape closes the popup; other keys go to QDialog.
    void keyPressEvent(QKeyEvent* event) override;
    /// Cancels a pending close.
    void hideEvent(QHideEvent* event) override;

private:
    void _OnLeaveTimeout();
    bool _MayCloseOnLeave() const;
    void _CloseSelf();

    QTimer* m_pLeaveTimer = nullptr;
};
