#pragma once
// Reads the tables of the host developer's guide (docs/*.md), so that suites can hold
// the facts written there against the code: an id, a key or a scope written in the
// guide and wrong in the code fails a test.

#include <QString>
#include <QStringList>
#include <QVector>

namespace testsupport {

// One row of a Markdown table: its cells, trimmed, with `code` marks removed.
using DocRow = QStringList;

// The folder of the guide in the source tree (the build passes it in).
QString DocsDir();

// The rows (header and separator left out) of every table in docs/<file> whose header
// row's first cell is `firstHeader`. Fails the current test when the file or such a
// table is missing, so that a renamed column cannot silently check nothing.
QVector<DocRow> DocTable(const QString& file, const QString& firstHeader);

// Splits a cell that lists several values ("`A`, `B`" or "A<br>B") into its values.
QStringList DocCellValues(const QString& cell);

} // namespace testsupport
