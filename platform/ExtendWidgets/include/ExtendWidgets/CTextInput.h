#pragma once

#include <QTextCharFormat>
#include <QTextEdit>

#include "ExtendWidgets/extendwidgets_export.h"

// Chat input. Every format operation applies to the whole document (merged into each
// character) and to the format of new typing, which survives clearing the input.
// Pasted rich text is taken as plain text so that a message keeps one format.
// An empty family, a size of 0 or an invalid colour is ignored. After each operation
// that applied anything, SigFormatApplied names it ("SetTextFormat", "SetBold",
// "SetItalic", "SetUnderline", "SetFont", "SetFontSize", "SetFontColor").
class EXTENDWIDGETS_EXPORT CTextInput : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextInput(QWidget* parent = nullptr);
    ~CTextInput() override;

    void SetTextFormat(bool bold, bool italic, bool underline, const QString& family, unsigned size,
                       QColor color);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);
    void SetFont(const QString& family);
    void SetFontSize(unsigned pointSize);
    void SetFontColor(QColor color);

    // The format in effect for new text.
    bool IsBold() const;
    bool IsItalic() const;
    bool IsUnderline() const;
    QString FontFamily() const;
    unsigned FontSize() const;
    QColor FontColor() const;

signals:
    void SigFormatApplied(const QString& operation);

private:
    void _Apply(const QTextCharFormat& format, const QString& operation);
    void _OnTextChanged();

    // Everything applied so far; put back on new typing once the input is emptied.
    QTextCharFormat m_fmtApplied;
    bool m_bRestoring = false;
};
