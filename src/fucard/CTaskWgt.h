#pragma once
// The congratulation popup of a period-task chest: a fixed reward text and an OK
// button that closes (and so deletes) it. A frameless top-level tool window owned by
// its parent; the window system places it.

#include <QWidget>
#include <memory>

namespace Ui {
class CTaskWgt;
}

class CTaskWgt : public QWidget
{
    Q_OBJECT

public:
    explicit CTaskWgt(QWidget* parent = nullptr);
    ~CTaskWgt() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::CTaskWgt> m_pUi;
};
