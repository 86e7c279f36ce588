/*
 * Builds the chat view's HTML fragments as static functions of CHtmlMsgTranslater, each filling a
 * string template with FillTemplate and returning a new string. CollectPrefix gathers a user's
 * stamp, VIP, manager and NiuNiu badges from host components found through com::Find and from the
 * user record; each badge is left empty when its source is missing. The nickname links share three
 * templates that take the name twice, once escaped as a script argument and once as HTML text. The
 * vest functions add three vest pictures and choose between two template sets, FromSide and
 * ToSide, which differ only in class names.
 */
#include "msg/CHtmlMsgTranslater.h"

#include <QTime>

#include "com/ComMan.h"
#include "common/HtmlEscape.h"
#include "common/TextCodec.h"
#include "common/TextTemplate.h"
#include "host/CTextTable.h"
#include "host/NickColors.h"
#include "msg/MsgTexts.h"
#include "sdk/IPixmapManager.h"
#include "sdk/IPropsController.h"
#include "sdk/IRoomInfoManager.h"
#include "sdk/IUserListManager.h"

using commonui::EscapeHtml;
using commonui::EscapeJsArgInAttribute;
using commonui::FillTemplate;

namespace {

// The font family is read from the text table on every call rather than being cached here.
QString ChatFont()
{
    return CTextTable::Instance().Text(TextId::ChatFontFamily);
}

// Without an application object the directory is empty. Badge paths built from it then start with
// their relative tail, e.g. "\res\common\nnlevel.png".
QString InstallDir()
{
    com::IApplication* app = com::GetApp();
    return app ? app->GetInstallDir() : QString();
}

QString Num(long long n)
{
    return QString::number(n);
}

QString Badge(const QString& path)
{
    return FillTemplate(
        QStringLiteral("<IMG style=\"vertical-align:text-bottom;\" SRC='file:///%1' ></IMG>&nbsp"), {path});
}

// Only NICK_COLOR_UNKNOWN is replaced, by DetermineNickColor(1, uin); every other class passes
// through unchanged.
NICK_COLOR Resolve(NICK_COLOR color, unsigned uin)
{
    return color == NICK_COLOR_UNKNOWN ? UtilFunction::DetermineNickColor(1, uin) : color;
}

// GetCloakName fills `name` and returns true for a cloaked user, and that name then replaces
// `nick`. Otherwise `nick` is shown as given.
QString ShownName(unsigned uin, const QString& nick)
{
    QString name;
    return UtilFunction::GetCloakName(name, uin) ? name : nick;
}

// "nick(uin)", or the cloak name alone for a cloaked user unless the class is
// NICK_COLOR_BLUE, which always shows the real nickname and Uin.
QString NickUinName(unsigned uin, const QString& nick, NICK_COLOR color)
{
    QString name;
    // The || short-circuits, so a blue class skips the cloak lookup entirely. Example: uin 12345,
    // nick "Tom" and no cloak give "Tom(12345)".
    if (color == NICK_COLOR_BLUE || !UtilFunction::GetCloakName(name, uin))
        name = FillTemplate(QStringLiteral("%2(%3)"), {nick, Num(uin)});
    return name;
}

// The badge picture of each VIP level that has one, under "\res\common\".
const struct VipBadge
{
    // VIP level value compared with the argument of GetVipLevelImgPath.
    int level;
    // Path below "\res\common\" with Windows separators. A level absent from this table has no
    // badge.
    const char* tail;
} kVipBadges[] = {
    {vip::kPrettyNumber, "face_vip\\pretty_number.png"},
    {vip::kBlueDiamond, "face_vip\\face_blue_diamond_vip.png"},
    {vip::kPurpleDiamond, "face_vip\\face_purple_diamond_vip.png"},
    {vip::kNobleKing, "face_noble\\face_noble_1.gif"},
    {vip::kNobleDuke, "face_noble\\face_noble_2.gif"},
    {vip::kNobleMarquis, "face_noble\\face_noble_3.gif"},
    {vip::kNobleEarl, "face_noble\\face_noble_4.gif"},
    {vip::kNobleViscount, "face_noble\\face_noble_5.gif"},
    {vip::kNobleBaron, "face_noble\\face_noble_6.gif"},
};

// The manager badge kind of `uin` in `room`: the room's holders first, then the
// user's management level; -1 for no badge.
int ManagerBadgeKind(const ROOM_INFO& room, unsigned uin)
{
    // Holders are checked before the management record, so a holder who also has a management
    // level gets the holder badge.
    if (room.firstHolderUin == uin)
        return managerbadge::kFirstHolder;
    if (room.secondHolderUin == uin)
        return managerbadge::kSecondHolder;
    base::scoped_refptr<IUserListManager> users = com::Find<IUserListManager>();
    // A missing user-list component or a missing record yields -1, and FormatManager then shows no
    // manager badge.
    UserManageInfoPtr record = users ? users->GetManageInfo(uin) : nullptr;
    // The badge kind of a management level is the level itself.
    return record && manage::HasBadge(record->level) ? record->level : -1;
}

// The code the chat page's OnVMikeClickNotice receives from the fans link; its
// meaning is the page's.
constexpr int kVMikeNoticeCode = 12;

// The user-link templates, with the name's two places (script argument and shown
// text) as separate placeholders so each gets its own escaping.
const QString kLink1 =
    QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#%1\" \t\t\t\t   "
                   "onclick=\"javascript:OnUserNameClicked('%2/showmenu', '%3');\">[%4]</a>");
