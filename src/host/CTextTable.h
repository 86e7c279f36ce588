#pragma once
// The client's shared table of numbered user-interface texts.
//
// One table per process, built on the first Instance() call and read-only after
// that (GUI thread only: the lazy creation takes no lock). Identifiers run from 0 to
// 651; this library carries the entries it reads and their neighbours, the host's
// other modules keep the rest.

#include <QMap>
#include <QString>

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

// Identifiers the library reads.
namespace TextId {
constexpr int NobleKing = 141;
constexpr int NobleDuke = 142;
constexpr int NobleMarquis = 143;
constexpr int NobleEarl = 144;
constexpr int NobleViscount = 145;
constexpr int NobleBaron = 146;
constexpr int BlueDiamondVip = 147;
constexpr int PurpleDiamondVip = 149;
constexpr int PrettyNumber = 150;
constexpr int ChatFontFamily = 151;
constexpr int SystemPrompt = 172;
constexpr int ChooseGift = 173;
constexpr int EnterValidCount = 174;
constexpr int RecipientLeft = 178;
constexpr int ConfirmSend = 179;
} // namespace TextId
