#pragma once

#include <QStyle>

#include "ExtendWidgets/CCustomFrame.h"

class QLabel;
class QToolButton;

// Frame with a title bar: a caption and minimise / maximise / close buttons in a
// strip of kTitleHeight pixels across the top of the body, which is also the drag
// strip. The title bar floats above the dialog's own children and is not part of
// any layout, so a derived class installs its form with setupUi(this) and leaves room
// at the top itself (SetDialogFrameLayout does that for the current layout).
//
// Object names (styled by skins, found by tests): "DialogFrame_TitleBar",
// "DialogFrame_Caption", "DialogFrame_MinButton", "DialogFrame_MaxButton",
// "DialogFrame_CloseButton".
//
// The close button rejects the dialog, so a modal run returns QDialog::Rejected just
// as when the window is closed. The maximise button only acts when EnableMax(true).
class EXTENDWIDGETS_EXPORT CDialogFrame : public CCustomFrame
{
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 30;
    // Gap between the title bar and the content that SetDialogFrameLayout leaves.
    static constexpr int kTitleGap = 6;

    explicit CDialogFrame(QWidget* parent = nullptr);
    ~CDialogFrame() override;

    // Caption text (shown as plain text); also becomes the window title.
    void SetTitleCaption(const QString& caption);
    QString TitleCaption() const;
    // Hides the minimise and maximise buttons.
    void SetOnlyCloseButton();
    void SetMinButtonVisible(bool visible);
    void SetMaxButtonVisible(bool visible);
    // Raises the top contents margin of the current layout, if any, to at least
    // kTitleHeight + kTitleGap so that the content starts below the title bar.
    void SetDialogFrameLayout();

    // Also enables the maximise button.
    void EnableMax(bool enable) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