// Same as kLink1 apart from the whitespace run. FormatNickUin uses it, and the name it fills in
// already carries the Uin.
const QString kLink2 =
    QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#%1\" \t\t"
                   "onclick=\"javascript:OnUserNameClicked('%2/showmenu', '%3');\">[%4]</a>");
// Adds %5 for the Uin inside the brackets, giving "[name(uin)]". The Uin is kept apart from %4 so
// that only the name is escaped.
const QString kLink3 =
    QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#%1\" \t\t\t\t   "
                   "onclick=\"javascript:OnUserNameClicked('%2/showmenu', '%3');\">[%4(%5)]</a>");

// Stamp, VIP, manager and NiuNiu badges of one user, and the nickname to show.
struct Prefix
{
    // HTML of each badge; empty when the stamp or the user record is missing.
    QString stamp, vip, manager, niuniu;
    // The caller's nickname, or the record's decoded nickname when the caller passed an empty one.
    QString nick;
    // The record is looked up once here and reused by the vest builders for the vest kind.
    UserInfoPtr user;
};

Prefix CollectPrefix(unsigned uin, const QString& nick)
{
    Prefix p;
    p.nick = nick;
    // The stamp does not depend on the user record, so it can appear even when the record is
    // missing.
    CHtmlMsgTranslater::GetStampImageHtml(uin, p.stamp);
    p.user = UtilFunction::GetUserInfo(uin);
    // Without a record the other three badges stay empty, and an empty nick stays empty.
    if (p.user) {
        p.vip = CHtmlMsgTranslater::HandleVipLevel(p.user->vipLevel);
        p.manager = CHtmlMsgTranslater::FormatManager(uin);
        p.niuniu = CHtmlMsgTranslater::FormatNiuNiuLevel(p.user->niuniuLevel);
        if (p.nick.isEmpty())
            p.nick = commonui::DecodeLocal8Bit(p.user->nick);
    }
    return p;
}

// The three vest pictures of a user and the class that hides them when the user
// has no vest.
struct VestPictures
{
    // Empty, or "hideimg" added to the picture block's class list; that is the class the vest
    // templates use to hide the pictures.
    QString hideClass;
    // Three gif URLs, numbered 1 to 3, from one vest folder.
    QString pictures[3];
};

VestPictures CollectVest(unsigned uin, const UserInfoPtr& user)
{
    VestPictures v;
    // Uin 0, a missing record or vest::kNone all count as no vest.
    const bool hasVest = uin != 0 && user && user->vestKind != vest::kNone;
    // Without a vest the pictures still get paths, from the default folder, and only the class
    // hides them. Example: vest kind 4 gives folder "4".
    const QString folder = Num(hasVest ? user->vestKind : vest::kDefaultFolder);
    if (!hasVest)
        v.hideClass = QStringLiteral("hideimg");
    const QString dir = InstallDir();
    for (int i = 0; i < 3; ++i)
        v.pictures[i] = FillTemplate(QStringLiteral("file:///%1\\res\\common\\vest\\colorful\\%2\\%3.gif"),
                                     {dir, folder, Num(i + 1)});
    return v;
}

