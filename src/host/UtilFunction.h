#pragma once
/**
 * @file
 * @brief User and room queries (UtilFunction) and the nickname colour classes
 *        (NICK_COLOR) shared by every panel and message builder.
 */

#include <QString>

#include <CommonUI/commonui_export.h>
#include <CommonUI/sdk/HostRecords.h>

class QWidget;

/// Colour class of a nickname in chat; CHtmlMsgTranslater::GetNickColor() gives
/// each class its colour.
enum NICK_COLOR
{
    NICK_COLOR_SELF = 1,    ///< The logged-in user ("03796A").
    NICK_COLOR_OTHER = 2,   ///< Another user ("0579D7").
    NICK_COLOR_RED = 3,     ///< Special ("ff0000").
    NICK_COLOR_BLUE = 4,    ///< Special ("267be4"): always shows nickname and Uin.
    NICK_COLOR_UNKNOWN = 5, ///< Not given: worked out from the Uin where asked ("0579D7").
};

/**
 * Who is logged in, who is this user, which room are we in: the questions every
 * panel and message builder asks of the host, answered through the host's
 * components, looked up afresh on each call and released before returning.
 *
 * Static functions only; no state, never instantiated. A missing component, record
 * or selection yields 0, an empty handle, false or null; nothing is reported.
 * GUI thread only.
 */
class COMMONUI_EXPORT UtilFunction
{
public:
    /// Not instantiable: static functions only.
    UtilFunction() = delete;

    /// Uin of the logged-in user, from the host's "IRoomLoginManager"; 0 when the
    /// component is missing.
    static unsigned GetCurrentLoginUin();
    /// True when `uin` equals GetCurrentLoginUin() (so 0 matches while nobody is
    /// logged in).
    static bool IsCurrentLoginUin(unsigned uin);

    /// The user's record in the current room: room kind 2 asks the point-to-point
    /// user list, kinds 1, 3, 4 and 5 the room's user list, any other kind nothing.
    /// @return a new reference the caller holds; empty when the user, the room kind
    ///         or a component is missing.
    static base::scoped_refptr<USER_INFO> GetUserInfo(unsigned uin);
    /// The current room's record, chosen by room kind like GetUserInfo(); empty in a
    /// room of kind 4 (which has none), for an unknown kind or a missing component.
    /// @return a new reference the caller holds.
    static base::scoped_refptr<ROOM_INFO> GetCurrentRoomInfo();

    /// True, with `name` = "神秘人", while the user wears the cloak (asked of the
    /// prop state of "IPropsController"); else false and `name` untouched, also
    /// when the component or its prop state is missing.
    static bool GetCloakName(QString& name, unsigned uin);
    /// False (`nick` untouched) when the user is not in the room; else true with
    /// `nick` = the shown nickname: "神秘人" for a cloaked user, otherwise the
    /// record's nickname decoded from the local 8-bit code page.
    static bool GetUserNick(unsigned uin, QString& nick);
    /// The user selected in the client's user list ("IUserListView"), written to
    /// `uin`. True when one is selected (Uin not 0), with `nick` filled by
    /// GetUserNick() when the user is in the room (else untouched); false when none
    /// is selected (`uin` = 0) or the component is missing (`uin` untouched).
    static bool GetCurrentSelectUser(unsigned& uin, QString& nick);

    /// The client's main widget as the host's "IMainGuideUIView" reports it; null
    /// when the component is missing. Not owned by the caller.
    static QWidget* GetClientWidget();

    /// Colour class for a message about `count` users, given as `count` further
    /// `unsigned` arguments: NICK_COLOR_UNKNOWN (5) when `count` < 1,
    /// NICK_COLOR_SELF (1) when one of them is the logged-in Uin, else
    /// NICK_COLOR_OTHER (2).
    static NICK_COLOR DetermineNickColor(int count, ...);

    /// Bean amount text: "%1豆" up to and including 900000000 beans (no grouping),
    /// above that "%1万 豆" in whole units of ten thousand, truncated.
    static QString FormatBeans(unsigned beans);
    /// Nickname span, always in the other-user colour (`uin` is not consulted):
    /// "<span style='color:#0579D7';>[nick]</span>". The nickname is another user's
    /// text and is HTML-escaped.
    static QString FormatNickPlainText(unsigned uin, QString nick);
    /// The same span with the Uin in decimal: "[nick(uin)]"; the nickname is
    /// HTML-escaped.
    static QString FormatNickUinPlainText(unsigned uin, QString nick);
};
