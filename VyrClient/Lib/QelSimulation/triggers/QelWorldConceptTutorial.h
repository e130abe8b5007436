// The tutorial world's concept: it owns the tutorial's timeline and input
// locks and answers the avatar's actions through them. Its client state is
// the server's game state + 1; 1 means the loading screen has ended.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLConditionCheck.h"

#include <cstdint>
#include <memory>

class CVyrTLSystem;

class CQelWorldConceptTutorial : public CQelWorldConceptController
{
public:
    CQelWorldConceptTutorial();
    ~CQelWorldConceptTutorial() override;
    // Lets the world concepts make the tutorial.
    static void LinkMaker();

    void Update(float dt) override;
    bool IsEnableAction(EAvatarAction action) override;
    void BeforeLoadingDirect() override {}
    void AfterLoadingDirect() override {}
    bool IsBeforeLoadingDirect() override { return false; }
    bool IsAfterLoadingDirect() override { return false; }
    void HandleEvents(RWS::CMsg& msg) override;

    bool CanMouseInput(ETL_MOUSE_INPUT_TYPE kind) const;
    bool CanKeybaordInput(ETL_KEYBOARD_INPUT_TYPE kind) const;
    bool CanAttack(ETL_ATTACK_TYPE kind) const;
    bool IsDisableMinimap() const { return m_bDisableMinimap; }
    bool IsStepSkipping() const;
    void NextStep();

    void SetVURState(eTIMEQUEST_GAME_STATE state);
    void SetVURState_from_Cleint(std::uint8_t state);
    std::uint8_t GetClientState() const { return m_byClientState; }
    void LoadScript();

private:
    void AnnounceClientState();

    std::uint8_t m_byClientState = 0;
    std::unique_ptr<CVyrTLSystem> m_pTLSystem;
    std::unique_ptr<CVyrTLConditionCheck> m_pConditionCheck;
    bool m_bDisableMinimap = false;
};
