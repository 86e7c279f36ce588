#pragma once

#include <QWidget>

#include "commonui_export.h"

class QLabel;
class QMovie;

// The card shown above a hovered backpack cell, 110 x 148: the item's animation (or
// still picture) in a 60 x 60 box, then its name, value and validity lines. A
// frameless tool window that the mouse passes through; its owning page moves,
// shows and hides it. The animation pauses while the card is hidden.
class COMMONUI_EXPORT PackagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit PackagePreview(QWidget* parent = nullptr);

    // Replaces the animation (the previous one stops and goes; the picture box is
    // empty until the new one shows a frame) and the three lines.
    void SetShowParam(QString animation, QString name, QString value, QString expiry);

public slots:
    // Shows the movie's current frame, shrunk to the picture box when larger.
    void OnFrameChanged(int n);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* _AddLine(int y, const QString& styleSheet);

    QMovie* m_pMovie = nullptr;
    QLabel* m_pLabelPicture = nullptr;
    QLabel* m_pLabelName = nullptr;
    QLabel* m_pLabelValue = nullptr;
    QLabel* m_pLabelExpiry = nullptr;
};
