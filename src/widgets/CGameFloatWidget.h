#pragma once
/**
 * @file
 * @brief CGameFloatWidget, the clickable game-centre picture.
 */

#include <QWidget>

#include <CommonUI/commonui_export.h>
#include <CommonUI/sdk/IMainGuideUIView.h>

class QPixmap;

namespace Ui {
class GameFloatWidget;
}

/**
 * A clickable picture that the host floats in the top-right corner of a window (its
 * parent): it follows the parent's right edge, 5 pixels below its top, whenever the
 * parent is resized. A press of any mouse button asks the host's main guide view
 * ("IMainGuideUIView") for the game centre (guide::kGameCentre) and goes no further;
 * without the component a press does nothing. It deletes itself when closed.
 *
 * Keyboard and screen readers: the picture is a Tab stop (it takes no focus from a
 * click); Enter, Return or Space asks for the game centre as
 * a press does. It is announced as the button "游戏中心" whose press action does the
 * same.
 *
 * The host creates it with its parent (which owns it), sets the picture and shows it.
 * GUI thread only.
 */
class COMMONUI_EXPORT CGameFloatWidget : public QWidget
{
    Q_OBJECT

public:
    /// The guide view kind a press asks for: the game centre (guide::kGameCentre).
    static constexpr int kGameGuideKind = guide::kGameCentre;
    /// Distance from the parent's top edge, in pixels.
    static constexpr int kTopMargin = 5;

    /// An empty picture that deletes itself when closed; when `parent` is given, it
    /// watches the parent's resizes.
    explicit CGameFloatWidget(QWidget* parent = nullptr);
    /// The form goes with the widget.
    ~CGameFloatWidget() override;

    /// Shows the picture and takes its size; a null picture is ignored (the previous
    /// picture and size stay).
    void SetPixmap(const QPixmap& pixmap);

protected:
    /// On a resize of the parent, moves the widget flush with the parent's right
    /// edge, kTopMargin below its top; never consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Any button: asks "IMainGuideUIView" to show kind kGameGuideKind; the press is
    /// accepted and not handed on to the parent.
    void mousePressEvent(QMouseEvent* event) override;
    /// Enter, Return or Space: asks for the game centre as a press does; other keys
    /// go to the base class.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::GameFloatWidget* m_pUi = nullptr;
};
