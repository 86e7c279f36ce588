#pragma once
// Plain records with which a test or the demo describes the simulated room.

#include <QString>
#include <optional>
#include <utility>

namespace hostsim {

// A user of the simulated room. The nickname is handed to the library as bytes in
// the locale's 8-bit code page, converted when the user is set.
struct SimUser
{
    SimUser() = default;
    SimUser(unsigned uin_, QString nick_, int vip = 0, int niuniu = 0, int vest = 0)
        : uin(uin_), nick(std::move(nick_)), vipLevel(vip), niuniuLevel(niuniu), vestKind(vest)
    {
    }

    unsigned uin = 0;
    QString nick;
    int vipLevel = 0;               // 1 premium number, 2 blue, 3 purple, 8..13 nobility
    int niuniuLevel = 0;            // 0..255
    int vestKind = 0;               // 0..255; 0 = no colourful vest
    std::optional<int> manageLevel; // no management record when empty
    bool inRoomList = true;         // answered by IUserListManager (room kinds 1, 3, 4, 5)
    bool inPtpList = false;         // answered by IPTPUserListManager (room kind 2)
};

// The record of a room; its name is converted to the locale's 8-bit code page when set.
struct SimRoom
{
    SimRoom() = default;
    SimRoom(unsigned id, QString name_, unsigned firstHolder = 0, unsigned secondHolder = 0)
        : roomId(id), name(std::move(name_)), firstHolderUin(firstHolder), secondHolderUin(secondHolder)
    {
    }

    unsigned roomId = 0;
    QString name;
    unsigned firstHolderUin = 0;
    unsigned secondHolderUin = 0;
};

} // namespace hostsim
