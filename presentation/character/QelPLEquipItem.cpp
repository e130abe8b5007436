// The character's equipment: defaults, worn items, costumes and the face.
#include "presentation/character/QelPLEquipItem.h"

#include <cstdlib>
#include <algorithm>

#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace {

// Keeps two collections of items for one character: a map that holds the default piece of each
// slot, and a list of what is worn now, defaults included. Adding an item pushes the slot's
// present piece off the list, and removing it brings the default back from the map. Items attach
// themselves to the owner, at once if it is loaded and otherwise from Update, which tries again on
// each call until both sides have their models. Only the defaults are deleted here; other worn
// items are merely dropped from the list. The owner should be set before items are added, since
// each one is handed the owner at that moment.
constexpr const char* kItemTextureFolder = "Texture\\Item\\;";

// Costume flag bits and the slots they free, in the order they are handled.
struct SCostumeBit {
    unsigned int uiFlag;
    EItemEquipSlotType eSlot;
};
// Flags combine: 0x03 stands for jacket and pants. Bit 0x10 has no row, so it frees nothing.
// AddCItem and RemoveCItem both walk this table, which keeps the slots freed and the slots
// refilled the same.
constexpr SCostumeBit kCostumeBits[] = {
    {0x01, ITEM_EQUIP_SLOT_JACKET},   {0x02, ITEM_EQUIP_SLOT_PANTS}, {0x04, ITEM_EQUIP_SLOT_BOOTS},
    {0x08, ITEM_EQUIP_SLOT_TWO_HAND}, {0x20, ITEM_EQUIP_SLOT_HEAD},  {0x40, ITEM_EQUIP_SLOT_FACE},
};

// Resource type 0 marks a piece whose atomics go into the wearer's own clump. CQelPLItem also
// answers 0 for an item without a property, so such an item counts as skinned.
bool IsSkinned(CQelPLItem* pItem)
{
    return pItem->GetResType() == 0;
}

void DeleteThroughScene(CQelPLItem* pItem)
{
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        pScene->DeleteEntity(pItem);
}

// Takes the pointer by reference and clears it, so a second release of the same member does
// nothing.
void ReleaseTexture(RwTexture*& pTexture)
{
    if (pTexture != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(pTexture);
    pTexture = nullptr;
}

} // namespace

EClassGenderType CQelPLEquipItem::ClassGenderType() const
{
    return CQelDefaultItemTable::GetClassGenderType(m_uiRace, m_uiGender, m_bAdult);
}

int CQelPLEquipItem::Create(unsigned int uiClass, unsigned int uiRace, unsigned int uiGender, unsigned int uiHeadType,
                            unsigned int uiFaceType, unsigned int uiSkinColor, unsigned int uiHeadColor, int bAdult)
{
    m_uiClass = uiClass;
    m_uiRace = uiRace;
    m_uiGender = uiGender;
    m_uiHeadType = uiHeadType;
    m_uiFaceType = uiFaceType;
    m_uiSkinColor = uiSkinColor;
    m_uiHeadColor = uiHeadColor;
    m_bAdult = bAdult;
    // Reads race, gender and adult from the members, so it has to come after they are stored.
    const EClassGenderType type = ClassGenderType();
    bool made = SetChangeDefHeadItem(type, uiHeadType) && SetChangeDefFaceItem(type, uiFaceType);
    // Covers slots 3 to 6 and stops at the first piece that fails; the pieces already made stay in
    // the map until Destroy or a replacement.
    for (unsigned int slot = ITEM_EQUIP_SLOT_JACKET; made && slot <= ITEM_EQUIP_SLOT_TWO_HAND; ++slot)
        made = SetChangeDefBodyItem(type, slot) != 0;
    if (made)
        return 1;
    RWS_ASSERT(false, "Character Default Item Create Fail");
    return 0;
}

