#pragma once
// The explanation card of the fortune cards and the period tasks: a fixed rich-text
// card (360 x 209) with a close button that hides it. A top-level tool window owned
// by its parent.

#include <QWidget>
#include <memory>

namespace Ui {
class CLuckyExplainView;
}

class CLuckyExplainView : public QWidget
{
    Q_OBJECT

public:
    explicit CLuckyExplainView(QWidget* parent = nullptr);
    ~CLuckyExplainView() override;

private:
    std::unique_ptr<Ui::CLuckyExplainView> m_pUi;
};
