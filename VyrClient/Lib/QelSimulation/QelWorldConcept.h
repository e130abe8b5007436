// The world play concepts (tutorial, time-machine quest, dungeons, duels…):
// the running controllers, oldest first, and the questions the situations
// decide for the whole client.
#pragma once
#include "core/RwsEventHandler.h"

#include <memory>
#include <vector>

// A concept's grade is its id without the low four bits.
enum EWorldPlayConcept : unsigned int {
    WORLD_CONCEPT_FIRST_GRADE = 0x10000,
    WORLD_PLAY_TUTORIAL = 0x10001,
    WORLD_PLAY_TIME_MACHINE = 0x10002,
    WORLD_PLAY_RANK_BATTLE = 0x10003,
    WORLD_PLAY_TOLVAR = 0x10004,
    WORLD_PLAY_PARTY_DUNGEON = 0x10005,
    WORLD_PLAY_ZQH = 0x10006,
    WORLD_PLAY_DOJO_SCRAMBLE = 0x10007,
    WORLD_PLAY_QWXJ = 0x10009,
    WORLD_PLAY_JXQ = 0x10010,
    WORLD_CONCEPT_SECOND_GRADE = 0x20000,
    WORLD_PLAY_FREEBATTLE = 0x20000,
    WORLD_PLAY_NPC_COMMU = 0x20001,
    WORLD_PLAY_TRADE = 0x20002,
    WORLD_PLAY_ZRX = 0x20003,
    WORLD_PLAY_PRIVATESHOP = 0x20004,
    WORLD_PLAY_PRIVATESHOP_VISITOR = 0x20005,
    WORLD_PLAY_REMOTE_BEHAVIOR = 0x20006,
    WORLD_PLAY_MASCOTEX_SKILL = 0x20007,
    WORLD_CONCEPT_THIRD_GRADE = 0x40000,
    WORLD_PLAY_DIRECT = 0x40006,
    WORLD_CONCEPT_FOURTH_GRADE = 0x80000,
    WORLD_PLAY_WISHGEM_SCRAMBLE = 0x80001,
    WORLD_CONCEPT_FIFTH_GRADE = 0x100000,
    WORLD_PLAY_FREEPVP_ZONE = 0x100001,
};

// What the avatar is about to do, asked of every running concept.
enum EAvatarAction : unsigned int {
    E_ACTION_MOVE = 0,
    E_ACTION_PICK_WORLD = 1,
    E_ACTION_PICK_OBJECT = 2,
    E_ACTION_TARGETTING = 3,
    E_ACTION_ATTACK = 4,
    E_ACTION_CHANGE_HEADING = 5,
    E_ACTION_CAMERA_CONTROL = 6,
    E_ACTION_CHARGING = 7,
    E_ACTION_LOOTING = 8,
    E_ACTION_CAN_COMMUNICATION = 9,
};

class CQelSob;
class CQelSobActor;
class CQelWorldConceptController;
struct RwV3d;

class CQelWorldConcept : public RWS::CEventHandler
{
public:
    CQelWorldConcept();
    ~CQelWorldConcept() override;

    static CQelWorldConcept* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy();
    void Update(float dt);

    void AddWorldPlayConcept(EWorldPlayConcept id);
    void RemoveWorldPlayConcept(EWorldPlayConcept id);
    void DeleteGradeWorldPlayConcept(unsigned int id);

    CQelWorldConceptController* GetWorldConceptController(EWorldPlayConcept id) const;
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
    bool IsEnemyTargetFromAvatarActor(CQelSobActor* actor, CQelSob* target) const;
    CQelSobActor* FindNearEnemyFromAvatarActor(CQelSobActor* actor) const;

    void HandleEvents(RWS::CMsg& msg) override;

private:
    static std::unique_ptr<CQelWorldConceptController> MakeController(EWorldPlayConcept id);
    void OnNightEffect(const RWS::CMsg& msg);
    // True when the controller is no longer in the list (deleted now or before).
    bool DeleteIfFinished(const CQelWorldConceptController* controller, bool always);

    static inline CQelWorldConcept* m_pInstance = nullptr;
    std::vector<std::unique_ptr<CQelWorldConceptController>> m_controllers;
    bool m_bActionEnable = true;
    bool m_bWishSky = false;
    bool m_bTutorial = false;
};
