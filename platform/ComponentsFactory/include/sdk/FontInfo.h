#pragma once
/**
 * @file
 * The chat input's font choice.
 */

#include <QColor>
#include <QFont>
#include <QString>

/**
 * The chat input's font choice, a plain value. The host hands the saved choice to the
 * font selection dialog (CFontSelectDlg::SetFontInfo); after each change the user
 * makes there, the library hands the whole record to IClientConfig::SaveFontInfo()
 * and applies it to the chat input.
 */
struct FontInfo
{
    /// Plain, 9 points, black, family "微软雅黑".
    FontInfo() : font(QStringLiteral("微软雅黑")) {}

    bool bold = false;        ///< bold text
    bool italic = false;      ///< italic text
    bool underline = false;   ///< underlined text
    QFont font;               ///< only its family counts; size and style are the fields here
    int size = 9;             ///< point size; the dialog offers 9 to 28
    QColor color = Qt::black; ///< text colour

    /// Equal when the flags, the font family, the size and the colour are equal.
    bool operator==(const FontInfo& o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline &&
               font.family() == o.font.family() && size == o.size && color == o.color;
    }
    /// Not operator==.
    bool operator!=(const FontInfo& o) const { return !(*this == o); }
};