void CQelPLEquipItem::Destroy()
{
    for (auto& [slot, pItem] : m_mapDefItem)
        if (pItem != nullptr)
            DeleteThroughScene(pItem);
    // The list may still name the defaults just deleted, so both collections are emptied together.
    m_mapDefItem.clear();
    m_listItem.clear();
    ReleaseTexture(m_pFaceBaseTexture);
    ReleaseTexture(m_pFaceMultiTexture[0]);
    ReleaseTexture(m_pFaceMultiTexture[1]);
}

// Only a failed entity creation returns 0. An empty key name means there is no piece to make for
// this slot and counts as success, which lets Create go on; a null name is reported but also
// returns 1. The slot keeps its former default in both cases.
int CQelPLEquipItem::MakeDefItem(const char* pKeyName, unsigned int uiSlot, const char* pFailure)
{
    if (pKeyName == nullptr) {
        RWS_ASSERT(false, "strKeyName != __null Failed");
        return 1;
    }
    if (pKeyName[0] == '\0')
        return 1;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    SPLItemCreateParam param;
    auto* pItem =
        pScene != nullptr ? static_cast<CQelPLItem*>(pScene->CreateEntity(PLENTITY_ITEM, pKeyName, &param)) : nullptr;
    if (pItem == nullptr) {
        RWS_ASSERT(false, pFailure << (uiSlot == ITEM_EQUIP_SLOT_HEAD ? pKeyName : ""));
        return 0;
    }
    SetDefItem(pItem, uiSlot);
    return 1;
}

int CQelPLEquipItem::SetChangeDefHeadItem(EClassGenderType eType, unsigned int uiHeadType, unsigned int)
{
    return MakeDefItem(CQelDefaultItemTable::GetInstance()->GetHeadKeyName(eType, uiHeadType), ITEM_EQUIP_SLOT_HEAD,
                       "not find ");
}

int CQelPLEquipItem::SetChangeDefFaceItem(EClassGenderType eType, unsigned int, unsigned int)
{
    // Face model 1 whatever the face type: the type chooses only the textures.
    return MakeDefItem(CQelDefaultItemTable::GetInstance()->GetFaceKeyName(eType, 1), ITEM_EQUIP_SLOT_FACE,
                       "pItem != __null Failed");
}

int CQelPLEquipItem::SetChangeDefBodyItem(EClassGenderType eType, unsigned int uiSlot, unsigned int)
{
    return MakeDefItem(CQelDefaultItemTable::GetInstance()->GetBodyKeyName(eType, 1, uiSlot), uiSlot,
                       "pItem != __null Failed");
}

// Null entries are passed over, and an empty map answers 1.
int CQelPLEquipItem::IsDefItemLoadComplete() const
{
    for (const auto& [slot, item] : m_mapDefItem)
        if (item != nullptr && !item->IsSchedulingLoadingComplete())
            return 0;
    return 1;
}

CQelPLItem* CQelPLEquipItem::GetDefItem(unsigned int uiSlot) const
{
    const auto it = m_mapDefItem.find(uiSlot);
    return it == m_mapDefItem.end() ? nullptr : it->second;
}

void CQelPLEquipItem::SetDefItem(CQelPLItem* pItem, unsigned int uiSlot)
{
    // A reference into the map: a slot seen for the first time starts as null here, and the
    // assignment below writes straight into the entry.
    CQelPLItem*& pSlot = m_mapDefItem[uiSlot];
    if (pSlot != nullptr) {
        // Departure [replaced-default-leaves-worn-list]: the default that gives way is taken out of the worn list
        // before it is deleted, so no later walk of the list reads the deleted item.
        pSlot->SetRemoveEquip();
        m_listItem.remove(pSlot);
        DeleteThroughScene(pSlot);
    }
    pSlot = pItem;
    AddItem(pItem, 1);
}

