#pragma once
/**
 * @file
 * The frameless dialog with a painted drop shadow, base of every framed window of the
 * widget library.
 */

#include <QDialog>

#include <CommonUI/ExtendWidgets/extendwidgets_export.h>

/**
 * Frameless dialog with a translucent background that paints its own soft drop
 * shadow in a small margin around a rounded body filled with the palette's window
 * colour. The shadow margin is the widget's contents margin, so a layout installed
 * later (a Designer form's setupUi) keeps its children inside the body. The dialog
 * installs no layout of its own.
 *
 * Part of the widget library; the library's week-star page derives from it, and
 * CCustomFrame and CPopupWindow build on it. A Qt widget: owned by its parent, used
 * on the GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CShadowDialog : public QDialog
{
    Q_OBJECT

public:
    /// Width of the shadow band of a new dialog, in pixels.
    static constexpr int kDefaultShadowMargin = 5;

    /// A frameless, translucent dialog with the default shadow band.
    explicit CShadowDialog(QWidget* parent = nullptr);
    /// Destroys the dialog and its children.
    ~CShadowDialog() override;

    /// Width of the shadow band on every side, in pixels.
    int ShadowMargin() const;
    /// Changes the shadow band (negative values count as 0) and the contents margins with it.
    void SetShadowMargin(int margin);
    /// The painted body: the widget's rect less the shadow band.
    QRect BodyRect() const;

protected:
    /// Paints the shadow band and the rounded body; derived classes that paint more
    /// call it first.
    void paintEvent(QPaintEvent* event) override;

private:
    void _PaintShadow(QPainter& painter) const;

    int m_nShadowMargin = kDefaultShadowMargin;
};
