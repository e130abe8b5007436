// The avatar's friend list: its friends by character id and name, with each
// one's online state, level, class, channel, area and world handle, kept up
// by the friend messages; every change is told as a friend notification.
// The avatar creates it with its contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "core/RwsEventHandler.h"

#include <cstdint>

struct sFRIEND_FULL_INFO;

struct sFriendMember : sCommunityMember {
    std::uint32_t charID = 0;
    std::uint32_t mapTblidx = 0;
    std::uint8_t byLevel = 0;
    std::uint8_t byClass = 0;
    std::uint32_t bOnline = 0;
    std::uint32_t hHandle = 0;
    std::uint8_t byChannel = 0;
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_FRIEND_LIST_MESSAGES(X) X(g_EventChangeCharName, Passed, ActorAfter, NoUpdate)

class CQelSLFriendList : public CQelSLCommunityGroup, public RWS::CEventHandler
{
public:
    enum ESortKind : std::uint8_t { SORT_NAME = 0, SORT_LEVEL = 2, SORT_LOCATION = 3, SORT_CHANNEL = 4 };

    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    void Leave() override { ClearMember(); }
    bool IsHaveGroup() const override { return true; }
    void Sort(std::uint8_t kind, int ascending) override;

    // Each entry of a friend list message whose flag keeps bit 0 clear.
    void AddFromList(std::uint8_t count, const sFRIEND_FULL_INFO* entries);
    sFriendMember* GetFriend(std::uint32_t charId) const;
};
