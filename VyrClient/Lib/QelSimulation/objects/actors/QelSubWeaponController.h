// A sub-weapon that floats beside its character instead of being held: placed
// at the root bone every frame while idle, left to its own animation while active.
#pragma once
#include "engine/types/RwMatrix.h"

#include <cstdint>

class CQelPLCharacter;
class CQelPLItem;
class CQelSob;

class CQelSubWeaponController
{
public:
    enum : std::uint8_t {
        STATE_NONE = 0,
        STATE_IDLE = 1,
        STATE_ACTIVE = 3,
    };

    CQelSubWeaponController(CQelSob* owner, CQelPLCharacter* character, CQelPLItem* item, int visible);

    void UpdateIdle(float elapsed);
    void Activate();
    void Deactivate();
    std::uint8_t GetState() const { return m_byState; }
    int IsPlaced() const { return m_bPlaced; }
    CQelPLItem* GetItem() const { return m_pItem; }

private:
    void FindRootBone();

    CQelSob* m_pSobObj;
    CQelPLCharacter* m_pCharacter;
    CQelPLItem* m_pItem;
    RwMatrix* m_pRootMatrix = nullptr;
    RwMatrix m_matPlace{};
    int m_bPlaced = 0;
    int m_bVisible;
    std::uint8_t m_byState = STATE_NONE;
};
