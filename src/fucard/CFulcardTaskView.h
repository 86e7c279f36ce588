#pragma once
// The fortune and task strip above the lucky gifts (276 x 58). closeAll() hides the
// popups it has opened.

#include <QWidget>

class CFulcardTaskView : public QWidget
{
    Q_OBJECT
public:
    explicit CFulcardTaskView(QWidget* parent = nullptr);
    ~CFulcardTaskView() override;

    // Hides every popup the strip has open.
    void closeAll();
};
