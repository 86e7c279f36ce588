#pragma once
// What the fortune-card and task panels share: a frameless child frame that drops down
// inside the fortune and task view, created hidden, hiding itself when its window
// loses activation, with its style sheet's background painted, and asking the host for
// its data once, kQueryDelayMs after it was created.

#include "ExtendWidgets/CCustomFrame.h"

class CDropDownPanel : public CCustomFrame
{
    Q_OBJECT

public:
    // How long after its creation a panel asks the host for its data.
    static constexpr int kQueryDelayMs = 1500;

protected:
    explicit CDropDownPanel(QWidget* parent);
    ~CDropDownPanel() override;

    // After the panel's form is built: a child at `geometry` in the parent, not a window
    // of its own; hidden.
    void _DropDownAt(const QRect& geometry);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
