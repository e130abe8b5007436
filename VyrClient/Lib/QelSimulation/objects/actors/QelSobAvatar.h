// The player's own character: a player that also owns what only the avatar
// has, takes its values from the world-entry information and keeps its own
// target selection.
#pragma once
#include <memory>
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelAvatarSkillContainer;
class CQelDojo;
class CQelGuild;
class CQelGuildWarehouse;
class CQelInventory;
class CQelMailSystem;
class CQelOtherParam;
class CQelParty;
class CQelPrivateShop;
class CQelQWXJ;
class CQelQuestInventory;
class CQelRankBattle;
class CQelSLBlackList;
class CQelSLFriendList;
class CQelSLQuiboMix;
class CQelSobAvatarPart;
class CQelTTolvar;
class CQelVUR;
class CQelWarehouse;
class CVyrTSCQAgency;
class CVyrTSCTAgency;
class CVyrTSCObjAgency;

class CQelSobAvatar : public CQelSobPlayer
{
    QEL_DECLARE_FREELIST(CQelSobAvatar)
public:
    CQelSobAvatar();
    ~CQelSobAvatar() override;

    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;
    void Destroy() override;
    void ServerChangeOut() override;
    void ServerChangeIn() override;
    void SetPosition(const RwV3d* pos) override;
    void SetDirection(const RwV3d* dir) override;
    void Update(float elapsed) override;
    // The player's input drives the avatar's states.
    CQelSobActionLayer* CreateFSM() override;
    std::uint32_t GetCharID() override { return m_uiCharId; }

    int CreateContents();
    void DestroyContents();
    int IsContentsCreated() const { return m_bContentsCreated; }
    // Links and unlinks the messages the avatar takes for itself.
    void CreateEventA();
    void DestroyEvent();

    CQelInventory* GetInventory() { return m_pInventory.get(); }
    CQelWarehouse* GetWarehouse() { return m_pWarehouse.get(); }
    CQelQuestInventory* GetQuestInventory() { return m_pQuestInventory.get(); }
    CQelAvatarSkillContainer* GetSkillContainer() { return m_pSkillContainer.get(); }
    CQelParty* GetParty() { return m_pParty.get(); }
    CQelGuild* GetGuild() { return m_pGuild.get(); }
    CQelOtherParam* GetOtherParam() { return m_pOtherParam.get(); }
    CQelPrivateShop* GetPrivateShop() { return m_pPrivateShop.get(); }
    CQelVUR* GetVUR() { return m_pVUR.get(); }
    CQelQWXJ* GetQWXJ() { return m_pQWXJ.get(); }
    CQelMailSystem* GetMailSystem() { return m_pMailSystem.get(); }
    CQelRankBattle* GetRankBattle() { return m_pRankBattle; }
    CQelSLFriendList* GetFriendList() { return m_pFriendList.get(); }
    CQelSLBlackList* GetBlackList() { return m_pBlackList.get(); }
    CQelGuildWarehouse* GetGuildWarehouse() { return m_pGuildWarehouse.get(); }
    CQelSLQuiboMix* GetQuiboMix() { return m_pQuiboMix.get(); }
    CQelDojo* GetDojo() { return m_pDojo.get(); }
    CQelTTolvar* GetTolvar() { return m_pTolvar; }
    CVyrTSCQAgency* GetQuestAgency() const { return m_pQuestAgency; }
    CVyrTSCTAgency* GetTriggerAgency() const { return m_pTriggerAgency; }
    CVyrTSCObjAgency* GetObjectAgency() const { return m_pObjectAgency; }
    // The trigger system deletes the three agencies; the avatar forgets them.
    void DeleteTSAgency();
    // The agencies the trigger system made for the avatar.
    void SetTSAgency(CVyrTSCQAgency* quest, CVyrTSCTAgency* trigger, CVyrTSCObjAgency* object)
    {
        m_pQuestAgency = quest;
        m_pTriggerAgency = trigger;
        m_pObjectAgency = object;
    }

private:
    void SobCreateEventHandler(RWS::CMsg& msg);
    // True when one of the avatar's own members took the message.
    bool RouteToContents(RWS::CMsg& msg);
    void RaiseUpdate(std::uint32_t updateType, std::uint32_t value = 0);
    void CreateTSAgency();
    void ReloadTS();

    std::uint32_t m_uiCharId = 0xFFFFFFFF;
    std::int32_t m_bContentsCreated = 0;
    bool m_bEventsLinked = false;
    CVyrTSCQAgency* m_pQuestAgency = nullptr;
    CVyrTSCTAgency* m_pTriggerAgency = nullptr;
    CVyrTSCObjAgency* m_pObjectAgency = nullptr;
    // The records live apart so that the avatar's users include only those they use.
    std::unique_ptr<CQelInventory> m_pInventory;
    std::unique_ptr<CQelWarehouse> m_pWarehouse;
    std::unique_ptr<CQelQuestInventory> m_pQuestInventory;
    std::unique_ptr<CQelAvatarSkillContainer> m_pSkillContainer;
    std::unique_ptr<CQelParty> m_pParty;
    std::unique_ptr<CQelGuild> m_pGuild;
    std::unique_ptr<CQelOtherParam> m_pOtherParam;
    std::unique_ptr<CQelPrivateShop> m_pPrivateShop;
    std::unique_ptr<CQelVUR> m_pVUR;
    std::unique_ptr<CQelQWXJ> m_pQWXJ;
    std::unique_ptr<CQelMailSystem> m_pMailSystem;
    CQelRankBattle* m_pRankBattle = nullptr;
    std::unique_ptr<CQelSobAvatarPart> m_pRankBattlePart;
    std::unique_ptr<CQelSLFriendList> m_pFriendList;
    std::unique_ptr<CQelSLBlackList> m_pBlackList;
    std::unique_ptr<CQelGuildWarehouse> m_pGuildWarehouse;
    CQelTTolvar* m_pTolvar = nullptr;
    std::unique_ptr<CQelSobAvatarPart> m_pTolvarPart;
    std::unique_ptr<CQelSLQuiboMix> m_pQuiboMix;
    std::unique_ptr<CQelDojo> m_pDojo;
};
