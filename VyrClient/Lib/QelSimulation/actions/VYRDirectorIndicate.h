// Shows the player where to go: an arrow at the character pointing at a
// point on the ground and a mark standing on that point. The direction
// notice switches it on and off, a world change or the end of a
// time-machine stage switches it off, and coming within 5 units of the
// point switches it off with a check-point sound.
#pragma once
#include "core/RwsMsg.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelPLCharacter;
class CQelPLEntity;

class CVYRDirectorIndicate
{
public:
    explicit CVYRDirectorIndicate(CQelPLCharacter* character);
    ~CVYRDirectorIndicate();
    CVYRDirectorIndicate(const CVYRDirectorIndicate&) = delete;
    CVYRDirectorIndicate& operator=(const CVYRDirectorIndicate&) = delete;

    int Create();
    // 1 when the arrow was turned and the arrival tested.
    int Update(float elapsed);
    void HandleEvents(RWS::CMsg& msg);

    // The decoration replaces it when the character's model changes.
    void SetCharacter(CQelPLCharacter* character) { m_pCharacter = character; }
    CQelPLCharacter* GetCharacter() const { return m_pCharacter; }
    CQelPLEntity* GetArrow() const { return m_pArrow; }
    CQelPLEntity* GetTargetMark() const { return m_pTargetMark; }
    const RwV3d& GetTargetPoint() const { return m_vTargetPoint; }
    int IsOn() const { return m_bOn; }

private:
    void Show(const RwV3d& point);
    void Hide();
    void UpdateDirection();
    void CalcDistance();

    CQelPLCharacter* m_pCharacter = nullptr;
    CQelPLEntity* m_pArrow = nullptr;
    CQelPLEntity* m_pTargetMark = nullptr;
    RwV3d m_vTargetPoint{};
    std::int32_t m_bOn = 0;
    // Set while the indicator itself announces a replaced point as off, so
    // that the notice coming back does not take down what it goes on showing.
    bool m_bAnnouncing = false;
};
