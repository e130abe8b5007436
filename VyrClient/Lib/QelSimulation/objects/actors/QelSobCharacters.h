// The server's other characters as simulation objects: players, NPCs,
// monsters and pets, each with its own class pool and attribute kind flags.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventoryBase.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobFeelingActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelQuestMark.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

class CQelPetSkillContainer;

#include <memory>
#include <string>
#include <vector>

class CQelSobPlayer : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobPlayer)
public:
    CQelSobPlayer();
    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    CQelSobActionLayer* CreateFSM() override;
    // The server's character id (not the serial), from the brief; 0xFFFFFFFF before it.
    virtual std::uint32_t GetCharID() { return m_uiCharId; }
    // The title's name and effect from the title table; 0 and all bits set
    // are no title. A hidden title keeps its name but shows no effect.
    void SetCharTitle(bool hidden, std::uint32_t titleId);
    // The look of another player's equipment (the avatar keeps its inventory instead).
    const CQelInventoryBase* GetInventoryBase() const { return &m_EquipList; }
    CQelInventoryBase* GetInventoryBase() { return &m_EquipList; }

    // Uniform colours, palette indices (255 none): the player's own and the
    // guild's, which wins unless it is 255.
    void SetDogiColorIndex(std::uint8_t index) { m_byDogiColorIndex = index; }
    std::uint8_t GetDogiColorIndex() const { return m_byDogiColorIndex; }
    void SetGuildDogiColorIndex(std::uint8_t index) { m_byGuildDogiColorIndex = index; }
    std::uint8_t GetGuildDogiColorIndex() const { return m_byGuildDogiColorIndex; }

    // The guild shown under the player's name; empty without one.
    void SetGuildName(const wchar_t* name) { m_wstrGuildName = name ? std::wstring(name).substr(0, 16) : L""; }
    const wchar_t* GetGuildName() const { return m_wstrGuildName.c_str(); }

private:
    // The brief's character id, guild name and title, before the base places the player.
    void TakeBrief(RWS::CMsg& msg);

    std::uint32_t m_uiCharId = 0xFFFFFFFF;
    std::wstring m_wstrGuildName;
    CQelInventoryBase m_EquipList;
    std::uint8_t m_byDogiColorIndex = 255;
    std::uint8_t m_byGuildDogiColorIndex = 255;
};

class CQelSobNpc : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobNpc)
public:
    CQelSobNpc();
    int Create() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    // Off hides a shown mark; either way the next check waits its second.
    void ActiveQuestMark(int enable);
    std::uint8_t GetQuestMark() const { return m_QuestMark.GetMark(); }

    // The mark over an NPC for its quest list: 3 a running quest's goal
    // reached, 2 a running quest that advances here, 5 or 1 a quest to start
    // (5 when the avatar is near and the quest names a target), 4 only visits.
    // A trigger object counts every running quest as reached.
    static std::uint8_t QuestMarkOf(const std::vector<sQUEST_INFO>& list, float avatarDistance,
                                    const sQUEST_INFO** chosen, bool runningIsReached = false);

private:
    void UpdateQuestMark(float elapsed);
    void QuestMarkByCondition(std::uint64_t condition);

    CQelQuestMark m_QuestMark{1.0f};
};

// The quest list of a trigger NPC (kind 0) or trigger object (kind 1) by its
// trigger id; the quest agency links it. Null while nothing is linked.
using QuestInfoRule = const std::vector<sQUEST_INFO>& (*)(std::uint8_t kind, std::uint32_t triggerId);
void Logic_LinkQuestInfo(QuestInfoRule rule);
const std::vector<sQUEST_INFO>* Logic_GetQuestInfo(std::uint8_t kind, std::uint32_t triggerId);

class CQelSobMonster : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobMonster)
public:
    CQelSobMonster();
    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;
};

class CQelSobPet : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobPet)
public:
    CQelSobPet();
    ~CQelSobPet() override;
    int Create() override;
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    CQelPetSkillContainer* GetSkillContainer() { return m_pSkillContainer.get(); }

private:
    std::unique_ptr<CQelPetSkillContainer> m_pSkillContainer;
};
