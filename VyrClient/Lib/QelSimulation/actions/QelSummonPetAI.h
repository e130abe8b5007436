// The mind of the avatar's summoned pet: every few tenths of a second it
// rests by its owner, wanders, catches up, is put back beside a far owner,
// or fights and picks its skills. It moves the pet by raising the move
// messages the pet's states carry out, and tells the server as the avatar's
// walk does.
#pragma once
#include "engine/types/RwV3d.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

class CQelFSMPlayerController;
class CQelSobActor;

class CQelSummonPetAI
{
public:
    enum EState : std::uint32_t { IDLE, WANDER, OBSERVATION, PATH_MOVE, FOLLOW_OWNER, BATTLE, BATTLE_WANDER };
    static constexpr int kSkillSlots = 7;
    // Farther than this from its owner the pet is put back beside it.
    static constexpr float kJumpDistance = 55.0f;
    // A fight ends when the owner is this far (radii left out).
    static constexpr float kBattleLeash = 49.5f;
    static constexpr float kWanderPeriod = 20.0f;

    void Create(CQelFSMPlayerController* controller) { m_pController = controller; }
    void Update(float elapsed);
    void ChangeState(std::uint32_t state, bool force);
    void UserCommandAttack(std::uint32_t target);
    void ResetSkillTimer(int slot);

    std::uint32_t GetState() const { return m_uiState; }
    std::uint32_t GetTarget() const { return m_hTarget; }

private:
    CQelSobActor* Pet() const;
    CQelSobActor* Owner() const;
    void EnterState(std::uint32_t state);
    void UpdateIdle();
    void UpdateObservation();
    void UpdateBattle();
    bool IsRoundInOwner() const;
    bool IsKeepBattle();
    bool BattleWander();
    void JumpPosition();
    void Wander();
    void MoveTo(const RwV3d& destination);
    RwV3d GetPathFinding();
    std::uint32_t SearchFightingTarget() const;
    void SkillAction();
    bool IsThinkingUseSkill(int slot);
    float Random(float low, float high);
    bool RandomBit();

    std::uint32_t m_uiState = IDLE;
    CQelFSMPlayerController* m_pController = nullptr;
    float m_fWanderTime = 0.0f;
    float m_fStateTime = 0.0f;
    float m_fSpareTime = 0.0f;
    std::array<float, kSkillSlots> m_afSkillTime{};
    std::uint32_t m_bCommandBattle = 0;
    std::uint32_t m_hTarget = 0xFFFFFFFF;
    std::vector<int> m_vecCandidate;
    std::minstd_rand m_Random;
};
