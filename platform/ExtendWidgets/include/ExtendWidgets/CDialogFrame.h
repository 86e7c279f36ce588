#pragma once
/**
 * @file
 * The framed dialog of the widget library: a movable frame with a title bar.
 */

#include <QStyle>

#include <CommonUI/ExtendWidgets/CCustomFrame.h>

class QLabel;
class QToolButton;

/**
 * Frame with a title bar: a caption and minimise / maximise / close buttons in a
 * strip of kTitleHeight pixels across the top of the body, which is also the drag
 * strip. The title bar floats above the dialog's own children and is not part of
 * any layout, so a derived class installs its form with setupUi(this) and leaves room
 * at the top itself (SetDialogFrameLayout does that for the current layout).
 *
 * Object names (styled by skins, found by tests): "DialogFrame_TitleBar",
 * "DialogFrame_Caption", "DialogFrame_MinButton", "DialogFrame_MaxButton",
 * "DialogFrame_CloseButton".
 *
 * The close button rejects the dialog, so a modal run returns QDialog::Rejected just
 * as when the window is closed. The maximise button only acts when EnableMax(true).
 *
 * Part of the widget library; the library's add-words confirmation, emoticon
 * prompts and system prompt derive from it, and so does CCustomMsgBox. A Qt widget:
 * owned by its parent, used on the GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CDialogFrame : public CCustomFrame
{
    Q_OBJECT

public:
    /// Height of the title bar, which is also the drag strip, in pixels.
    static constexpr int kTitleHeight = 30;
    /// Gap between the title bar and the content that SetDialogFrameLayout leaves.
    static constexpr int kTitleGap = 6;

    /// A frame with an empty caption and all three title buttons.
    explicit CDialogFrame(QWidget* parent = nullptr);
    /// Destroys the dialog and its children.
    ~CDialogFrame() override;

    /// Caption text (shown as plain text); also becomes the window title.
    void SetTitleCaption(const QString& caption);
    /// The caption text.
    QString TitleCaption() const;
    /// Hides the minimise and maximise buttons.
    void SetOnlyCloseButton();
    /// Shows or hides the minimise button, which minimises the window.
    void SetMinButtonVisible(bool visible);
    /// Shows or hides the maximise button.
    void SetMaxButtonVisible(bool visible);
    /// Raises the top contents margin of the current layout, if any, to at least
    /// kTitleHeight + kTitleGap so that the content starts below the title bar.
    void SetDialogFrameLayout();

    /// Also enables the maximise button.
    void EnableMax(bool enable) override;

protected:
    /// Keeps the title bar above children added later and in place when the shadow
    /// margin changes.
    bool event(QEvent* event) override;
    /// Stretches the title bar across the new width.
    void resizeEvent(QResizeEvent* event) override;
    /// Updates the maximise button after a window state or style change.
    void changeEvent(QEvent* event) override;

private:
    QToolButton* _MakeTitleButton(const char* objectName, QStyle::StandardPixmap icon,
                                  const QString& toolTip);
    void _PlaceTitleBar();
    void _RaiseTitleBar();
    void _UpdateMaxButton();
    void _OnMinClicked();
    void _OnMaxClicked();

    QWidget* m_pTitleBar = nullptr;
    QLabel* m_pLabelCaption = nullptr;
    QToolButton* m_pBtMin = nullptr;
    QToolButton* m_pBtMax = nullptr;
    QToolButton* m_pBtClose = nullptr;
};
