// The player's own character: a player that also owns what only the avatar
// has, takes its values from the world-entry information and keeps its own
// target selection.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/QelTTolvar.h"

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
    std::uint32_t GetCharID() override { return m_uiCharId; }

    int CreateContents();
    void DestroyContents();
    int IsContentsCreated() const { return m_bContentsCreated; }
    CQelAvatarSkillContainer* GetSkillContainer() { return &m_SkillContainer; }
    CQelDojo* GetDojo() { return &m_Dojo; }
    CQelTTolvar* GetTolvar() { return &m_Tolvar; }
    CVyrTSCQAgency* GetQuestAgency() const { return m_pQuestAgency; }

private:
    void SobCreateEventHandler(RWS::CMsg& msg);

    std::uint32_t m_uiCharId = 0xFFFFFFFF;
    std::int32_t m_bContentsCreated = 0;
    CVyrTSCQAgency* m_pQuestAgency = nullptr;
    CVyrTSCTAgency* m_pTriggerAgency = nullptr;
    CVyrTSCObjAgency* m_pObjectAgency = nullptr;
    CQelAvatarSkillContainer m_SkillContainer;
    CQelDojo m_Dojo;
    CQelTTolvar m_Tolvar;
};
