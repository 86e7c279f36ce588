/*
 * Finds Markdown tables in a file under the guide folder by the text of their first header cell
 * and returns their body rows as lists of trimmed cells, while DocCellValues splits one cell into
 * the values it lists. A missing file or table is reported through QTest::qFail, which marks the
 * running test as failed, and the rows gathered so far, possibly none, are still returned.
 */
#include "DocTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

namespace testsupport {

QString DocsDir()
{
    return QStringLiteral(COMMONUI_DOCS_DIR);
}

namespace {

// Outer pipes are dropped before splitting, so "| `a` | b |" gives {"a", "b"} instead of an empty
// cell at each end.
QStringList SplitRow(const QString& line)
{
    QString body = line.trimmed();
    if (body.startsWith(QLatin1Char('|')))
        body.remove(0, 1);
    if (body.endsWith(QLatin1Char('|')))
        body.chop(1);
    QStringList cells;
    for (QString cell : body.split(QLatin1Char('|'))) {
        cell.remove(QLatin1Char('`'));
        cells << cell.trimmed();
    }
    return cells;
}

bool IsSeparator(const QString& line)
{
    // Matches separator rows such as "|---|" or "| :--- |": an optional pipe, spaces, an optional
    // colon, then at least three dashes.
    static const QRegularExpression separator(QStringLiteral("^\\|?\\s*:?-{3,}"));
    return separator.match(line.trimmed()).hasMatch();
}

} // namespace

QVector<DocRow> DocTable(const QString& file, const QString& firstHeader)
{
    QVector<DocRow> rows;
    QFile in(DocsDir() + QLatin1Char('/') + file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot read docs/%1").arg(file)), __FILE__, __LINE__);
        return rows;
    }
    QTextStream stream(&in);
    stream.setCodec("UTF-8");
    const QStringList lines = stream.readAll().split(QLatin1Char('\n'));
    bool found = false;
    // The i + 1 bound lets each candidate header look at the next line. After a table, the inner
    // loop leaves i on the first line that does not start with '|', and the outer ++i steps past
    // it; such a line cannot begin a table, so nothing is missed.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].trimmed().startsWith(QLatin1Char('|')) || !IsSeparator(lines[i + 1]))
            continue;
        if (SplitRow(lines[i]).value(0) != firstHeader)
            continue;
        found = true;
        for (i += 2; i < lines.size() && lines[i].trimmed().startsWith(QLatin1Char('|')); ++i)
            rows << SplitRow(lines[i]);
    }
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("docs/%1 has no table headed \"%2\"").arg(file, firstHeader)),
                     __FILE__, __LINE__);
    return rows;
}

QStringList DocCellValues(const QString& cell)
{
    QStringList values;
    // A cell read as "A, B" or "A<br>B" gives {"A", "B"}; empty pieces, such as those left by a
    // trailing comma, are dropped.
    for (const QString& part : cell.split(QRegularExpression(QStringLiteral(",|<br>|<br/>"))))
        if (!part.trimmed().isEmpty())
            values << part.trimmed();
    return values;
}

} // namespace testsupport