// Templates for one side of a vest line. `prefix` puts the stamp in one div and the other three
// badges in the next. `pictures` holds the three images and `name` the nickname link. `vest` joins
// pictures and name, and `text` wraps the message.
struct VestTemplates
{
    QString prefix, pictures, name, vest, text;
};

const VestTemplates& FromSide()
{
    // Sender-side classes. The placeholder order must match ToSide, because VestPiece and VestSide
    // fill both sets the same way.
    static const VestTemplates t{
        QStringLiteral(
            "<div class=\"div0\" style=\"float:left; \">%1</div><div class=\"div1\" >%2%3%4</div>"),
        QStringLiteral(
            "<div class=\"div21 %1\"><img class=\"imgFrom\" src='%2'><img src='%3'><img src='%4'></div>"),
        QStringLiteral("<div class=\"div22\" ><a class=\"nickFrom\" style=\"color:#%1\" href=\"#\"  "
                       "onclick=\"javascript:OnUserNameClicked('%2/showmenu', '%3');\">[%4]</a></div>"),
        QStringLiteral("<div class=\"div2\">%1%2</div>"),
        QStringLiteral("<div class=\"div3\" >%1</div>"),
    };
    return t;
}

const VestTemplates& ToSide()
{
    // Receiver-side set; only the class names differ from FromSide, so any change to the
    // placeholders must be made in both.
    static const VestTemplates t{
        QStringLiteral(
            "<div class=\"div33\" style=\"float:left;\">%1</div><div class=\"div4\" >%2%3%4</div>"),
        QStringLiteral(
            "<div class=\"div51 %1\"><img class=\"imgTo\" src='%2'><img src='%3'><img src='%4'></div>"),
        QStringLiteral("<div class=\"div52\" ><a class=\"nickTo\" style=\"color:#%1\" href=\"#\"  "
                       "onclick=\"javascript:OnUserNameClicked('%2/showmenu', '%3');\">[%4]</a></div>"),
        QStringLiteral("<div class=\"div5\">%1%2</div>"),
        QStringLiteral("<div class=\"div6\" >%1</div>"),
    };
    return t;
}

// Pictures and name pieces joined into the vest piece.
QString VestPiece(const VestTemplates& t, unsigned uin, const UserInfoPtr& user, const QString& colorText,
                  const QString& name)
{
    const VestPictures v = CollectVest(uin, user);
    const QString pictures =
        FillTemplate(t.pictures, {v.hideClass, v.pictures[0], v.pictures[1], v.pictures[2]});
    // The name enters the link twice: escaped as a JavaScript argument inside the attribute, and
    // HTML-escaped as the shown text.
    const QString namePiece =
        FillTemplate(t.name, {colorText, Num(uin), EscapeJsArgInAttribute(name), EscapeHtml(name)});
    return FillTemplate(t.vest, {pictures, namePiece});
}

QString VestSide(const VestTemplates& t, unsigned uin, const QString& nick, NICK_COLOR color,
                 const QString& text)
{
    // There is no Resolve and no cloak lookup on this path, so an unknown class goes straight to
    // GetNickColor and a cloaked user shows the real nickname.
    const Prefix p = CollectPrefix(uin, nick);
    const QString prefix = FillTemplate(t.prefix, {p.stamp, p.vip, p.manager, p.niuniu});
    const QString vest = VestPiece(t, uin, p.user, CHtmlMsgTranslater::GetNickColor(color), p.nick);
    // The side is laid out as badges, then vest pictures and name, then the text block. The text
    // is inserted as given.
    return prefix + vest + FillTemplate(t.text, {text});
}

} // namespace

CHtmlMsgTranslater::~CHtmlMsgTranslater() = default;

// ---- colours and small fragments ---------------------------------------------

