/*
 * Answers user and room queries by looking up a host component through com::Find on each call and
 * asking it, yielding 0, null or false when the component or record is missing. GetUserInfo and
 * GetCurrentRoomInfo choose between the point-to-point and the room managers by the kind RoomType
 * reports. GetUserNick builds on GetUserInfo and GetCloakName, and GetCurrentSelectUser builds on
 * GetUserNick. The nickname formatters fill HTML spans through FillTemplate, with colours from
 * NickColorHex.
 */
#include "host/UtilFunction.h"

#include <cstdarg>

#include "com/ComMan.h"
#include "common/BeanTotal.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"
#include "host/HostTexts.h"
#include "host/NickColors.h"
#include "sdk/IMainGuideUIView.h"
#include "sdk/IPTPRoomInfoManager.h"
#include "sdk/IPTPUserListManager.h"
#include "sdk/IPropsController.h"
#include "sdk/IRoomIOManager.h"
#include "sdk/IRoomInfoManager.h"
#include "sdk/IRoomLoginManager.h"
#include "sdk/IUserListManager.h"
#include "sdk/IUserListView.h"

namespace {

// Built on the first call; every later call returns that same string.
const QString& CloakName()
{
    static const QString name = hosttext::CloakName();
    return name;
}

// The room kind, or 0 when the room I/O component is missing.
int RoomType()
{
    base::scoped_refptr<IRoomIOManager> roomIO = com::Find<IRoomIOManager>();
    return roomIO ? roomIO->GetRoomType() : 0;
}

} // namespace

unsigned UtilFunction::GetCurrentLoginUin()
{
    base::scoped_refptr<IRoomLoginManager> login = com::Find<IRoomLoginManager>();
    return login ? login->GetLoginUin() : 0;
}

bool UtilFunction::IsCurrentLoginUin(unsigned uin)
{
    return uin == GetCurrentLoginUin();
}

base::scoped_refptr<USER_INFO> UtilFunction::GetUserInfo(unsigned uin)
{
    const int type = RoomType();
    if (type == room::kKindPointToPoint) {
        base::scoped_refptr<IPTPUserListManager> list = com::Find<IPTPUserListManager>();
        return list ? list->GetUserInfo(uin) : nullptr;
    }
    if (room::IsListRoomKind(type)) {
        base::scoped_refptr<IUserListManager> list = com::Find<IUserListManager>();
        return list ? list->GetUserInfo(uin) : nullptr;
    }
    return nullptr;
}

base::scoped_refptr<ROOM_INFO> UtilFunction::GetCurrentRoomInfo()
{
    const int type = RoomType();
    if (type == room::kKindPointToPoint) {
        base::scoped_refptr<IPTPRoomInfoManager> rooms = com::Find<IPTPRoomInfoManager>();
        return rooms ? rooms->GetCurrentRoomInfo() : nullptr;
    }
    if (room::HasRoomRecord(type)) {
        base::scoped_refptr<IRoomInfoManager> rooms = com::Find<IRoomInfoManager>();
        return rooms ? rooms->GetCurrentRoomInfo() : nullptr;
    }
    return nullptr;
}

bool UtilFunction::GetCloakName(QString& name, unsigned uin)
{
    base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
    if (!props)
        return false;
    IPropState* state = props->GetPropState();
    if (!state || !state->IsCloaked(uin))
        return false;
    name = CloakName();
    return true;
}

bool UtilFunction::GetUserNick(unsigned uin, QString& nick)
{
    // A user missing from the room gives false even when cloaked, because the record is checked
    // before the cloak.
    base::scoped_refptr<USER_INFO> user = GetUserInfo(uin);
    if (!user)
        return false;
    // The cloak name wins over the record's nickname. GetCloakName leaves nick untouched when it
    // fails, so the decode then fills it.
    if (!GetCloakName(nick, uin))
        nick = commonui::DecodeLocal8Bit(user->nick);
    return true;
}

bool UtilFunction::GetCurrentSelectUser(unsigned& uin, QString& nick)
{
    base::scoped_refptr<IUserListView> view = com::Find<IUserListView>();
    if (!view)
        return false;
    uin = view->GetSelectedUin();
    if (uin == 0)
        return false;
    // The result is ignored: a selected user who is not in the room still gives true, with nick
    // unchanged.
    GetUserNick(uin, nick);
    return true;
}

QWidget* UtilFunction::GetClientWidget()
{
    base::scoped_refptr<IMainGuideUIView> guide = com::Find<IMainGuideUIView>();
    return guide ? guide->GetMainWidget() : nullptr;
}

NICK_COLOR UtilFunction::DetermineNickColor(int count, ...)
{
    if (count < 1)
        return NICK_COLOR_UNKNOWN;
    // While nobody is logged in this is 0, so a 0 among the arguments then yields NICK_COLOR_SELF.
    const unsigned me = GetCurrentLoginUin();
    NICK_COLOR result = NICK_COLOR_OTHER;
    va_list args;
    va_start(args, count);
    // count must not exceed the arguments passed, and each is read as unsigned. With me = 200,
    // DetermineNickColor(2, 100u, 200u) stops at the second argument and gives NICK_COLOR_SELF
    // (1).
    for (int i = 0; i < count; ++i) {
        if (va_arg(args, unsigned) == me) {
            result = NICK_COLOR_SELF;
            break;
        }
    }
    va_end(args);
    return result;
}

QString UtilFunction::FormatBeans(unsigned beans)
{
    return beantotal::Format(beans);
}

QString UtilFunction::FormatNickPlainText(unsigned uin, QString nick)
{
    // The nickname goes in as a FillTemplate argument, so a "%2" inside it is never replaced. Nick
    // "a<b" comes out as "[a&lt;b]".
    Q_UNUSED(uin)
    return commonui::FillTemplate(QStringLiteral("<span style='color:#%1';>[%2]</span>"),
                                  {commonui::NickColorHex(NICK_COLOR_OTHER), nick.toHtmlEscaped()});
}

QString UtilFunction::FormatNickUinPlainText(unsigned uin, QString nick)
{
    // For uin 12345 and nick "Tom": "<span style='color:#0579D7';>[Tom(12345)]</span>".
    return commonui::FillTemplate(
        QStringLiteral("<span style='color:#%1';>[%2(%3)]</span>"),
        {commonui::NickColorHex(NICK_COLOR_OTHER), nick.toHtmlEscaped(), QString::number(uin)});
}

// The colours of the nickname classes declared above, in one place for the chat-line
// builders and the plain-text nickname helpers.
namespace commonui {

QString NickColorHex(int colorClass)
{
    // NICK_COLOR_OTHER, NICK_COLOR_UNKNOWN and any other int fall to the default colour.
    switch (colorClass) {
    case NICK_COLOR_SELF:
        return QStringLiteral("03796A");
    case NICK_COLOR_RED:
        return QStringLiteral("ff0000");
    case NICK_COLOR_BLUE:
        return QStringLiteral("267be4");
    default:
        return QStringLiteral("0579D7");
    }
}

} // namespace commonui
