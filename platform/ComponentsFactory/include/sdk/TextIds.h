#pragma once
/**
 * @file
 * Identifiers of the client's shared table of numbered user-interface texts.
 *
 * The client's modules share one numbered list of messages and labels (room
 * management, friends, the mic queue, gifts, stamps, props, login errors), numbered
 * from 0 to 651. The library carries its own copy of the entries named here, built
 * once on first use, and shows them under these numbers; a host that keeps the same
 * list shows the same texts under the same numbers. Each entry gives its number and
 * its text (Simplified Chinese).
 */

/// Numbers of the shared text table (see the file comment).
namespace TextId {

/// 0, "提示信息": the first entry of the table.
constexpr int PromptInfo = 0;
/// 1, "加入黑名单".
constexpr int JoinBlacklist = 1;
/// 2, "添加黑名单".
constexpr int AddBlacklist = 2;
/// 3, "系统公告".
constexpr int SystemNotice = 3;
/// 4, "临时公告".
constexpr int TemporaryNotice = 4;
/// 5, "复制".
constexpr int Copy = 5;
/// 6, "剪切".
constexpr int Cut = 6;
/// 7, "粘帖".
constexpr int Paste = 7;
/// 138, "取消".
constexpr int Cancel = 138;
/// 139, "所有人".
constexpr int Everyone = 139;
/// 140, "等待进入房间".
constexpr int WaitingToEnterRoom = 140;

/// 141, "国王": title of the first nobility rank (the chat badge of VIP level
/// vip::kNobleKing).
constexpr int NobleKing = 141;
/// 142, "公爵": title of the second nobility rank (vip::kNobleDuke).
constexpr int NobleDuke = 142;
/// 143, "侯爵": title of the third nobility rank (vip::kNobleMarquis).
constexpr int NobleMarquis = 143;
/// 144, "伯爵": title of the fourth nobility rank (vip::kNobleEarl).
constexpr int NobleEarl = 144;
/// 145, "子爵": title of the fifth nobility rank (vip::kNobleViscount).
constexpr int NobleViscount = 145;
/// 146, "男爵": title of the sixth nobility rank (vip::kNobleBaron).
constexpr int NobleBaron = 146;
/// 147, "蓝钻VIP": title of VIP level vip::kBlueDiamond.
constexpr int BlueDiamondVip = 147;
/// 148, "<u> 查看蓝钻VIP</u>".
constexpr int ViewBlueDiamondVip = 148;
/// 149, "紫钻VIP": title of VIP level vip::kPurpleDiamond.
constexpr int PurpleDiamondVip = 149;
/// 150, "靓号": title of VIP level vip::kPrettyNumber.
constexpr int PrettyNumber = 150;
/// 151, "微软雅黑": the font family of every chat fragment the library builds.
constexpr int ChatFontFamily = 151;
/// 152, "#1对#2说： ".
constexpr int SaysTo = 152;

/// 170, "高级".
constexpr int Advanced = 170;
/// 171, "%1 趣豆".
constexpr int BeanAmount = 171;
/// 172, "系统提示": the title of the gift send confirmation.
constexpr int SystemPrompt = 172;
/// 173, "请选择赠送的礼物": told when a send finds no gift chosen (gift dialog,
/// luxury dialog, backpack).
constexpr int ChooseGift = 173;
/// 174, "请输入正确的数量": told when a send's count is out of range (gift dialog,
/// luxury dialog).
constexpr int EnterValidCount = 174;
/// 176, "赠送失败，请稍候再试！".
constexpr int SendFailed = 176;
/// 177, "会员级别不够，请升级后再购买此类礼物".
constexpr int MemberLevelTooLow = 177;
/// 178, "您要赠与礼物的好友已经离开，请重新选择": told when the recipient left the
/// room before the send (gift dialog, luxury dialog).
constexpr int RecipientLeft = 178;
/// 179, "您确定要赠送给：[%1(%2)]%3%4%5吗？您将花费%6个趣豆": the gift send
/// confirmation; %1 nickname, %2 Uin, %3 count, %4 unit, %5 gift name, %6 total beans.
constexpr int ConfirmSend = 179;
/// 180, "在线".
constexpr int Online = 180;
/// 181, "离线".
constexpr int Offline = 181;

/// 651, "邀请PK(连麦)": the last entry of the table.
constexpr int InvitePk = 651;

} // namespace TextId
