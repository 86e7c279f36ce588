#pragma once
// The card animation's window: a borderless, translucent, stay-on-top window that
// mouse clicks pass through, holding one FlipView. Its owner moves it and closes it.

#include <QWidget>
#include <memory>

class FlipView;

namespace Ui {
class Widget;
}

class Widget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 135;
    static constexpr int kHeight = 195;

    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

    // Creates the view for the card of `kind`.
    void SetCard(int kind);
    void StartFlip();
    // Stops every animation of the card (and its light) and closes the window.
    void StopAndClose();

    FlipView* View() const { return m_pView; }

private:
    std::unique_ptr<Ui::Widget> m_pUi;
    FlipView* m_pView = nullptr;
};
