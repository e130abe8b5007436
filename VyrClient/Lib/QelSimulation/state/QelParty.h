// The avatar's party: its name, leader, loot rules, dungeon difficulty, members with their values, places and
// buffs, and the five targets it shares. It changes only through the party's simulation events and tells the
// displays of every change it accepts by one update-value event. The avatar creates it with its contents, advances
// it every frame and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <array>
#include <cstdint>
#include <memory>

class CQelFakeBuffContainer;

// The kinds of the party's values: the server's updates (5-13) and the party's own notices of its changes.
enum EQelPartyValue : std::int32_t {
    PARTY_VALUE_CREATE = 0,
    PARTY_VALUE_LEAVE = 1,
    PARTY_VALUE_MEMBER_ADD = 2,
    PARTY_VALUE_MEMBER_DEL = 3,
    PARTY_VALUE_LEADER = 4,
    PARTY_VALUE_MONEY_LOOT = 5,
    PARTY_VALUE_ITEM_LOOT = 6,
    PARTY_VALUE_LP = 7,
    PARTY_VALUE_EP = 8,
    PARTY_VALUE_LEVEL = 9,
    PARTY_VALUE_CLASS = 10,
    PARTY_VALUE_LOCATION = 11,
    PARTY_VALUE_DUNGEON = 12,
    PARTY_VALUE_DUNGEON_RESET = 13,
    // A member's name filled after it joined (the avatar's, when its profile comes after the party).
    PARTY_VALUE_MEMBER_NAME = 14,
};

struct sPartyMember : sCommunityMember {
    sPartyMember();
    ~sPartyMember() override;

    std::uint32_t hSerial = 0xFFFFFFFF;
    std::uint8_t byRace = 0;
    std::uint8_t byClass = 0;
    std::uint8_t byLevel = 0;
    std::uint16_t wCurLP = 0;
    std::uint16_t wMaxLP = 0;
    std::uint16_t wCurEP = 0;
    std::uint16_t wMaxEP = 0;
    std::uint32_t uiWorldID = 0;
    std::uint32_t uiWorldTbl = 0;
    RwV3d vPos{0.0f, 0.0f, 0.0f};
    std::uint32_t hBusHandle = 0xFFFFFFFF;
    // The buffs shown for a member other than the avatar; null for the avatar's own record.
    std::unique_ptr<CQelFakeBuffContainer> pFakeBuffContainer;
};

// What the party asks of the objects above it: whether a member's object is in the object manager, with its place
// in the active world, and that its head name be shown again. Unlinked, no object is there.
struct SQelPartyObjectLink {
    bool (*pfnObjectPlace)(std::uint32_t handle, RwV3d& pos, std::uint32_t& worldId,
                           std::uint32_t& worldTblidx) = nullptr;
    void (*pfnRefreshHeadName)(std::uint32_t handle) = nullptr;
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_PARTY_MESSAGES(X)                                                                                          \
    X(g_EventChangeCharName, Passed, ActorAfter, NoUpdate)                                                             \
    X(g_EventSobFakeBuffAdd, Linked, RecordOnly, NoUpdate)                                                             \
    X(g_EventSobFakeBuffDrop, Linked, RecordOnly, NoUpdate)                                                            \
    X(g_EventSobFakeBuffRefreshAll, Linked, RecordOnly, NoUpdate)                                                      \
    X(g_EventSobFakeBuffActivate, Linked, RecordOnly, NoUpdate)

class CQelParty : public CQelSLCommunityGroup, public RWS::CEventHandler
{
public:
    static constexpr int kShareTargetSlots = 5;

    static void LinkObjects(const SQelPartyObjectLink& link) { m_sObjects = link; }

    CQelParty();
    ~CQelParty() override;

    int Create() override;
    void Destroy() override;
    void Leave() override;
    bool IsHaveGroup() const override { return m_awcPartyName[0] != 0; }
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed);

    // An empty name means the avatar is in no party; a second name is refused while one is set.
    void SetPartyName(const wchar_t* name);
    const wchar_t* GetPartyName() const { return m_awcPartyName.data(); }
    std::uint32_t GetLeaderHandle() const { return m_hLeader; }
    void SetLeaderHandle(std::uint32_t handle) { m_hLeader = handle; }
    std::uint8_t GetMoneyLootingMethod() const { return m_byMoneyLootingMethod; }
    std::uint8_t GetItemLootingMethod() const { return m_byItemLootingMethod; }
    std::int32_t GetPartyDungeonState() const { return m_iPartyDungeonState; }
    // The avatar's place in the member list, 0xFFFFFFFF when it is not there.
    std::uint32_t GetAvatarIndex() const;
    sPartyMember* GetMember(std::uint32_t handle) const { return static_cast<sPartyMember*>(GetMemberbyKey(handle)); }
    // Gives a member that joined without a name the one now known; a member with a name keeps it.
    void FillMemberName(std::uint32_t handle, const wchar_t* name);
    // The member's buffs, or null for the avatar and for strangers.
    const CQelFakeBuffContainer* GetFakeBuffContainer(std::uint32_t handle) const;

    // Slots outside 0-4 hold nothing and take nothing.
    std::uint32_t GetShareTargetSerial(int slot) const;
    void SetShareTargetSerial(int slot, std::uint32_t handle);
    // The server's five shared targets: targets that left lose their mark, the new ones are marked in their slots.
    void PartyShareTargetNfyHandler(RWS::CMsg& msg);

private:
    // Whether the member's object is in the object manager, and where it stands in the active world.
    static bool ObjectPlace(std::uint32_t handle, RwV3d& pos, std::uint32_t& worldId, std::uint32_t& worldTblidx);
    static bool InView(std::uint32_t handle);
    void MemberAdd(RWS::CMsg& msg);
    void MemberDel(std::uint32_t handle);
    void PartyUpdate(RWS::CMsg& msg);
    void MemberLocation(RWS::CMsg& msg);
    void ChangeCharName(RWS::CMsg& msg);

    static inline SQelPartyObjectLink m_sObjects{};

    std::array<wchar_t, 9> m_awcPartyName{};
    std::uint32_t m_hLeader = 0xFFFFFFFF;
    std::uint8_t m_byMoneyLootingMethod = 0xFF;
    std::uint8_t m_byItemLootingMethod = 0xFF;
    std::int32_t m_iPartyDungeonState = 0;
    std::array<std::uint32_t, kShareTargetSlots> m_ahShareTarget{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                                                 0xFFFFFFFF};
};
