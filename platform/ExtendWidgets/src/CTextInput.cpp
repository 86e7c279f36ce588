/*
 * Keeps one character format for the whole text of a plain-text edit. Each setter builds a format
 * holding only its own property, and _Apply merges it into every character, into the typing
 * format, and into the accumulated m_fmtApplied. When the document becomes empty, the stored
 * format is merged into the typing format again, so a cleared input keeps the chosen look. The
 * getters read the typing format and fall back to the widget font or palette for any property it
 * does not set.
 */
#include "ExtendWidgets/CTextInput.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {
void SetBoldIn(QTextCharFormat& format, bool bold)
{
    // False stores Normal explicitly rather than leaving the weight unset, so it overrides an
    // earlier bold.
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

void SetFamilyIn(QTextCharFormat& format, const QString& family)
{
    // An empty family, a size of 0 or an invalid colour leaves the property unset. The format may
    // then be empty, and _Apply does nothing.
    if (!family.isEmpty())
        format.setFontFamily(family);
}

void SetSizeIn(QTextCharFormat& format, unsigned pointSize)
{
    if (pointSize > 0)
        format.setFontPointSize(pointSize);
}

void SetColorIn(QTextCharFormat& format, const QColor& color)
{
    if (color.isValid())
        format.setForeground(color);
}
} // namespace

CTextInput::CTextInput(QWidget* parent) : QTextEdit(parent)
{
    // Pasted rich text comes in as plain text, so only these setters format the text.
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &CTextInput::_OnTextChanged);
}

CTextInput::~CTextInput() = default;

// Bold, italic and underline are always written, so this call always applies a format, even when
// the other three values are left unset.
void CTextInput::SetTextFormat(bool bold, bool italic, bool underline, const QString& family, unsigned size,
                               QColor color)
{
    QTextCharFormat format;
    SetBoldIn(format, bold);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    SetFamilyIn(format, family);
    SetSizeIn(format, size);
    SetColorIn(format, color);
    _Apply(format, QStringLiteral("SetTextFormat"));
}

void CTextInput::SetBold(bool bold)
{
    QTextCharFormat format;
    SetBoldIn(format, bold);
    _Apply(format, QStringLiteral("SetBold"));
}

void CTextInput::SetItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    _Apply(format, QStringLiteral("SetItalic"));
}

void CTextInput::SetUnderline(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    _Apply(format, QStringLiteral("SetUnderline"));
}

void CTextInput::SetFont(const QString& family)
{
    QTextCharFormat format;
    SetFamilyIn(format, family);
    _Apply(format, QStringLiteral("SetFont"));
}

void CTextInput::SetFontSize(unsigned pointSize)
{
    QTextCharFormat format;
    SetSizeIn(format, pointSize);
    _Apply(format, QStringLiteral("SetFontSize"));
}

void CTextInput::SetFontColor(QColor color)
{
    QTextCharFormat format;
    SetColorIn(format, color);
    _Apply(format, QStringLiteral("SetFontColor"));
}

bool CTextInput::IsBold() const
{
    const QTextCharFormat format = currentCharFormat();
    if (format.hasProperty(QTextFormat::FontWeight))
        return format.fontWeight() > QFont::Normal;
    return font().bold();
}

bool CTextInput::IsItalic() const
{
    const QTextCharFormat format = currentCharFormat();
    return format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : font().italic();
}

bool CTextInput::IsUnderline() const
{
    const QTextCharFormat format = currentCharFormat();
    // setFontUnderline stores the underline style; older documents may carry the flag.
    if (format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline))
        return format.fontUnderline();
    return font().underline();
}

QString CTextInput::FontFamily() const
{
    const QString family = currentCharFormat().fontFamily();
    return family.isEmpty() ? font().family() : family;
}

unsigned CTextInput::FontSize() const
{
    const QTextCharFormat format = currentCharFormat();
    // A stored size such as 10.5 rounds to 11. A font sized in pixels reports -1, which gives 0.
    const qreal size =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : font().pointSizeF();
    return size > 0 ? unsigned(qRound(size)) : 0u;
}

QColor CTextInput::FontColor() const
{
    const QBrush brush = currentCharFormat().foreground();
    // With no foreground brush set, the palette's text colour is reported.
    return brush.style() != Qt::NoBrush ? brush.color() : palette().color(QPalette::Text);
}

void CTextInput::_Apply(const QTextCharFormat& format, const QString& operation)
{
    if (format.properties().isEmpty())
        return;
    // Later calls override earlier ones property by property, and the other properties are kept.
    m_fmtApplied.merge(format);

    QTextCursor whole(document());
    // The format applies to the whole document, not just the selection.
    whole.select(QTextCursor::Document);
    whole.mergeCharFormat(format);
    // The typing format is updated too, so text typed next gets the same format.
    mergeCurrentCharFormat(format);
    emit SigFormatApplied(operation);
}

void CTextInput::_OnTextChanged()
{
    // Clearing the input (after a message is sent) resets the format of new typing;
    // the user's choice must outlive the message.
    if (m_bRestoring || !document()->isEmpty() || m_fmtApplied.properties().isEmpty())
        return;
    // The flag keeps the merge from running again if it reports a text change itself.
    m_bRestoring = true;
    mergeCurrentCharFormat(m_fmtApplied);
    m_bRestoring = false;
}
