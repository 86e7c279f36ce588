#pragma once
// Who is logged in, who is this user, which room are we in: the questions every
// panel and message builder asks of the host, answered through the host's
// components (looked up afresh on each call, released before returning). A missing
// component, record or selection yields 0, an empty handle, false or null.
// GUI thread only. No state.

#include <QString>

#include "commonui_export.h"
#include "sdk/HostRecords.h"

class QWidget;

// Colour class of a nickname in chat.
enum NICK_COLOR
{
    NICK_COLOR_SELF = 1,    // the logged-in user
    NICK_COLOR_OTHER = 2,   // another user
    NICK_COLOR_RED = 3,     // special
    NICK_COLOR_BLUE = 4,    // special: always shows nickname and Uin
    NICK_COLOR_UNKNOWN = 5, // not given: worked out from the Uin where asked
};

class COMMONUI_EXPORT UtilFunction
{
public:
    UtilFunction() = delete;

    static unsigned GetCurrentLoginUin();
    static bool IsCurrentLoginUin(unsigned uin);

    // The user's record in the current room (room kind 2: the point-to-point list).
    static base::scoped_refptr<USER_INFO> GetUserInfo(unsigned uin);
    // The current room's record; empty in a room of kind 4, which has none.
    static base::scoped_refptr<ROOM_INFO> GetCurrentRoomInfo();

    // True, with `name` = "神秘人", while the user wears the cloak; else false and
    // `name` untouched.
    static bool GetCloakName(QString& name, unsigned uin);
    // False when the user is not in the room; else the shown nickname ("神秘人"
    // for a cloaked user).
    static bool GetUserNick(unsigned uin, QString& nick);
    // The user selected in the client's user list; true (with `nick` filled when
    // known) when one is selected.
    static bool GetCurrentSelectUser(unsigned& uin, QString& nick);

    static QWidget* GetClientWidget();

    // Colour class for a message about `count` users given as further `unsigned`
    // arguments: 5 when count < 1, 1 when one of them is logged in, else 2.
    static NICK_COLOR DetermineNickColor(int count, ...);

    // "%1豆" up to 900000000 beans, above that "%1万 豆" in units of ten thousand.
    static QString FormatBeans(unsigned beans);
    // Nickname span in the other-user colour: "<span style='color:#0579D7';>[nick]</span>".
    // The nickname is another user's text and is HTML-escaped.
    static QString FormatNickPlainText(unsigned uin, QString nick);
    // The same with the Uin: "[nick(uin)]".
    static QString FormatNickUinPlainText(unsigned uin, QString nick);
};