// Takes at most one item off the list, detaching it from the owner before its entry goes. The
// match is a plain function pointer, which cannot capture anything, so the slot travels as an
// argument.
void CQelPLEquipItem::RemoveFirst(bool (*pMatch)(CQelPLItem*, int), int iSlot)
{
    for (auto it = m_listItem.begin(); it != m_listItem.end(); ++it)
        if (*it != nullptr && pMatch(*it, iSlot)) {
            (*it)->SetRemoveEquip();
            m_listItem.erase(it);
            return;
        }
}

void CQelPLEquipItem::AddItem(CQelPLItem* pItem, int bAttach)
{
    if (pItem == nullptr) {
        RWS_ASSERT(false, "pItem != __null Failed");
        return;
    }
    // A skinned piece of the same slot gives way; bone-attached items never do here.
    RemoveFirst([](CQelPLItem* p, int slot) { return IsSkinned(p) && p->GetSlotType() == slot; }, pItem->GetSlotType());
    // Runs after the old piece has left, so two skinned pieces of one slot never share the owner's
    // clump through this path.
    pItem->SetChangeEquip(m_pOwner, bAttach);
    m_listItem.push_back(pItem);
}

// Unlike AddItem, this clears the flagged slots whatever the resource type, so bone-attached items
// leave too. Flags 0x21 take off the first jacket item and the first head item. The costume's own
// slot is cleared only if its bit is set.
void CQelPLEquipItem::AddCItem(CQelPLItem* pItem, int bAttach, unsigned int uiCostumeFlags)
{
    if (pItem == nullptr) {
        RWS_ASSERT(false, "_pItem != __null Failed");
        return;
    }
    for (const SCostumeBit& bit : kCostumeBits)
        if (uiCostumeFlags & bit.uiFlag)
            RemoveFirst([](CQelPLItem* p, int slot) { return p->GetSlotType() == slot; }, static_cast<int>(bit.eSlot));
    pItem->SetChangeEquip(m_pOwner, bAttach);
    m_listItem.push_back(pItem);
}

// An item that is not on the list is not detached, but the default of its slot still comes back if
// the item is skinned. Passing the worn default itself takes it off and puts it on again.
// Bone-attached items leave their slot empty.
void CQelPLEquipItem::RemoveItem(CQelPLItem* pItem)
{
    if (pItem == nullptr)
        return;
    const auto it = std::find(m_listItem.begin(), m_listItem.end(), pItem);
    if (it != m_listItem.end()) {
        pItem->SetRemoveEquip();
        m_listItem.erase(it);
    }
    if (!IsSkinned(pItem))
        return;
    // Worn already, the default displaces itself: it is never in the list twice.
    CQelPLItem* pDefault = GetDefItem(static_cast<unsigned int>(pItem->GetSlotType()));
    if (pDefault == nullptr)
        return;
    AddItem(pDefault, 1);
    // The default may have missed visibility changes while it was off the list, because
    // SetDefItemVisible reaches only worn items.
    pDefault->SetVisible(m_pOwner != nullptr ? m_pOwner->IsVisible(0) : 1);
}

void CQelPLEquipItem::RemoveCItem(CQelPLItem* pItem, unsigned int uiCostumeFlags)
{
    if (pItem == nullptr) {
        RWS_ASSERT(false, "_pItem != __null Failed");
        return;
    }
    RemoveItem(pItem);
    // The costume has gone by now; each flagged slot gets its default back, and a skinned item
    // still worn there gives way to it. Slots without a default are skipped.
    for (const SCostumeBit& bit : kCostumeBits)
        if (uiCostumeFlags & bit.uiFlag)
            AddItem(bit.eSlot);
}

void CQelPLEquipItem::AddItem(EItemEquipSlotType eSlot)
{
    if (CQelPLItem* pDefault = GetDefItem(eSlot))
        AddItem(pDefault, 1);
}

