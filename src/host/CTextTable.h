#pragma once
// The client's shared table of numbered user-interface texts.
//
// One table per process, built on the first Instance() call and read-only after
// that (GUI thread only: the lazy creation takes no lock). Identifiers run from 0 to
// 651; this library carries the entries it reads and their neighbours, the host's
// other modules keep the rest.

#include <QMap>
#include <QString>

// The identifiers (namespace TextId) are host codes, named in the SDK.
#include "sdk/TextIds.h"

class CTextTable
{
public:
    static const CTextTable& Instance();

    // The text under `id`; an empty string for an identifier the table does not hold.
    QString Text(int id) const;
    int Count() const { return m_texts.size(); }

    // How many tables were built in this process (1 after the first Instance()).
    static int BuildCount();

private:
    CTextTable();
    void Add(int id, const QString& text);

    QMap<int, QString> m_texts;
};
