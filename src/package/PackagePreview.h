#pragma once

#include <QWidget>

#include <CommonUI/commonui_export.h>

class QLabel;
class QMovie;

/**
 * @file
 * @brief PackagePreview, the hover card of a backpack cell.
 */

/**
 * The card shown above a hovered backpack cell, 110 x 148: the item's animation (or
 * still picture) in a 60 x 60 box, then its name, value and validity lines. A
 * frameless tool window that the mouse passes through; its owning page creates it
 * (as Qt parent), moves, shows and hides it. The animation pauses while the card is
 * hidden. Uses no host component. GUI thread only.
 */
class COMMONUI_EXPORT PackagePreview : public QWidget
{
    Q_OBJECT
public:
    /// A hidden, empty card; `parent` owns it.
    explicit PackagePreview(QWidget* parent = nullptr);

    /// Replaces the animation (the previous one stops and goes; the picture box is
    /// empty until the new one shows a frame) and the three lines. The new movie,
    /// owned by the card, starts paused while the card is hidden. A path that cannot
    /// be read leaves the picture box empty.
    void SetShowParam(QString animation, QString name, QString value, QString expiry);

public slots:
    /// Shows the movie's current frame, shrunk to the picture box when larger
    /// (aspect ratio ignored); a null frame changes nothing. `n` is not used.
    void OnFrameChanged(int n);

protected:
    /// Resumes a paused animation.
    void showEvent(QShowEvent* event) override;
    /// Pauses a running animation.
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* _AddLine(int y, const QString& styleSheet);

    QMovie* m_pMovie = nullptr;
    QLabel* m_pLabelPicture = nullptr;
    QLabel* m_pLabelName = nullptr;
    QLabel* m_pLabelValue = nullptr;
    QLabel* m_pLabelExpiry = nullptr;
};