// The blink runs first and does not wait for the owner; applying items does. Calling this every
// frame is cheap for items already applied, because SetApplyEquipData returns early for them, and
// it is what finishes equipping items whose model arrived late.
int CQelPLEquipItem::Update(float fElapsed)
{
    CQelPLItem* pFace = GetDefItem(ITEM_EQUIP_SLOT_FACE);
    if (pFace != nullptr && m_bFaceChangeEnable) {
        m_fElapsed += fElapsed;
        bool changed = false;
        // State 0 lasts until m_fNextChangeTime and state 1 until the much shorter m_fClosedTime.
        // The timer restarts at each change, so both limits count from the last switch.
        if (m_fElapsed >= m_fNextChangeTime && m_iFaceState == 0) {
            m_iFaceState = 1;
            changed = true;
        } else if (m_fElapsed >= m_fClosedTime && m_iFaceState == 1) {
            m_iFaceState = 0;
            changed = true;
        }
        if (changed) {
            // Without a texture for the new state the face keeps the one it has, but the state and
            // the timer still move on.
            if (m_pFaceMultiTexture[m_iFaceState] != nullptr)
                pFace->SetMultiTexture(m_pFaceMultiTexture[m_iFaceState]);
            m_fElapsed = 0.0f;
            const float r = static_cast<float>(std::rand()) / 2147483648.0f;
            // With the base of 2, a value r of 0.5 gives 2 + (3 + 2) = 7; the smallest result is
            // 4.
            m_fNextChangeTime = m_fBaseInterval + (r * 6.0f + 2.0f);
        }
    }
    if (m_pOwner == nullptr || !m_pOwner->IsSchedulingLoadingComplete())
        return 1;
    for (CQelPLItem* pItem : m_listItem) {
        if (pItem == nullptr) {
            RWS_ASSERT(false, "CQelPLEquipItem::Update -- CQelPLItem pointer is NULL");
            continue;
        }
        if (!pItem->IsSchedulingLoadingComplete())
            continue;
        pItem->SetApplyEquipData();
        if (pItem->GetSlotType() == ITEM_EQUIP_SLOT_FACE)
            SetApplyFaceData(pItem);
        if (pItem->GetSlotType() == ITEM_EQUIP_SLOT_HEAD && !m_bHeadColorApplied) {
            if (const SDefaultItemColor* pColour =
                    CQelDefaultItemTable::GetInstance()->GetHeadColor(ClassGenderType(), m_uiHeadColor))
                m_pOwner->SetHeadColor(pColour->red, pColour->green, pColour->blue);
            // Set even when the table has no colour for this head, so the lookup happens once
            // only.
            m_bHeadColorApplied = 1;
        }
    }
    return 1;
}

// Update calls this each time for a loaded face item, and the flag makes the work happen once. A
// missing base name returns before the flag is set, so the next Update tries again. m_pOwner must
// be set while the face is still to be applied; Update checks that before it calls.
void CQelPLEquipItem::SetApplyFaceData(CQelPLItem* pFaceItem)
{
    if (m_bFaceApplied || pFaceItem == nullptr)
        return;
    const EClassGenderType type = ClassGenderType();
    CQelDefaultItemTable* pTable = CQelDefaultItemTable::GetInstance();
    const char* pBase = pTable->GetFaceBaseTextureName(type, m_uiFaceType, 1);
    if (pBase == nullptr)
        return;
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    ReleaseTexture(m_pFaceBaseTexture);
    if (pBase[0] != '\0')
        m_pFaceBaseTexture = pResources->LoadTexture(pBase, kItemTextureFolder);
    // Index 0 is the plain texture and index 1 the animated one; m_iFaceState picks between them
    // here and in Update.
    const char* const pMulti[2] = {pTable->GetFaceMultiTextureName(type, m_uiFaceType, 1),
                                   pTable->GetFaceAniMultiTextureName(type, m_uiFaceType, 1)};
    for (int i = 0; i < 2; ++i) {
        ReleaseTexture(m_pFaceMultiTexture[i]);
        if (pMulti[i] != nullptr && pMulti[i][0] != '\0')
            m_pFaceMultiTexture[i] = pResources->LoadTexture(pMulti[i], kItemTextureFolder);
    }
    if (const SDefaultItemColor* pSkin = pTable->GetSkinColor(type, m_uiSkinColor))
        m_pOwner->SetSkinColor(pSkin->red, pSkin->green, pSkin->blue);
    // The item takes its own reference to the texture, so the one held here can be released
    // separately.
    if (m_pFaceBaseTexture != nullptr)
        pFaceItem->SetBaseTexture(m_pFaceBaseTexture);
    // A new face starts closed; the blink opens it after the closed time.
    m_iFaceState = m_iFaceState == 0 ? 1 : 0;
    if (m_pFaceMultiTexture[m_iFaceState] != nullptr)
        pFaceItem->SetMultiTexture(m_pFaceMultiTexture[m_iFaceState]);
    m_bFaceApplied = 1;
}

