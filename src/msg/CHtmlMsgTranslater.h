#pragma once
/**
 * @file
 * @brief Builders of the chat view's HTML fragments (CHtmlMsgTranslater) and the
 *        system-message kinds (ICON_CHAT_TYPE).
 */

#include <QString>

#include <CommonUI/commonui_export.h>
#include <CommonUI/host/UtilFunction.h>

/// Kind of a system message; its value names the icon
/// "qrc:/ico/system_notice" + value + ".png" of the host's resources.
enum ICON_CHAT_TYPE
{
    ICON_CHAT_NONE = 0,    ///< No particular kind ("system_notice0.png").
    ICON_CHAT_SYSTEM = 1,  ///< System notice.
    ICON_CHAT_GIFT = 2,    ///< Gift notice.
    ICON_CHAT_WARNING = 3, ///< Warning.
    ICON_CHAT_ROOM = 4,    ///< Room notice.
};

/**
 * Builders of the HTML fragments the host's chat view shows for chat lines, notices
 * and system messages.
 *
 * Escaping: nicknames, names read from user records and gift names are other users'
 * text; they are escaped for the place they go (HTML-escaped in element content;
 * escaped as a JavaScript string, then for the attribute, inside the onclick calls),
 * so the page's script receives the exact original text and ordinary names come out
 * unchanged. The `text` and `lead` arguments (paragraphs, notices, system messages,
 * vest texts) are the host's own HTML (it inserts emoticon pictures there) and are
 * inserted as they are: never pass other users' text there unescaped.
 *
 * Links call functions of the chat page's script: OnUserNameClicked("uin/showmenu",
 * name), OnFlashLinkClicked(id), OnAllowEnterRoomClicked(uin), OnVMikeClickNotice(12).
 * Badge pictures are files under the client's install directory, joined with "\".
 *
 * Static functions only; no state (an instance is trivial). Each call returns a new
 * string. Fragments that use the chat font take it from the shared text table
 * ("微软雅黑"). Missing host components or records never fail a call: the piece that
 * needed them is left out (empty) and the rest is still built. GUI thread only (the
 * badge and name builders ask the host).
 */
class COMMONUI_EXPORT CHtmlMsgTranslater
{
public:
    /// Trivial; the class is used through its static functions.
    CHtmlMsgTranslater() = default;
    /// Trivial.
    virtual ~CHtmlMsgTranslater();

    // ---- colours and small fragments ----
    /// Lower-case "rrggbb" (six digits, zero-padded) of a COLORREF laid out as
    /// 0x00BBGGRR: 0x000000FF gives "ff0000".
    static QString ColorToString(unsigned long colorref);
    /// Six hex digits without "#": class 1 "03796A", 3 "ff0000", 4 "267be4",
    /// anything else (2, 5, unknown values) "0579D7".
    static QString GetNickColor(NICK_COLOR color);
    /// Paragraph div of 13 px chat font in "#333333" around `text` (host HTML,
    /// inserted as is).
    static QString AddParaGraph(QString text);
    /// The same paragraph with the class "un msgDiv" that the vest layout uses.
    static QString AddParaGraphColorVest(QString text);
    /// `text` (host HTML, inserted as is) in a font element of 13 px chat font and
    /// colour `color` (six hex digits without "#").
    static QString AddFontColor(QString text, QString color);
    /// The same with the colour given as a COLORREF (see ColorToString()).
    static QString AddFontColor(QString text, unsigned long colorref);
    /// Image tag: a path starting with ":" becomes a "qrc" source; any other path
    /// (empty included) an upper-case self-closed IMG with a "file:///" URL when
    /// `asFileUrl`, else a plain img source. The path is inserted as is.
    static QString FormatImage(QString path, bool asFileUrl);
    /// Grey time stamp anchor " (HH:mm:ss)" of the local wall-clock time (24-hour),
    /// followed by one blank.
    static QString FormatCurrentTime();
    /// Link " 播放 " + name calling OnFlashLinkClicked('id'); `name` is HTML-escaped.
    static QString FormatFlashLink(int id, QString name);
    /// `nick` + "正在敲门，" followed by the link "允许进入" calling
    /// OnAllowEnterRoomClicked('uin'); `nick` is HTML-escaped.
    static QString FormatKnockRoom(unsigned uin, QString nick);
    /// Link "通知我的粉丝" calling OnVMikeClickNotice('12'); the argument is ignored.
    static QString FormatVMikeNotice(unsigned reserved);
    /// Blue ("#2669bb") 13 px span around `text` (host HTML, inserted as is, not
    /// modified although passed by reference).
    static QString FormatRoomNotice(QString& text);
    /// Paragraph div with the icon of `icon` before `text` (host HTML, as is).
    static QString FormatSystemMsg(QString text, ICON_CHAT_TYPE icon);
    /// Vest-layout variant: a "div1" block holding only the icon, followed by
    /// `text` (host HTML, as is) outside the block.
    static QString FormatSystemMsgColorfulVest(QString text, ICON_CHAT_TYPE icon);

