// The reward container of a quest: the rewards all given and those the
// player picks one of, money and experience, a time limit, and the links to
// go on or to cancel. The rewards are written into the script or taken, once
// and for one class, from the quest reward tables.
#pragma once

#include <array>
#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"

class CTableContainer;

struct sREWARD_INFO {
    std::int32_t eRewardType = -1; // -1 is an empty slot
    std::uint32_t uiIdx = 0xFFFFFFFF;
    std::uint32_t uiValue = 0xFFFFFFFF;
};

class CVyrTSContReward : public CQelTSCont
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000004;
    static constexpr int REWARD_SLOTS = 4;
    // Reward kinds the table form treats itself.
    static constexpr std::int32_t REWARD_TYPE_ITEM = 0;
    static constexpr std::int32_t REWARD_TYPE_SKILL = 3;
    static constexpr std::int32_t REWARD_TYPE_SELECT = 11;
    using REWARDS = std::array<sREWARD_INFO, REWARD_SLOTS>;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint8_t GetNextLinkID() const { return m_byNextLink; }
    std::uint8_t GetCancelLinkID() const { return m_byCancelLink; }
    std::int32_t GetRewardType() const { return m_nRewardType; }
    std::int32_t GetLimitTime() const { return m_nLimitTime; }
    std::int32_t GetDesc() const { return m_nDesc; }
    bool IsUseTable() const { return m_bUseTable; }
    std::uint32_t GetRewardTable() const { return m_uiRewardTable; }
    std::int32_t GetRewardMoney() const { return m_nMoney; }
    std::int32_t GetRewardExp() const { return m_nExp; }
    const REWARDS& GetDefRewardInfo() const { return m_aDefReward; }
    const REWARDS& GetSelRewardInfo() const { return m_aSelReward; }

    // Fills the rewards from the tables for the player's class, the first
    // time only; the script form is final already.
    void GetContRewardFinal(const CTableContainer* tables, std::uint8_t playerClass);
    void LoadTable(const CTableContainer* tables);
    void LoadRwdSelTable(bool defaultSide, int firstSlot, std::uint32_t rowIdx, const CTableContainer* tables,
                         std::uint8_t playerClass);

private:
    // The id of the trigger above the container's group; 0 without one.
    unsigned int OwnerTriggerId() const;

    std::uint8_t m_byNextLink = 255;
    std::uint8_t m_byCancelLink = 255;
    std::int32_t m_nRewardType = 0;
    std::int32_t m_nLimitTime = -1;
    std::int32_t m_nDesc = -1;
    bool m_bUseTable = false;
    bool m_bTableResolved = false;
    std::uint32_t m_uiRewardTable = 0xFFFFFFFF;
    REWARDS m_aDefReward;
    REWARDS m_aSelReward;
    std::int32_t m_nMoney = -1;
    std::int32_t m_nExp = -1;
};