void CQelPLEquipItem::SetChangeFaceEnable(int bEnable)
{
    m_bFaceChangeEnable = bEnable;
    // Makes the timer count as run out, so the first Update with the blink enabled changes the
    // face at once. While disabled, the face keeps its last texture and the timer stands still.
    m_fElapsed = m_fNextChangeTime;
}

int CQelPLEquipItem::RenderToTexture()
{
    // Passes over skinned pieces, whose atomics are drawn as part of the owner's clump.
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr && (pItem->GetResType() == 1 || pItem->GetResType() == 100))
            pItem->RenderToTexture();
    return 1;
}

// Reaches every worn item, default or not. A default that is off the list is not touched and keeps
// its earlier alpha.
void CQelPLEquipItem::SetDefItemAlpha(unsigned char byAlpha)
{
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetAlpha(byAlpha);
}

void CQelPLEquipItem::SetDefItemWeightAlpha(float fWeightAlpha)
{
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetWeightAlpha(fWeightAlpha);
}

// Goes through the map, not the list: defaults take the colour even while something else covers
// their slot, and other worn items keep theirs.
void CQelPLEquipItem::SetDefItemColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    for (auto& [slot, pItem] : m_mapDefItem)
        if (pItem != nullptr)
            pItem->SetColor(byRed, byGreen, byBlue);
}

void CQelPLEquipItem::SetDefItemAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    for (auto& [slot, pItem] : m_mapDefItem)
        if (pItem != nullptr)
            pItem->SetAddColor(byRed, byGreen, byBlue);
}

void CQelPLEquipItem::SetDefItemVisible(int bVisible)
{
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetVisible(bVisible);
}

// A worn default stands in both collections and gets the same value twice, while one that is off
// the list is still kept up to date for its return.
void CQelPLEquipItem::SetItemPicking(int bEnable)
{
    for (auto& [slot, pItem] : m_mapDefItem)
        if (pItem != nullptr)
            pItem->SetPicking(bEnable);
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetPicking(bEnable);
}

void CQelPLEquipItem::SetCullFlags(unsigned int uiFlags, int bEnable)
{
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetCullFlags(uiFlags, bEnable);
}

void CQelPLEquipItem::SetCullFlags(unsigned int uiFlags)
{
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetCullFlags(uiFlags);
}

// Covers the list and the map, so a default that comes back later already has the material state
// of the rest.
void CQelPLEquipItem::SetPetrifyMaterial(int bOn)
{
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetPetrify(bOn);
    for (auto& [slot, pItem] : m_mapDefItem)
        if (pItem != nullptr)
            pItem->SetPetrify(bOn);
}

void CQelPLEquipItem::SetSimpleMaterial(int bOn)
{
    for (CQelPLItem* pItem : m_listItem)
        if (pItem != nullptr)
            pItem->SetSimpleMaterial(bOn);
    for (auto& [slot, pItem] : m_mapDefItem)
        if (pItem != nullptr)
            pItem->SetSimpleMaterial(bOn);
}
