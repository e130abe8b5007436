// The player's own character: a player that also owns what only the avatar
// has, takes its values from the world-entry information and keeps its own
// target selection.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/QelGuildWarehouse.h"
#include "VyrClient/Lib/QelSimulation/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelPrivateShop.h"
#include "VyrClient/Lib/QelSimulation/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "VyrClient/Lib/QelSimulation/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/QelTTolvar.h"
#include "VyrClient/Lib/QelSimulation/QelWarehouse.h"

// Gathers the avatar's inventories, skills, social lists and other personal state in one player
// object. The contents are members held by value, so they live as long as the avatar, and the
// getters give pointers into it. CreateContents() and DestroyContents() start and end their use,
// also across a server change, without replacing the object. The three agencies are different:
// they are plain pointers that start null and belong to the trigger system.
class CVyrTSCQAgency;
class CVyrTSCTAgency;
class CVyrTSCObjAgency;

// The overrides extend CQelSobPlayer and call its version as well. Creation runs the player part
// first and the contents second; destruction runs the other way round.
class CQelSobAvatar : public CQelSobPlayer
{
    QEL_DECLARE_FREELIST(CQelSobAvatar)
public:
    CQelSobAvatar();
    ~CQelSobAvatar() override;

    void HandleEvents(RWS::CMsg& msg) override;
    // Returns 0 if the player part, the skill container or the Tolvar cannot be created.
    int Create() override;
    void Destroy() override;
    void ServerChangeOut() override;
    void ServerChangeIn() override;
    // Ignores null and any position with a coordinate that is not a finite float.
    void SetPosition(const RwV3d* pos) override;
    void SetDirection(const RwV3d* dir) override;
    void Update(float elapsed) override;
    // The player's input drives the avatar's states.
    CQelFSMLayer* CreateFSM() override;
    // A plain CQelSobPlayer answers 0xFFFFFFFF here. The avatar gives the same value until
    // CreateContents() has read the id from the world-entry information.
    std::uint32_t GetCharID() override { return m_uiCharId; }

    // Creates the skill container and the Tolvar and reads the character id; the other members are
    // left as they are. Returns 1 on success.
    int CreateContents();
    void DestroyContents();
    // Nonzero from a successful CreateContents() until the next DestroyContents().
    int IsContentsCreated() const { return m_bContentsCreated; }
    // Links and unlinks the messages the avatar takes for itself.
    void CreateEventA();
    void DestroyEvent();

    // This getter and those below return the address of a member, so the result is never null.
    // Callers must not delete it or keep it after the avatar is gone.
    CQelInventory* GetInventory() { return &m_Inventory; }
    CQelWarehouse* GetWarehouse() { return &m_Warehouse; }
    CQelQuestInventory* GetQuestInventory() { return &m_QuestInventory; }
    CQelAvatarSkillContainer* GetSkillContainer() { return &m_SkillContainer; }
    CQelParty* GetParty() { return &m_Party; }
    CQelGuild* GetGuild() { return &m_Guild; }
    CQelOtherParam* GetOtherParam() { return &m_OtherParam; }
    CQelPrivateShop* GetPrivateShop() { return &m_PrivateShop; }
    CQelVUR* GetVUR() { return &m_VUR; }
    CQelQWXJ* GetQWXJ() { return &m_QWXJ; }
    CQelMailSystem* GetMailSystem() { return &m_MailSystem; }
    CQelRankBattle* GetRankBattle() { return &m_RankBattle; }
    CQelSLFriendList* GetFriendList() { return &m_FriendList; }
    CQelSLBlackList* GetBlackList() { return &m_BlackList; }
    CQelGuildWarehouse* GetGuildWarehouse() { return &m_GuildWarehouse; }
    CQelSLQuiboMix* GetQuiboMix() { return &m_QuiboMix; }
    CQelDojo* GetDojo() { return &m_Dojo; }
    CQelTTolvar* GetTolvar() { return &m_Tolvar; }
    // Unlike the contents above, an agency can be null, so callers must check the result.
    CVyrTSCQAgency* GetQuestAgency() const { return m_pQuestAgency; }
    CVyrTSCTAgency* GetTriggerAgency() const { return m_pTriggerAgency; }
    CVyrTSCObjAgency* GetObjectAgency() const { return m_pObjectAgency; }
    // The trigger system deletes the three agencies; the avatar forgets them.
    void DeleteTSAgency();

private:
    // Answers the creation message in place of the player's handler: HandleEvents() returns after
    // this call and does not pass the message to the base.
    void SobCreateEventHandler(RWS::CMsg& msg);
    // True when one of the avatar's own members took the message.
    bool RouteToContents(RWS::CMsg& msg);
    void RaiseUpdate(std::uint32_t updateType, std::uint32_t value = 0);
    void CreateTSAgency();
    void ReloadTS();
    void UpdateTSAgency();
    void HandleAgencyEvents(RWS::CMsg& msg);

    std::uint32_t m_uiCharId = 0xFFFFFFFF;
    // Set as the last step of CreateContents(), so a failed creation leaves it unset.
    std::int32_t m_bContentsCreated = 0;
    bool m_bEventsLinked = false;
    CVyrTSCQAgency* m_pQuestAgency = nullptr;
    CVyrTSCTAgency* m_pTriggerAgency = nullptr;
    CVyrTSCObjAgency* m_pObjectAgency = nullptr;
    // Members are constructed in this order and destroyed in reverse, after the avatar's
    // destructor body has run. Moving one changes both orders.
    CQelInventory m_Inventory;
    CQelWarehouse m_Warehouse;
    CQelQuestInventory m_QuestInventory;
    CQelAvatarSkillContainer m_SkillContainer;
    CQelParty m_Party;
    CQelGuild m_Guild;
    CQelOtherParam m_OtherParam;
    CQelPrivateShop m_PrivateShop;
    CQelVUR m_VUR;
    CQelQWXJ m_QWXJ;
    CQelMailSystem m_MailSystem;
    CQelRankBattle m_RankBattle;
    CQelSLFriendList m_FriendList;
    CQelSLBlackList m_BlackList;
    CQelGuildWarehouse m_GuildWarehouse;
    CQelTTolvar m_Tolvar;
    CQelSLQuiboMix m_QuiboMix;
    // The one content member that the avatar's Update() advances itself.
    CQelDojo m_Dojo;
};
