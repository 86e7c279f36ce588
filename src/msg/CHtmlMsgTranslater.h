#pragma once
// Builders of the HTML fragments the host's chat view shows for chat lines,
// notices and system messages. Static functions only; no state.
//
// Escaping: nicknames, names read from user records and gift names are other users'
// text; they are escaped for the place they go (HTML-escaped in element content;
// escaped as a JavaScript string, then for the attribute, inside the onclick calls),
// so the page's script receives the exact original text and ordinary names come out
// unchanged. The `text` and `lead` arguments (paragraphs, notices, system messages,
// vest texts) are the host's own HTML (it inserts emoticon pictures there) and are
// inserted as they are: never pass other users' text there unescaped.
//
// Links call functions of the chat page's script: OnUserNameClicked("<uin>/showmenu",
// name), OnFlashLinkClicked(id), OnAllowEnterRoomClicked(uin), OnVMikeClickNotice(12).
// Badge pictures are files under the client's install directory, joined with "\".

#include <QString>

#include "commonui_export.h"
#include "host/UtilFunction.h"

// Kind of a system message; its value names the icon "qrc:/ico/system_notice<value>.png".
enum ICON_CHAT_TYPE
{
    ICON_CHAT_NONE = 0,
    ICON_CHAT_SYSTEM = 1,
    ICON_CHAT_GIFT = 2,
    ICON_CHAT_WARNING = 3,
    ICON_CHAT_ROOM = 4,
};

class COMMONUI_EXPORT CHtmlMsgTranslater
{
public:
    CHtmlMsgTranslater() = default;
    virtual ~CHtmlMsgTranslater();

    // ---- colours and small fragments ----
    // Lower-case "rrggbb" of a COLORREF (0x00BBGGRR).
    static QString ColorToString(unsigned long colorref);
    // Six hex digits without "#": class 1 "03796A", 3 "ff0000", 4 "267be4",
    // anything else "0579D7".
    static QString GetNickColor(NICK_COLOR color);
    static QString AddParaGraph(QString text);
    static QString AddParaGraphColorVest(QString text);
    static QString AddFontColor(QString text, QString color);
    static QString AddFontColor(QString text, unsigned long colorref);
    // ":" paths become qrc sources; other paths file URLs (asFileUrl) or plain sources.
    static QString FormatImage(QString path, bool asFileUrl);
    static QString FormatCurrentTime();
    static QString FormatFlashLink(int id, QString name);
    static QString FormatKnockRoom(unsigned uin, QString nick);
    static QString FormatVMikeNotice(unsigned reserved);
    static QString FormatRoomNotice(QString& text);
    static QString FormatSystemMsg(QString text, ICON_CHAT_TYPE icon);
    static QString FormatSystemMsgColorfulVest(QString text, ICON_CHAT_TYPE icon);

    // ---- nicknames and badges ----
    static QString GetVipLevelImgPath(int level);
    static QString HandleVipLevel(int level);
    static QString FormatNiuNiuLevel(unsigned char level);
    static QString FormatManager(unsigned uin);
    // Sets `html` to the user's stamp picture; leaves it untouched when none.
    static void GetStampImageHtml(unsigned uin, QString& html);
    static QString FormatNick(unsigned uin, QString nick, NICK_COLOR color);
    static QString FormatNickUin(unsigned uin, QString nick, NICK_COLOR color);
    static QString FormatNickAddUin(unsigned uin, QString nick, NICK_COLOR color);
    static QString FormatNickAndPrefix(unsigned uin, QString nick, NICK_COLOR color);
    static QString FormatNickAndPrefixAddUin(unsigned uin, QString nick, NICK_COLOR color);

    // ---- colourful vests ----
    static bool IsHaveColorVest(unsigned uin);
    static QString FormatNickAndPrefixColorVestFrom(unsigned uin, QString nick, NICK_COLOR color,
                                                    QString text);
    static QString FormatNickAndPrefixColorVestTo(unsigned uin, QString nick, NICK_COLOR color, QString text);
    static QString FormatNickAndPrefixColorVest(unsigned uin1, QString nick1, NICK_COLOR color1,
                                                unsigned uin2, QString nick2, NICK_COLOR color2,
                                                QString text1, QString text2);
    static QString FormatNickUinColorfulVest(QString lead, unsigned uin, QString nick, NICK_COLOR color);
};
