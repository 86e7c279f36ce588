// Scope 2: the current room, its users and windows, the user's wealth, the
// animation player and the props controller.

#include "SimComponents.h"

namespace hostsim {

namespace {

using namespace calltext;

// Fresh records on every call: the library may keep or drop them as it likes
// without touching the simulated state.
UserInfoPtr MakeUserInfo(const SimUserEntry& entry)
{
    // Copies the nick from the locale bytes kept beside the user rather than from the QString, so
    // the library gets the encoding that ToLocal8Bit produced.
    UserInfoPtr info(new USER_INFO);
    info->uin = entry.user.uin;
    info->nick.assign(entry.nickBytes.constData(), static_cast<size_t>(entry.nickBytes.size()));
    info->vipLevel = entry.user.vipLevel;
    // The casts keep only the low eight bits: a niuniu level of 300 arrives as 44.
    info->niuniuLevel = static_cast<unsigned char>(entry.user.niuniuLevel);
    info->vestKind = static_cast<unsigned char>(entry.user.vestKind);
    return info;
}

// Returns null when the optional room is empty; both room info managers pass that straight back
// unchanged.
RoomInfoPtr MakeRoomInfo(const std::optional<SimRoomEntry>& entry)
{
    if (!entry)
        return nullptr;
    RoomInfoPtr info(new ROOM_INFO);
    info->roomId = entry->room.roomId;
    info->name.assign(entry->nameBytes.constData(), static_cast<size_t>(entry->nameBytes.size()));
    info->firstHolderUin = entry->room.firstHolderUin;
    info->secondHolderUin = entry->room.secondHolderUin;
    return info;
}

// Looks up uin and accepts it only when the flag chosen by the member pointer is set, so one user
// record can serve both the room list and the PTP list; an unknown uin or a cleared flag gives
// null.
const SimUserEntry* FindListed(const SimState& s, unsigned uin, bool SimUser::*list)
{
    auto it = s.users.find(uin);
    return it != s.users.end() && it->second.user.*list ? &it->second : nullptr;
}

class CSimRoomMainWndView final : public CSimComponent<IRoomMainWndView>
{
public:
    using CSimComponent::CSimComponent;

    // Window actions leave the state unchanged; the call and its arguments are only recorded, and
    // only while the core is recording.
    void OpenPanel(int panel, int page, int option) override
    {
        Record("OpenPanel", {Num(panel), Num(page), Num(option)});
    }
    void PreparePluginDlgs() override { Record("PreparePluginDlgs"); }
    void OpenPlugin(int pluginId, int arg1, int arg2) override
    {
        Record("OpenPlugin", {Num(pluginId), Num(arg1), Num(arg2)});
    }
};

class CSimPropMallView final : public CSimComponent<IPropMallView>
{
public:
    using CSimComponent::CSimComponent;

    void OpenMallView(int page, const char* item) override
    {
        Record("OpenMallView", {Num(page), Local8(item)});
    }
};

class CSimTextEditView final : public CSimComponent<ITextEditView>
{
public:
    using CSimComponent::CSimComponent;

    bool IsSendLocked(int channel) override
    {
        Record("IsSendLocked", {Num(channel)});
        // Record runs before Read and outside its lambda: the call receiver may call back into
        // components, and doing that under the non-recursive state lock would break Read's rule
        // that f never calls back into the core.
        return m_core->Read([](const SimState& s) { return s.sendLocked; });
    }
};

class CSimUserListManager final : public CSimComponent<IUserListManager>
{
public:
    using CSimComponent::CSimComponent;

    UserInfoPtr GetUserInfo(unsigned uin) override
    {
        Record("GetUserInfo", {Num(uin)});
        return m_core->Read([&](const SimState& s) {
            const SimUserEntry* entry = FindListed(s, uin, &SimUser::inRoomList);
            // A null pointer answers both an unknown uin and a user not flagged for the room list.
            return entry ? MakeUserInfo(*entry) : UserInfoPtr();
        });
    }

    UserManageInfoPtr GetManageInfo(unsigned uin) override
    {
        Record("GetManageInfo", {Num(uin)});
        return m_core->Read([&](const SimState& s) {
            const SimUserEntry* entry = FindListed(s, uin, &SimUser::inRoomList);
            // No manage info for a listed user whose manageLevel optional is empty; a loaded user
            // gets a level only if its sample entry has a manage key.
            if (!entry || !entry->user.manageLevel)
                return UserManageInfoPtr();
            UserManageInfoPtr info(new USER_MANAGE_INFO);
            info->uin = uin;
            info->level = *entry->user.manageLevel;
            return info;
        });
    }

