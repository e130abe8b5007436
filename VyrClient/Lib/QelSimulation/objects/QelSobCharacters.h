// The server's other characters as simulation objects: players, NPCs,
// monsters and pets, each with its own class pool and attribute kind flags.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelInventoryBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobFeelingActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelPetSkillContainer;

#include <memory>
#include <string>

class CQelSobPlayer : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobPlayer)
public:
    CQelSobPlayer();
    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    CQelSobActionLayer* CreateFSM() override;
    virtual std::uint32_t GetCharID() { return 0xFFFFFFFF; }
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
};

class CQelSobMonster : public CQelSobFeelingActor
{
    QEL_DECLARE_FREELIST(CQelSobMonster)
public:
    CQelSobMonster();
    int Create() override;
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
