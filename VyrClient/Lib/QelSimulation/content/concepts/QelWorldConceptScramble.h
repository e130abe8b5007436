// The dojo scramble: the guild war for a dojo. Players of another guild are
// the enemies; until the scramble's fight begins only looking around is free.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include <cstdint>

class CQelSob;
class CQelSobPlayer;

class CQelWorldConceptScramble : public CQelWorldConceptController
{
public:
    void ChangeState(int state) override;
    bool IsEnableAction(EAvatarAction action) override;

    bool IsAttackableEnemy(std::uint32_t serial);
    static bool IsEnemy(const wchar_t* guildA, const wchar_t* guildB);
    CQelSobActor* GetNearAttackableEnemy(CQelSobActor* actor);

private:
    // A pet stands for its owner; null when the owner is gone.
    static CQelSob* StandIn(CQelSob* sob);
};
