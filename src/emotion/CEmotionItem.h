#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

class QMovie;

// One emoticon in a picker grid: shows the still picture at rest and plays the
// animation while the pointer is over it. A press of any mouse button reports the
// emoticon through OnClicked, whatever its identifier; so does Press(), which the
// grid's accessible press action calls. Its accessible name is its tip.
//
// The animation runs only while the item is visible: hiding the item (or the picker
// or page holding it) stops it and puts the rest look back, because a window that
// hides under the pointer sends no leave event to the hovered item.
class CEmotionItem : public QLabel
{
    Q_OBJECT

public:
    static const QString kRestStyle;
    static const QString kHoverStyle;

    CEmotionItem(int nId, const QString& staticImagePath, const QString& gifPath, const QString& tip,
                 QWidget* parent);
    ~CEmotionItem() override;

    // Reports the emoticon through OnClicked, as a mouse press does.
    void Press();
    int Id() const { return m_nId; }
    // What a screen reader says for the emoticon: its tip, or a generic name.
    QString AccessibleText() const;

signals:
    void OnClicked(const QString& gifPath, int nId);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _ShowHover();
    void _ShowRest();

    int m_nId = 0;
    QString m_strTip;
    QPixmap m_pixmap;
    QString m_gifPath;
    QMovie* m_pMovie = nullptr;
};
