// The avatar's party: its members, loot rules and shared targets; it follows the avatar's contents and is advanced
// every frame. The avatar creates it with its contents and destroys it with them.
#pragma once
#include "core/RwsEventHandler.h"

#include <array>
#include <map>
#include <memory>
#include <cstdint>
#include <set>
#include <string>

class CQelFakeBuffContainer;

class CQelParty : public RWS::CEventHandler
{
public:
    static constexpr int kShareTargetSlots = 5;

    CQelParty();
    ~CQelParty() override;

    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();
    void Update(float elapsed);

    // An empty name means the avatar is in no party.
    void SetPartyName(const wchar_t* name);
    const wchar_t* GetPartyName() const { return m_wstrPartyName.c_str(); }
    bool IsHaveGroup() const { return !m_wstrPartyName.empty(); }
    std::uint32_t GetLeaderHandle() const { return m_hLeader; }
    // The party's creation and leader changes name the leader.
    void SetLeaderHandle(std::uint32_t handle) { m_hLeader = handle; }

    // A member other than the avatar gets a container for its buffs.
    void AddMember(std::uint32_t handle, bool avatar = false);
    void ClearMember();
    // The member's buffs, or null for the avatar and for strangers.
    const CQelFakeBuffContainer* GetFakeBuffContainer(std::uint32_t handle) const;
    bool IsMember(std::uint32_t handle) const { return m_setMembers.count(handle) != 0; }

    // Slots outside 0-4 hold nothing and take nothing.
    std::uint32_t GetShareTargetSerial(int slot) const;
    void SetShareTargetSerial(int slot, std::uint32_t handle);
    // The server's five shared targets: targets that left lose their mark,
    // the new ones are marked in their slots.
    void PartyShareTargetNfyHandler(RWS::CMsg& msg);

private:
    std::wstring m_wstrPartyName;
    std::uint32_t m_hLeader = 0xFFFFFFFF;
    std::set<std::uint32_t> m_setMembers;
    std::map<std::uint32_t, std::unique_ptr<CQelFakeBuffContainer>> m_mapFakeBuff;
    std::array<std::uint32_t, kShareTargetSlots> m_ahShareTarget{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                                                 0xFFFFFFFF};
};
