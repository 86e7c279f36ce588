#pragma once
/**
 * @file
 * The chat input of the widget library.
 */

#include <QTextCharFormat>
#include <QTextEdit>

#include <CommonUI/ExtendWidgets/extendwidgets_export.h>

/**
 * Chat input. Every format operation applies to the whole document (merged into each
 * character) and to the format of new typing, which survives clearing the input.
 * Pasted rich text is taken as plain text so that a message keeps one format.
 * An empty family, a size of 0 or an invalid colour is ignored. After each operation
 * that applied anything, SigFormatApplied names it ("SetTextFormat", "SetBold",
 * "SetItalic", "SetUnderline", "SetFont", "SetFontSize", "SetFontColor").
 *
 * Part of the widget library; the library's font selection dialog creates one and
 * applies the user's FontInfo to it. A Qt widget: owned by its parent, used on the
 * GUI thread only.
 */
class EXTENDWIDGETS_EXPORT CTextInput : public QTextEdit
{
    Q_OBJECT

public:
    /// An empty rich-text input.
    explicit CTextInput(QWidget* parent = nullptr);
    /// Destroys the input.
    ~CTextInput() override;

    /// Applies the whole format at once: the three flags always, the family, the point
    /// size and the colour when valid.
    void SetTextFormat(bool bold, bool italic, bool underline, const QString& family, unsigned size,
                       QColor color);
    /// Bold on or off.
    void SetBold(bool bold);
    /// Italic on or off.
    void SetItalic(bool italic);
    /// Underline on or off.
    void SetUnderline(bool underline);
    /// The font family; ignored when empty.
    void SetFont(const QString& family);
    /// The point size; ignored when 0.
    void SetFontSize(unsigned pointSize);
    /// The text colour; ignored when invalid.
    void SetFontColor(QColor color);

    /// Whether new text is bold.
    bool IsBold() const;
    /// Whether new text is italic.
    bool IsItalic() const;
    /// Whether new text is underlined.
    bool IsUnderline() const;
    /// The font family of new text.
    QString FontFamily() const;
    /// The point size of new text.
    unsigned FontSize() const;
    /// The colour of new text.
    QColor FontColor() const;

signals:
    /// Emitted after each format operation that applied anything, with the operation's
    /// name ("SetBold", ...).
    void SigFormatApplied(const QString& operation);

private:
    void _Apply(const QTextCharFormat& format, const QString& operation);
    void _OnTextChanged();

    // Everything applied so far; put back on new typing once the input is emptied.
    QTextCharFormat m_fmtApplied;
    bool m_bRestoring = false;
};