    bool GetUserNick(unsigned uin, std::string& nick) override
    {
        Record("GetUserNick", {Num(uin)});
        return m_core->Read([&](const SimState& s) {
            const SimUserEntry* entry = FindListed(s, uin, &SimUser::inRoomList);
            // On a miss nick is left as the caller passed it and false is returned; on a hit it is
            // overwritten with the stored bytes.
            if (entry)
                nick.assign(entry->nickBytes.constData(), static_cast<size_t>(entry->nickBytes.size()));
            return entry != nullptr;
        });
    }
};

class CSimPTPUserListManager final : public CSimComponent<IPTPUserListManager>
{
public:
    using CSimComponent::CSimComponent;

    UserInfoPtr GetUserInfo(unsigned uin) override
    {
        Record("GetUserInfo", {Num(uin)});
        return m_core->Read([&](const SimState& s) {
            // Same lookup as the room list but keyed on inPtpList, so a sample user without
            // ptpList set is visible only to the room list manager.
            const SimUserEntry* entry = FindListed(s, uin, &SimUser::inPtpList);
            return entry ? MakeUserInfo(*entry) : UserInfoPtr();
        });
    }
};

class CSimRoomInfoManager final : public CSimComponent<IRoomInfoManager>
{
public:
    using CSimComponent::CSimComponent;

    RoomInfoPtr GetCurrentRoomInfo() override
    {
        Record("GetCurrentRoomInfo");
        return m_core->Read([](const SimState& s) { return MakeRoomInfo(s.room); });
    }
};

class CSimPTPRoomInfoManager final : public CSimComponent<IPTPRoomInfoManager>
{
public:
    using CSimComponent::CSimComponent;

    RoomInfoPtr GetCurrentRoomInfo() override
    {
        Record("GetCurrentRoomInfo");
        // Reads ptpRoom instead of room; the two are loaded from separate sample sections and
        // either may be absent.
        return m_core->Read([](const SimState& s) { return MakeRoomInfo(s.ptpRoom); });
    }
};

class CSimRoomLoginManager final : public CSimComponent<IRoomLoginManager>
{
public:
    using CSimComponent::CSimComponent;

    // Returns 0 until a login uin is set; ReadRoom keeps the previous value when the sample has no
    // numeric loginUin.
    unsigned GetLoginUin() override
    {
        Record("GetLoginUin");
        return m_core->Read([](const SimState& s) { return s.loginUin; });
    }
};

class CSimUserListView final : public CSimComponent<IUserListView>
{
public:
    using CSimComponent::CSimComponent;

    unsigned GetSelectedUin() override
    {
        Record("GetSelectedUin");
        return m_core->Read([](const SimState& s) { return s.selectedUin; });
    }
};

class CSimUserWealth final : public CSimComponent<IUserWealth>
{
public:
    using CSimComponent::CSimComponent;

    unsigned GetBeanBalance() override
    {
        Record("GetBeanBalance");
        return m_core->Read([](const SimState& s) { return s.beans; });
    }
};

// Stands in for the library's own controller: it only records what it is asked to play.
class CSimSvgaController final : public CSimComponent<ISvgaController>
{
public:
    using CSimComponent::CSimComponent;

    void Forget() override { Record("Forget"); }
    void Play(const std::string& path, int x, int y) override
    {
        Record("Play", {Utf8(path), Num(x), Num(y)});
    }
    // The four-argument overload records the extra value as a fourth argument, so the two
    // overloads can be told apart in the call record.
    void Play(const std::string& path, int x, int y, int extra) override
    {
        Record("Play", {Utf8(path), Num(x), Num(y), Num(extra)});
    }
};

template <class I, class C> void Register(const std::shared_ptr<SimCore>& core)
{
    com::RegisterComponent<I>(base::scoped_refptr<I>(new C(core)));
}

} // namespace

void RegisterRoomScope(const std::shared_ptr<SimCore>& core)
{
    // The props controller goes through MakePropsController instead of Register because it is
    // built together with its own service objects.
    com::RegisterComponent<IPropsController>(MakePropsController(core));
    Register<IRoomMainWndView, CSimRoomMainWndView>(core);
    Register<IPropMallView, CSimPropMallView>(core);
    Register<ITextEditView, CSimTextEditView>(core);
    Register<IUserListManager, CSimUserListManager>(core);
    Register<IPTPUserListManager, CSimPTPUserListManager>(core);
    Register<IRoomInfoManager, CSimRoomInfoManager>(core);
    Register<IPTPRoomInfoManager, CSimPTPRoomInfoManager>(core);
    Register<IRoomLoginManager, CSimRoomLoginManager>(core);
    Register<IUserListView, CSimUserListView>(core);
    Register<IUserWealth, CSimUserWealth>(core);
    Register<ISvgaController, CSimSvgaController>(core);
}

} // namespace hostsim
