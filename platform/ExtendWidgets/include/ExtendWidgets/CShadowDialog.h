#pragma once

#include <QDialog>

#include "ExtendWidgets/extendwidgets_export.h"

// Frameless dialog with a translucent background that paints its own soft drop
// shadow in a small margin around a rounded body filled with the palette's window
// colour. The shadow margin is the widget's contents margin, so a layout installed
// later (a Designer form's setupUi) keeps its children inside the body. The dialog
// installs no layout of its own.
class EXTENDWIDGETS_EXPORT CShadowDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDefaultShadowMargin = 5;

    explicit CShadowDialog(QWidget* parent = nullptr);
    ~CShadowDialog() override;

    // Width of the shadow band on every side, in pixels.
    int ShadowMargin() const;
    // Changes the shadow band (negative values count as 0) and the contents margins with it.
    void SetShadowMargin(int margin);
    // The painted body: the widget's rect less the shadow band.
    QRect BodyRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _PaintShadow(QPainter& painter) const;

    int m_nShadowMargin = kDefaultShadowMargin;
};
