#include "common/TextTemplate.h"

#include <QVarLengthArray>
#include <algorithm>

namespace commonui {

namespace {

struct Placeholder
{
    int pos;    // index of '%'
    int length; // '%' plus digits
    int number;
};

using Placeholders = QVarLengthArray<Placeholder, 16>;

bool IsAsciiDigit(ushort c)
{
    return c >= '0' && c <= '9';
}

// "%" followed by one or two digits, "%0" excepted (as QString::arg reads them).
Placeholders FindPlaceholders(const QString& pattern)
{
    Placeholders found;
    const int n = pattern.size();
    const ushort* data = pattern.utf16();
    // indexOf scans for '%' with vector instructions; templates are mostly markup.
    for (int i = pattern.indexOf(QLatin1Char('%')); i >= 0 && i + 1 < n;
         i = pattern.indexOf(QLatin1Char('%'), i + 1)) {
        if (!IsAsciiDigit(data[i + 1]))
            continue;
        int number = data[i + 1] - '0';
        int length = 2;
        if (i + 2 < n && IsAsciiDigit(data[i + 2])) {
            number = number * 10 + (data[i + 2] - '0');
            length = 3;
        }
        if (number == 0)
            continue;
        found.push_back({i, length, number});
        i += length - 1;
    }
    return found;
}

// Copies `pattern` with each placeholder replaced by the argument at slot(p), or
// kept when that slot lies past the arguments. Substituted text is never rescanned.
template <class Args, class Slot>
QString Substitute(const QString& pattern, const Placeholders& placeholders, const Args& args, Slot slot)
{
    const int argCount = static_cast<int>(args.size());
    int size = pattern.size();
    for (const auto& arg : args)
        size += arg.size() * 2; // a rough upper bound for repeated placeholders
    QString result;
    result.reserve(size);
    int copied = 0;
    for (const Placeholder& p : placeholders) {
        const int index = slot(p);
        if (index < 0 || index >= argCount)
            continue;
        result += pattern.midRef(copied, p.pos - copied);
        result += *(args.begin() + index);
        copied = p.pos + p.length;
    }
    result += pattern.midRef(copied);
    return result;
}

// The lowest-numbered placeholder takes the first argument, the next the second...
template <class Args> QString FillByRank(const QString& pattern, const Args& args)
{
    const Placeholders placeholders = FindPlaceholders(pattern);
    QVarLengthArray<int, 16> numbers;
    for (const Placeholder& p : placeholders)
        numbers.append(p.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.resize(static_cast<int>(std::unique(numbers.begin(), numbers.end()) - numbers.begin()));
    return Substitute(pattern, placeholders, args, [&numbers](const Placeholder& p) {
        return static_cast<int>(std::lower_bound(numbers.begin(), numbers.end(), p.number) - numbers.begin());
    });
}

} // namespace

QString FillTemplate(const QString& pattern, std::initializer_list<QString> args)
{
    return FillByRank(pattern, args);
}

QString FillTemplate(const QString& pattern, const QStringList& args)
{
    return FillByRank(pattern, args);
}

QString FillNumbered(const QString& pattern, std::initializer_list<QString> args)
{
    return Substitute(pattern, FindPlaceholders(pattern), args,
                      [](const Placeholder& p) { return p.number - 1; });
}

} // namespace commonui
