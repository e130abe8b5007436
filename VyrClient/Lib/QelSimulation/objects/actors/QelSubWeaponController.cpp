// The floating sub-weapon: turned with the character, at its root bone
// raised by the item's attach offset.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSubWeaponController.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLItem.h"
#include "shared/maths/QelMath.h"

// Keeps an item floating at its character's root bone. The constructor starts the item's idle
// animation, enters the idle state and hands the item to the character; UpdateIdle then rebuilds
// its matrix from the owner's direction, the attach offset and the bone position. Activate and
// Deactivate only switch animation and state, so the caller must consult GetState to decide when
// to run UpdateIdle.
CQelSubWeaponController::CQelSubWeaponController(CQelSob* owner, CQelPLCharacter* character, CQelPLItem* item,
                                                 int visible)
    : m_pSobObj(owner), m_pCharacter(character), m_pItem(item), m_bVisible(visible)
{
    if (m_pItem) {
        m_pItem->SetVisible(visible);
        m_pItem->SetAnimation(1, 0.0f, 1);
    }
    FindRootBone();
    m_byState = STATE_IDLE;
    if (m_pCharacter && m_pItem)
        m_pCharacter->SetChangeEquipItem(m_pItem, 0, 0xFFFFFFFF);
}

void CQelSubWeaponController::FindRootBone()
{
    m_pRootMatrix = m_pCharacter ? m_pCharacter->GetBoneMatrix("Bip01") : nullptr;
}

void CQelSubWeaponController::UpdateIdle(float)
{
    // A bone that was not found earlier is looked up again on each call until the character has
    // it.
    if (!m_pRootMatrix)
        FindRootBone();
    if (!m_pRootMatrix || !m_pItem || !m_pSobObj)
        return;
    const RwV3d offset = m_pItem->GetAttachOffset();
    const RwV3d dir = m_pSobObj->GetDirection();
    const RwV3d zero{0.0f, 0.0f, 0.0f};
    // With a zero position the matrix holds only the owner's turn, which is then applied to the
    // offset: an offset of (0, 0, 2) becomes twice the at vector.
    CQelMath::MathRwMatrixAssign(&m_matPlace, &zero, &dir, nullptr);
    const RwV3d turned{m_matPlace.right.x * offset.x + m_matPlace.up.x * offset.y + m_matPlace.at.x * offset.z,
                       m_matPlace.right.y * offset.x + m_matPlace.up.y * offset.y + m_matPlace.at.y * offset.z,
                       m_matPlace.right.z * offset.x + m_matPlace.up.z * offset.y + m_matPlace.at.z * offset.z};
    // Only the bone's position is used, so the bone's own rotation does not tilt the item.
    m_matPlace.pos =
        RwV3d{m_pRootMatrix->pos.x + turned.x, m_pRootMatrix->pos.y + turned.y, m_pRootMatrix->pos.z + turned.z};
    m_pItem->SetMatrix(m_matPlace);
    m_bPlaced = 1;
}

void CQelSubWeaponController::Activate()
{
    if (m_pItem)
        m_pItem->SetAnimation(2, 0.0f, 1);
    m_byState = STATE_ACTIVE;
}

void CQelSubWeaponController::Deactivate()
{
    FindRootBone();
    if (m_pItem)
        m_pItem->SetAnimation(1, 0.0f, 1);
    m_byState = STATE_IDLE;
}
