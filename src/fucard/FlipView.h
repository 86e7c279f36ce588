#pragma once
// The graphics view of the card animation: a transparent, frameless view whose scene
// holds one Picture, kept filling the view (aspect ratio kept, overflow cut).

#include <QGraphicsView>

class Picture;

class FlipView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit FlipView(QWidget* parent = nullptr);
    ~FlipView() override;

    // Creates the scene and its card of `kind` (see Picture::SetCard).
    void SetCard(int kind);
    void Start();
    void Stop();

    Picture* CardPicture() const { return m_pPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A hidden view's card does no work (see Picture::SetPaused).
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _FitPicture();

    QGraphicsScene* m_pScene = nullptr;
    Picture* m_pPicture = nullptr;
};