QString CHtmlMsgTranslater::ColorToString(unsigned long colorref)
{
    // A COLORREF keeps red in the low byte, so the bytes are swapped to put red first. Example:
    // 0x00336699 gives red 0x99, green 0x66, blue 0x33 and "996633".
    const unsigned long red = colorref & 0xFF, green = (colorref >> 8) & 0xFF, blue = (colorref >> 16) & 0xFF;
    // Width 6 with '0' fill pads small values. Example: pure blue 0x00FF0000 becomes 0x0000FF and
    // "0000ff".
    return QStringLiteral("%1").arg((red << 16) | (green << 8) | blue, 6, 16, QLatin1Char('0'));
}

QString CHtmlMsgTranslater::GetNickColor(NICK_COLOR color)
{
    return commonui::NickColorHex(color);
}

QString CHtmlMsgTranslater::AddParaGraph(QString text)
{
    return FillTemplate(QStringLiteral("<div style=\"font:13.0px '%1';color:#333333\">%2</div>"),
                        {ChatFont(), text});
}

QString CHtmlMsgTranslater::AddParaGraphColorVest(QString text)
{
    return FillTemplate(
        QStringLiteral("<div class='un msgDiv' style=\"font:13.0px '%1';color:#333333\">%2</div>"),
        {ChatFont(), text});
}

QString CHtmlMsgTranslater::AddFontColor(QString text, QString color)
{
    return FillTemplate(QStringLiteral("<font style=\"color:#%1;font:13px '%2'\">%3</font>"),
                        {color, ChatFont(), text});
}

QString CHtmlMsgTranslater::AddFontColor(QString text, unsigned long colorref)
{
    return AddFontColor(text, ColorToString(colorref));
}

QString CHtmlMsgTranslater::FormatImage(QString path, bool asFileUrl)
{
    // The qrc check comes first, so `asFileUrl` is ignored for resource paths: ":/a.png" gives src
    // "qrc:/a.png".
    if (path.startsWith(QLatin1Char(':')))
        return FillTemplate(QStringLiteral("<img src=\"qrc%1\"></img>"), {path});
    if (asFileUrl)
        return FillTemplate(QStringLiteral("<IMG src=\"file:///%1\"/>"), {path});
    return FillTemplate(QStringLiteral("<img src=\"%1\"></img>"), {path});
}

