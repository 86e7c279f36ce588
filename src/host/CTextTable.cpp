#include "host/CTextTable.h"

namespace {
int g_buildCount = 0;
}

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
    static const struct
    {
        int id;
        const char* text; // UTF-8
    } kEntries[] = {
        {0, "提示信息"},
        {1, "加入黑名单"},
        {2, "添加黑名单"},
        {3, "系统公告"},
        {4, "临时公告"},
        {5, "复制"},
        {6, "剪切"},
        {7, "粘帖"},
        {138, "取消"},
        {139, "所有人"},
        {140, "等待进入房间"},
        {141, "国王"},
        {142, "公爵"},
        {143, "侯爵"},
        {144, "伯爵"},
        {145, "子爵"},
        {146, "男爵"},
        {147, "蓝钻VIP"},
        {148, "<u> 查看蓝钻VIP</u>"},
        {149, "紫钻VIP"},
        {150, "靓号"},
        {151, "微软雅黑"},
        {152, "#1对#2说： "},
        {170, "高级"},
        {171, "%1 趣豆"},
        {172, "系统提示"},
        {173, "请选择赠送的礼物"},
        {174, "请输入正确的数量"},
        {176, "赠送失败，请稍候再试！"},
        {177, "会员级别不够，请升级后再购买此类礼物"},
        {178, "您要赠与礼物的好友已经离开，请重新选择"},
        {179, "您确定要赠送给：[%1(%2)]%3%4%5吗？您将花费%6个趣豆"},
        {180, "在线"},
        {181, "离线"},
        {651, "邀请PK(连麦)"},
    };
    for (const auto& entry : kEntries)
        Add(entry.id, QString::fromUtf8(entry.text));
}
