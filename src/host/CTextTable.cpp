/*
 * Keeps one process-wide map from TextId numbers to texts, built from kEntries on the first
 * Instance() call and never freed. The constructor counts its runs for BuildCount() and loads each
 * entry through Add(), which keeps the first text given for an identifier. Text() then looks up
 * the map and yields an empty string for an identifier it does not hold.
 */
#include "host/CTextTable.h"

namespace {

// Bumped by each constructor run; with the single static in Instance() it stays at 1 after first
// use.
int g_buildCount = 0;

// The entries this library carries, in ascending order of identifier.
const struct
{
    int id;
    const char* text; // UTF-8
} kEntries[] = {
    {TextId::PromptInfo, "提示信息"},
    {TextId::JoinBlacklist, "加入黑名单"},
    {TextId::AddBlacklist, "添加黑名单"},
    {TextId::SystemNotice, "系统公告"},
    {TextId::TemporaryNotice, "临时公告"},
    {TextId::Copy, "复制"},
    {TextId::Cut, "剪切"},
    {TextId::Paste, "粘帖"},
    {TextId::Cancel, "取消"},
    {TextId::Everyone, "所有人"},
    {TextId::WaitingToEnterRoom, "等待进入房间"},
    {TextId::NobleKing, "国王"},
    {TextId::NobleDuke, "公爵"},
    {TextId::NobleMarquis, "侯爵"},
    {TextId::NobleEarl, "伯爵"},
    {TextId::NobleViscount, "子爵"},
    {TextId::NobleBaron, "男爵"},
    {TextId::BlueDiamondVip, "蓝钻VIP"},
    {TextId::ViewBlueDiamondVip, "<u> 查看蓝钻VIP</u>"},
    {TextId::PurpleDiamondVip, "紫钻VIP"},
    {TextId::PrettyNumber, "靓号"},
    {TextId::ChatFontFamily, "微软雅黑"},
    {TextId::SaysTo, "#1对#2说： "},
    {TextId::Advanced, "高级"},
    {TextId::BeanAmount, "%1 趣豆"},
    {TextId::SystemPrompt, "系统提示"},
    {TextId::ChooseGift, "请选择赠送的礼物"},
    {TextId::EnterValidCount, "请输入正确的数量"},
    {TextId::SendFailed, "赠送失败，请稍候再试！"},
    {TextId::MemberLevelTooLow, "会员级别不够，请升级后再购买此类礼物"},
    {TextId::RecipientLeft, "您要赠与礼物的好友已经离开，请重新选择"},
    {TextId::ConfirmSend, "您确定要赠送给：[%1(%2)]%3%4%5吗？您将花费%6个趣豆"},
    {TextId::Online, "在线"},
    {TextId::Offline, "离线"},
    {TextId::InvitePk, "邀请PK(连麦)"},
};

} // namespace

const CTextTable& CTextTable::Instance()
{
    // Lives until the process ends; never destroyed, so late readers stay safe.
    static const CTextTable* table = new CTextTable;
    return *table;
}

int CTextTable::BuildCount()
{
    return g_buildCount;
}

QString CTextTable::Text(int id) const
{
    // QMap::value gives a default-constructed, empty QString for a missing key.
    return m_texts.value(id);
}

void CTextTable::Add(int id, const QString& text)
{
    // The first text under an identifier wins.
    if (!m_texts.contains(id))
        m_texts.insert(id, text);
}

CTextTable::CTextTable()
{
    ++g_buildCount;
    // Order matters only for duplicates: QMap sorts by key, and a repeated identifier keeps its
    // earlier text.
    for (const auto& entry : kEntries)
        Add(entry.id, QString::fromUtf8(entry.text));
}
