#pragma once
// The few host pieces the examples share: a gift catalogue, a room with its users and
// bean balances, host notifications sent the way the client sends them, and a way to
// report what an example checked. A real client serves these from its own services;
// each stand-in answers only what the library asks.

#include <CommonUI/CommonUI.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fakehost {

using Values = std::initializer_list<std::pair<const char*, QVariant>>;

inline notify::MessagePtr Message(Values values)
{
    notify::MessagePtr message(new notify::CNotificationMessage);
    for (const auto& value : values)
        message->SetValue(value.first, value.second);
    return message;
}

// Delivers a notification (notify::kMsg...) now, on this thread, to every subscriber.
inline void Send(unsigned msgId, Values values)
{
    if (notify::INotificationCenter* center = com::NotifyCenter(com::EM_COM_ROOM))
        center->Send(notify::kCategoryRoom, msgId, Message(values).get());
}

// The gift catalogue: common categories and gifts, stamps and coupons by id.
class Catalogue : public IPropData
{
public:
    std::vector<CategoryInfo> categories;
    std::vector<GiftInfoPtr> gifts;
    std::map<int, StampInfoPtr> stamps;
    std::map<int, CouponInfoPtr> coupons;

    void AddGift(int id, const char* name, const char* unit, int price, int category)
    {
        GiftInfoPtr gift(new GiftInfo);
        gift->giftId = id;
        gift->name = QString::fromUtf8(name);
        gift->unit = QString::fromUtf8(unit);
        gift->price = price;
        gift->categoryId = category;
        gifts.push_back(gift);
    }

    void GetCommonCategories(std::vector<CategoryInfo>& out) override { out = categories; }
    void GetFlashCategories(std::vector<CategoryInfo>&) override {}
    void GetAllCommonGifts(std::vector<GiftInfoPtr>& out) override { out = gifts; }
    void GetRecommendGifts(std::vector<GiftInfoPtr>&) override {}
    void GetLuckyGifts(std::vector<GiftInfoPtr>&) override {}
    void GetLuxuryGifts(std::vector<GiftInfoPtr>&) override {}
    void GetAllFlashGifts(std::vector<FlashGiftPtr>&) override {}
    GiftInfoPtr GetGiftInfo(int id) override
    {
        for (const GiftInfoPtr& gift : gifts)
            if (gift->giftId == id)
                return gift;
        return nullptr;
    }
    FlashGiftPtr GetFlashGift(int) override { return nullptr; }
    FlashGiftPtr GetAnimatedGift(int) override { return nullptr; }
    StampInfoPtr GetStampInfo(int id) override { return stamps.count(id) ? stamps[id] : nullptr; }
    FunctionPropInfoPtr GetFunctionProp(int) override { return nullptr; }
    CouponInfoPtr GetCouponInfo(int id, int kind) override
    {
        return coupons.count(id) && coupons[id]->kind == kind ? coupons[id] : nullptr;
    }
};

inline UserInfoPtr User(unsigned uin, const std::map<unsigned, std::string>& nicks)
{
    const auto found = nicks.find(uin);
    if (found == nicks.end())
        return nullptr;
    UserInfoPtr user(new USER_INFO);
    user->uin = uin;
    user->nick = found->second; // the client's local 8-bit code page
    return user;
}

class RoomIO : public IRoomIOManager
{
public:
    explicit RoomIO(int kind) : m_kind(kind) {}
    int GetRoomType() override { return m_kind; } // 2 private chat, 1 a room

private:
    int m_kind;
};

class UserList : public IUserListManager
{
public:
    std::map<unsigned, std::string> nicks;
    UserInfoPtr GetUserInfo(unsigned uin) override { return User(uin, nicks); }
    UserManageInfoPtr GetManageInfo(unsigned) override { return nullptr; }
    bool GetUserNick(unsigned uin, std::string& nick) override
    {
        const bool found = nicks.count(uin) != 0;
        if (found)
            nick = nicks[uin];
        return found;
    }
};

class PtpUserList : public IPTPUserListManager
{
public:
    std::map<unsigned, std::string> nicks;
    UserInfoPtr GetUserInfo(unsigned uin) override { return User(uin, nicks); }
};

class Login : public IRoomLoginManager
{
public:
    explicit Login(unsigned uin) : m_uin(uin) {}
    unsigned GetLoginUin() override { return m_uin; }

private:
    unsigned m_uin;
};

class RoomBeans : public IUserWealth
{
public:
    unsigned beans = 0;
    unsigned GetBeanBalance() override { return beans; }
};

class ChatBeans : public IP2PGiftPropController
{
public:
    unsigned beans = 0;
    unsigned GetImBeanBalance() override { return beans; }
};

// Runs `answer` on the next modal dialog once its loop runs, as a UI test answers a
// confirmation. The returned timer (owned by the application) polls until then.
inline QTimer* AnswerNextModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
    return timer;
}

// The visible child of `in` of type W (and object name `name`, when given): of the
// widgets several modes share by name, the current mode's is the one shown.
template <class W> W* Shown(QWidget* in, const QString& name = QString())
{
    for (W* widget : in->findChildren<W*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// The push button named `name` that reads `text` (skins give several the same name).
inline QPushButton* Button(QWidget* in, const char* name, const QString& text)
{
    for (QPushButton* button : in->findChildren<QPushButton*>(QLatin1String(name)))
        if (button->text() == text)
            return button;
    return nullptr;
}

// Prints each check and remembers whether all passed.
class Checks
{
public:
    bool operator()(bool ok, const char* what)
    {
        std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
        std::fflush(stdout);
        m_failed += ok ? 0 : 1;
        return ok;
    }
    int ExitCode() const
    {
        std::printf("%s\n", m_failed == 0 ? "all checks passed" : "some checks FAILED");
        return m_failed == 0 ? 0 : 1;
    }

private:
    int m_failed = 0;
};

} // namespace fakehost
