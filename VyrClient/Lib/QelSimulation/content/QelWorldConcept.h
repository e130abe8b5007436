// The world play concepts (tutorial, time-machine quest, dungeons, duels…):
// the running controllers, oldest first, and the questions the situations
// decide for the whole client.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelAvatarAction.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptControl.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "core/RwsEventHandler.h"

#include <memory>
#include <vector>

class CQelSob;
class CQelSobActor;
class CQelWorldConceptController;
struct RwV3d;

class CQelWorldConcept : public RWS::CEventHandler, public CQelWorldConceptControl
{
public:
    CQelWorldConcept();
    ~CQelWorldConcept() override;

    static CQelWorldConcept* GetInstance() { return m_pInstance; }
    // The tutorial belongs to the client triggers above the concepts, which
    // link its maker (CQelWorldConceptTutorial::LinkMaker); unlinked, none is made.
    using ControllerMaker = std::unique_ptr<CQelWorldConceptController> (*)();
    static void LinkTutorialMaker(ControllerMaker make) { m_pfnMakeTutorial = make; }
    // The script's night entry lives in the Lua host above; the simulation's start links it.
    static void LinkNightEnter(void (*enter)()) { m_pfnNightEnter = enter; }

    bool Create();
    void Destroy();
    void Update(float dt);

    void AddWorldPlayConcept(EWorldPlayConcept id);
    void RemoveWorldPlayConcept(EWorldPlayConcept id);
    void DeleteGradeWorldPlayConcept(unsigned int id);

    CQelWorldConceptController* GetWorldConceptController(EWorldPlayConcept id) const override;
    CQelWorldConceptController* FindGradeExtController(unsigned int id) const;
    bool IsActivePlayConcept(EWorldPlayConcept id) const { return GetWorldConceptController(id) != nullptr; }
    bool IsActivePlayGrade(unsigned int id) const { return FindGradeExtController(id) != nullptr; }
    // True when the grade and the concept share a set bit.
    static bool IsGrade(unsigned int grade, EWorldPlayConcept id) { return (grade & id) != 0; }
    // The grade is the bits above the low 16 that number the concepts in it.
    static bool IsSameGrade(unsigned int a, unsigned int b) { return (a >> 16) == (b >> 16); }

    void EnableAction(bool enable) { m_bActionEnable = enable; }
    bool IsActionEnabled() const { return m_bActionEnable; }
    // False when actions are off or the first running concept refuses.
    bool IsEnableAction(EAvatarAction action, int = 0) const;

    bool HasTutorialWorldConcept() const { return m_bTutorial; }
    void SetHaveTutorialWorldConcept(bool have) { m_bTutorial = have; }

    // The first refusal wins and writes its result code.
    bool CanUseSkill(unsigned int targetSerial, unsigned int& resultCode) const;
    // The running mode of the world alone decides (arena borders).
    bool IsMoveableArea(CQelSobActor* actor, const RwV3d* from, const RwV3d* to) const;
    bool IsVisiblePCInCinematic() const;

    // Monsters always are; pets and players only as a running fight concept decides.
    bool IsEnemyTargetFromAvatarActor(CQelSobActor* actor, unsigned int serial) const;
    bool IsEnemyTargetFromAvatarActor(CQelSobActor* actor, CQelSob* target) const override;
    CQelSobActor* FindNearEnemyFromAvatarActor(CQelSobActor* actor) const;
    // A concept that chooses the avatar's enemies runs: a duel, a free or rank battle, a tournament, a scramble.
    bool IsFightConceptRunning() const;

    void HandleEvents(RWS::CMsg& msg) override;

private:
    static std::unique_ptr<CQelWorldConceptController> MakeController(EWorldPlayConcept id);
    void OnNightEffect(const RWS::CMsg& msg);
    // True when the controller is no longer in the list (deleted now or before).
    bool DeleteIfFinished(const CQelWorldConceptController* controller, bool always);

    static inline CQelWorldConcept* m_pInstance = nullptr;
    static inline ControllerMaker m_pfnMakeTutorial = nullptr;
    static inline void (*m_pfnNightEnter)() = nullptr;
    std::vector<std::unique_ptr<CQelWorldConceptController>> m_controllers;
    bool m_bActionEnable = true;
    bool m_bWishSky = false;
    bool m_bTutorial = false;
};
