#pragma once
// The chat input's font choice.

#include <QColor>
#include <QFont>
#include <QString>

struct FontInfo
{
    FontInfo() : font(QStringLiteral("微软雅黑")) {}

    bool bold = false;
    bool italic = false;
    bool underline = false;
    QFont font;
    int size = 9;
    QColor color = Qt::black;

    bool operator==(const FontInfo& o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline &&
               font.family() == o.font.family() && size == o.size && color == o.color;
    }
    bool operator!=(const FontInfo& o) const { return !(*this == o); }
};