QString CHtmlMsgTranslater::FormatCurrentTime()
{
    // The time is taken when the fragment is built, not when it is shown.
    return FillTemplate(
        QStringLiteral("<a style=\"text-decoration:none;font:13.0px '%1';color:#808080\"> (%2)</a> "),
        {ChatFont(), QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
}

QString CHtmlMsgTranslater::FormatFlashLink(int id, QString name)
{
    // Only the name is escaped; the id is a number, and the label comes from msgtext.
    return FillTemplate(
        QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:underline;color:#038c7a\" "
                       "onclick=\"javascript:OnFlashLinkClicked('%1');\"> %2 %3</a>"),
        {Num(id), msgtext::PlayFlash(), EscapeHtml(name)});
}

QString CHtmlMsgTranslater::FormatKnockRoom(unsigned uin, QString nick)
{
    // The nick is HTML-escaped for element content. The Uin reaches the page's script as a quoted
    // number.
    return FillTemplate(
        QStringLiteral("%1%2<a href=\"#\"style=\"cursor:hand;text-decoration:none;color:#0b66c2\" "
                       "onclick=\"javascript:OnAllowEnterRoomClicked('%3');\">%4</a>"),
        {EscapeHtml(nick), msgtext::IsKnocking(), Num(uin), msgtext::AllowEntry()});
}

QString CHtmlMsgTranslater::FormatVMikeNotice(unsigned reserved)
{
    // The script always receives kVMikeNoticeCode, whatever value is passed.
    Q_UNUSED(reserved)
    return FillTemplate(
        QStringLiteral("<a href=\"#\"style=\"cursor:hand;text-decoration:underline;color:#038c7a\" "
                       "onclick=\"javascript:OnVMikeClickNotice('%1');\">%2</a>"),
        {Num(kVMikeNoticeCode), msgtext::NotifyMyFans()});
}

QString CHtmlMsgTranslater::FormatRoomNotice(QString& text)
{
    return FillTemplate(QStringLiteral("<span style=\"font:13.0px '%1';color:#2669bb\">%2</span>"),
                        {ChatFont(), text});
}

QString CHtmlMsgTranslater::FormatSystemMsg(QString text, ICON_CHAT_TYPE icon)
{
    // The enum value is written as a number into the resource name. Example: ICON_CHAT_GIFT gives
    // "qrc:/ico/system_notice2.png".
    return FillTemplate(QStringLiteral("<div style=\"font:13.0px '%1';color:#333333\"> \t\t"
                                       "<img src=\"qrc:/ico/system_notice%2.png\"></img> %3</div>"),
                        {ChatFont(), Num(icon), text});
}

QString CHtmlMsgTranslater::FormatSystemMsgColorfulVest(QString text, ICON_CHAT_TYPE icon)
{
    // Unlike FormatSystemMsg, the div closes right after the icon, so `text` follows outside it.
    return FillTemplate(
        QStringLiteral("<div class=\"div1\" style=\"font:13.0px '%1';color:#333333;vertical-align:"
                       "text-bottom;margin-top: 13.5px;\"> \t\t\t\t\t\t\t\t"
                       "<img src=\"qrc:/ico/system_notice%2.png\"></img></div> %3"),
        {ChatFont(), Num(icon), text});
}

// ---- nicknames and badges ----------------------------------------------------

QString CHtmlMsgTranslater::GetVipLevelImgPath(int level)
{
    // Linear search of the nine-entry table; the first match wins, and no match gives an empty
    // path.
    for (const VipBadge& badge : kVipBadges) {
        if (badge.level == level)
            return InstallDir() + QStringLiteral("\\res\\common\\") + QLatin1String(badge.tail);
    }
    return QString();
}

QString CHtmlMsgTranslater::HandleVipLevel(int level)
{
    const QString path = GetVipLevelImgPath(level);
    // An empty path means no badge, so no image tag without a source is emitted.
    return path.isEmpty() ? QString() : Badge(path);
}

QString CHtmlMsgTranslater::FormatNiuNiuLevel(unsigned char level)
{
    // Every level at or above niuniu::kMarkLevel gets the same picture; the level does not choose
    // which one.
    if (level < niuniu::kMarkLevel)
        return QString();
    return Badge(InstallDir() + QStringLiteral("\\res\\common\\nnlevel.png"));
}

QString CHtmlMsgTranslater::FormatManager(unsigned uin)
{
    // Both the room and the application components must be present before any lookup is made.
    if (!com::ComMan(com::EM_COM_ROOM) || !com::ComMan(com::EM_COM_APP))
        return QString();
    base::scoped_refptr<IPixmapManager> pixmaps = com::Find<IPixmapManager>();
    base::scoped_refptr<IRoomInfoManager> rooms = com::Find<IRoomInfoManager>();
    if (!pixmaps || !rooms)
        return QString();
    // The holders are taken from the record of the room the client is currently in.
    RoomInfoPtr room = rooms->GetCurrentRoomInfo();
    if (!room)
        return QString();
    const int kind = ManagerBadgeKind(*room, uin);
    if (kind < 0)
        return QString();
    // The pixmap manager's path is relative and is joined to the install directory with one
    // backslash.
    return Badge(InstallDir() + QStringLiteral("\\") + pixmaps->GetManagerPixmapPath(kind));
}

void CHtmlMsgTranslater::GetStampImageHtml(unsigned uin, QString& html)
{
    // `html` is assigned only at the end. Every early return keeps the caller's value, which
    // CollectPrefix passes in empty.
    base::scoped_refptr<IPropsController> props = com::Find<IPropsController>();
    IStampTable* stamps = props ? props->GetStampTable() : nullptr;
    if (!stamps)
        return;
    const int stampId = stamps->GetUserStampId(uin);
    if (stampId == stamp::kNone)
        return;
    const QString path = InstallDir() + QStringLiteral("\\res\\common\\prop\\stamp\\") +
                         FillTemplate(QStringLiteral("%1.webp"), {Num(stampId)});
    html = FormatImage(path, true);
}

QString CHtmlMsgTranslater::FormatNick(unsigned uin, QString nick, NICK_COLOR color)
{
    // The cloak name replaces `nick` before both escapings, so the script argument and the shown
    // text always agree.
    const QString name = ShownName(uin, nick);
    return FillTemplate(kLink1, {GetNickColor(Resolve(color, uin)), Num(uin), EscapeJsArgInAttribute(name),
                                 EscapeHtml(name)});
}

QString CHtmlMsgTranslater::FormatNickUin(unsigned uin, QString nick, NICK_COLOR color)
{
    // The cloak rule here uses the raw `color`, while the link colour below uses the resolved one.
    const QString name = NickUinName(uin, nick, color);
    return FillTemplate(kLink2, {GetNickColor(Resolve(color, uin)), Num(uin), EscapeJsArgInAttribute(name),
                                 EscapeHtml(name)});
}

QString CHtmlMsgTranslater::FormatNickAddUin(unsigned uin, QString nick, NICK_COLOR color)
{
    // The Uin is filled in separately as %5, so a cloaked user still shows it after the cloak
    // name.
    const QString name = ShownName(uin, nick);
    return FillTemplate(kLink3, {GetNickColor(Resolve(color, uin)), Num(uin), EscapeJsArgInAttribute(name),
                                 EscapeHtml(name), Num(uin)});
}

QString CHtmlMsgTranslater::FormatNickAndPrefix(unsigned uin, QString nick, NICK_COLOR color)
{
    // The nick returned by CollectPrefix, possibly taken from the record, goes on to FormatNick,
    // which applies the cloak name.
    const Prefix p = CollectPrefix(uin, nick);
    return FillTemplate(QStringLiteral("%1%2%3%4%5"),
                        {p.stamp, p.vip, p.manager, p.niuniu, FormatNick(uin, p.nick, color)});
}

QString CHtmlMsgTranslater::FormatNickAndPrefixAddUin(unsigned uin, QString nick, NICK_COLOR color)
{
    const Prefix p = CollectPrefix(uin, nick);
    return FillTemplate(QStringLiteral("%1%2%3%4%5"),
                        {p.stamp, p.vip, p.manager, p.niuniu, FormatNickAddUin(uin, p.nick, color)});
}

// ---- colourful vests -----------------------------------------------------------

bool CHtmlMsgTranslater::IsHaveColorVest(unsigned uin)
{
    // Any nonzero vest kind counts; a missing record gives false.
    UserInfoPtr user = UtilFunction::GetUserInfo(uin);
    return user && user->vestKind != 0;
}

QString CHtmlMsgTranslater::FormatNickAndPrefixColorVestFrom(unsigned uin, QString nick, NICK_COLOR color,
                                                             QString text)
{
    return VestSide(FromSide(), uin, nick, color, text);
}

QString CHtmlMsgTranslater::FormatNickAndPrefixColorVestTo(unsigned uin, QString nick, NICK_COLOR color,
                                                           QString text)
{
    return VestSide(ToSide(), uin, nick, color, text);
}

QString CHtmlMsgTranslater::FormatNickAndPrefixColorVest(unsigned uin1, QString nick1, NICK_COLOR color1,
                                                         unsigned uin2, QString nick2, NICK_COLOR color2,
                                                         QString text1, QString text2)
{
    // Sender part first, then receiver part. Each side gathers its own record, badges and vest
    // pictures.
    return FormatNickAndPrefixColorVestFrom(uin1, nick1, color1, text1) +
           FormatNickAndPrefixColorVestTo(uin2, nick2, color2, text2);
}

QString CHtmlMsgTranslater::FormatNickUinColorfulVest(QString lead, unsigned uin, QString nick,
                                                      NICK_COLOR color)
{
    // The class is resolved once and used both for the cloak rule and for the link colour.
    const NICK_COLOR resolved = Resolve(color, uin);
    UserInfoPtr user = UtilFunction::GetUserInfo(uin);
    // The record fills an empty nick before the name is built, as CollectPrefix does.
    if (nick.isEmpty() && user)
        nick = commonui::DecodeLocal8Bit(user->nick);
    // The shown name follows the nick(uin) rule of FormatNickUin, cloak included.
    const QString name = NickUinName(uin, nick, resolved);
    // `lead` goes into the div unescaped. Unlike VestSide, this path has no badges and no text
    // block.
    const QString leadPiece = FillTemplate(QStringLiteral("<div class=\"div1\" >%1</div>"), {lead});
    // The sender-side templates are used whatever role the user has.
    return leadPiece + VestPiece(FromSide(), uin, user, GetNickColor(resolved), name);
}
