#pragma once
// A clickable picture that the host floats in the top-right corner of a window (its
// parent): it follows the parent's right edge, 5 pixels below its top, whenever the
// parent is resized. A press of any mouse button asks the host's main guide view for
// the game centre (kind 7) and goes no further. It deletes itself when closed.

#include <QWidget>

#include "commonui_export.h"

class QPixmap;

namespace Ui {
class GameFloatWidget;
}

class COMMONUI_EXPORT CGameFloatWidget : public QWidget
{
    Q_OBJECT

public:
    // The guide view kind a press asks for.
    static constexpr int kGameGuideKind = 7;
    static constexpr int kTopMargin = 5;

    explicit CGameFloatWidget(QWidget* parent = nullptr);
    ~CGameFloatWidget() override;

    // Shows the picture and takes its size; a null picture is ignored.
    void SetPixmap(const QPixmap& pixmap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::GameFloatWidget* m_pUi = nullptr;
};