    // ---- nicknames and badges ----
    /// Full path of the badge picture of a VIP level under the install directory's
    /// "\res\common\": 1 premium number, 2 blue and 3 purple diamond, 8 to 13 the
    /// six nobility ranks; empty for any other level.
    static QString GetVipLevelImgPath(int level);
    /// Badge image tag of GetVipLevelImgPath(level); empty when that is empty.
    static QString HandleVipLevel(int level);
    /// Empty for levels 0 to 6; from 7 up the one badge "\res\common\nnlevel.png".
    static QString FormatNiuNiuLevel(unsigned char level);
    /// Manager badge: picture kind 0 for the room's first holder, else 1 for its
    /// second holder, else 2 or 3 for a management level of 2 or 3; path from the
    /// host's "IPixmapManager". Empty for anyone else or when a component or the
    /// room record is missing.
    static QString FormatManager(unsigned uin);
    /// Sets `html` to the user's stamp picture (an IMG with a file URL of
    /// "\res\common\prop\stamp\" + stamp id + ".webp"); leaves it untouched when the user shows
    /// no stamp (id -1) or the props controller or its stamp table is missing.
    static void GetStampImageHtml(unsigned uin, QString& html);
    /// Nickname link "[name]" calling OnUserNameClicked('uin/showmenu', name):
    /// name is "神秘人" for a cloaked user, else `nick`; class 5 is resolved from
    /// the Uin (1 for the logged-in user, else 2) before it picks the colour.
    static QString FormatNick(unsigned uin, QString nick, NICK_COLOR color);
    /// Like FormatNick() but the name is "nick(uin)", or "神秘人" alone for a
    /// cloaked user unless `color` is NICK_COLOR_BLUE (which always shows nick(uin)).
    static QString FormatNickUin(unsigned uin, QString nick, NICK_COLOR color);
    /// Like FormatNick() with the Uin after the name: "[name(uin)]"; a cloaked user
    /// shows as "神秘人(uin)".
    static QString FormatNickAddUin(unsigned uin, QString nick, NICK_COLOR color);
    /// Stamp, VIP, manager and NiuNiu badges followed by FormatNick(). Without a
    /// user record only the stamp can appear and an empty `nick` stays empty; with
    /// one an empty `nick` takes the record's nickname.
    static QString FormatNickAndPrefix(unsigned uin, QString nick, NICK_COLOR color);
    /// The same badges followed by FormatNickAddUin().
    static QString FormatNickAndPrefixAddUin(unsigned uin, QString nick, NICK_COLOR color);

    // ---- colourful vests ----
    /// True when the user's record exists in the current room and its vest kind is
    /// not 0.
    static bool IsHaveColorVest(unsigned uin);
    /// Sender ("From") part of a vest line: badges, the three vest pictures (from
    /// folder 1 and hidden with "hideimg" when the user has no vest or Uin is 0),
    /// the name link and a "div3" block holding `text` (host HTML, as is; empty
    /// gives an empty block). `color` is used as given: class 5 is not resolved and
    /// no cloak name is applied.
    static QString FormatNickAndPrefixColorVestFrom(unsigned uin, QString nick, NICK_COLOR color,
                                                    QString text);
    /// Receiver ("To") part, built like the sender part with the receiver's classes
    /// ("div33", "div4", "div5", "div51", "div52", "nickTo", "div6").
    static QString FormatNickAndPrefixColorVestTo(unsigned uin, QString nick, NICK_COLOR color, QString text);
    /// Sender part of user 1 with `text1` followed by the receiver part of user 2
    /// with `text2`.
    static QString FormatNickAndPrefixColorVest(unsigned uin1, QString nick1, NICK_COLOR color1,
                                                unsigned uin2, QString nick2, NICK_COLOR color2,
                                                QString text1, QString text2);
    /// A "div1" block holding `lead` (host HTML, as is), followed by the sender-side
    /// vest pictures and name link; no badges and no text block. Class 5 is
    /// resolved from the Uin; the name follows FormatNickUin() ("nick(uin)", or
    /// "神秘人" for a cloaked user unless the class is 4); an empty `nick` takes the
    /// record's nickname.
    static QString FormatNickUinColorfulVest(QString lead, unsigned uin, QString nick, NICK_COLOR color);
};
