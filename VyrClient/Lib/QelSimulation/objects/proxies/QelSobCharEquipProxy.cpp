// The equipment proxy: slot records, presentation items, costume hiding,
// the sub-weapon and the watch over the items' loading.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"

#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSubWeaponController.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/tables/ItemTable.h"

#include <cstring>
#include <string>

namespace {
// The same value marks an empty slot, stands in for the owner's serial when there is no owner, and
// fills the mask argument when an item goes on or off the character without costume flags.
constexpr std::uint32_t kEqNone = 0xFFFFFFFF;
constexpr std::uint32_t kEqAvatarClass = 1;
constexpr std::uint32_t kEqPlayerClass = 2;
constexpr std::uint8_t kEqSubWeaponSlot = 1;
constexpr std::uint8_t kEqMainWeaponSlot = 0;
constexpr std::uint8_t kEqQuestSlot = 6;
// Slots 12 to 16, both ends included, form the costume range. Slot 16 has one more rule: it gives
// way to slot 6, so while an item sits in slot 6 the one in slot 16 is recorded but not shown.
constexpr std::uint8_t kEqCostumeFirst = 12;
constexpr std::uint8_t kEqLastAccessory = 16;
constexpr std::uint8_t kEqEquipTypeNoModel = 5;
constexpr int kEqAnimatedCostumeSlotType = 12;

CQelPLSceneManager* EqScene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}

// Scheduled loading off for a change that must show at once; put back after.
class EqCLoadAtOnce
{
public:
    // The old setting is saved, not assumed to be on, so guards can nest: an inner one reads 0 and
    // puts back 0, and the outer one restores the first value. The destructor does this on every
    // way out of the scope.
    EqCLoadAtOnce() : m_pManager(CQelPLResourceManager::GetInstance())
    {
        if (m_pManager) {
            m_iSaved = m_pManager->m_bLoadScheduling;
            m_pManager->m_bLoadScheduling = 0;
        }
    }
    ~EqCLoadAtOnce()
    {
        if (m_pManager)
            m_pManager->m_bLoadScheduling = m_iSaved;
    }
    EqCLoadAtOnce(const EqCLoadAtOnce&) = delete;
    EqCLoadAtOnce& operator=(const EqCLoadAtOnce&) = delete;

private:
    CQelPLResourceManager* m_pManager;
    int m_iSaved = 0;
};

bool EqIsCostumeSlot(std::uint8_t slot)
{
    return slot >= kEqCostumeFirst && slot <= kEqLastAccessory;
}

// Builds the model name from the record and, unless byModel_Type is 0, from the owner's race and
// gender. A base of "X" with race 1 and gender 1 gives "X_N_F_S1"; an owner without a social
// attribute counts as race 0 and gender 0, giving "X_H_M". An empty base stays empty, which makes
// MakeItem create nothing.
std::string EqModelName(const sITEM_TBLDAT& record, const CQelSob* owner, bool actModel)
{
    const char* base = actModel ? record.szSub_Weapon_Act_Model : record.szModel;
    // The length is bounded because a name that fills its array has no terminating zero.
    std::string name(base, strnlen(base, sizeof record.szModel));
    if (name.empty() || record.byModel_Type == 0)
        return name;
    const auto* social = owner ? dynamic_cast<const CQelSobSocialAttr*>(owner->GetSobAttr()) : nullptr;
    const std::uint8_t race = social ? social->m_byRace : 0;
    const std::uint8_t gender = social ? social->m_byGender : 0;
    name += race == 0 ? "_H" : (race == 1 ? "_N" : "_M");
    name += gender == 0 ? "_M" : (gender == 1 ? "_F" : "_O");
    if (race == 1)
        name += "_S1";
    return name;
}
} // namespace

CQelSobCharEquipProxy::CQelSobCharEquipProxy() = default;

// The slots hold plain pointers to scene entities, so nothing would delete the items if this call
// were left out.
CQelSobCharEquipProxy::~CQelSobCharEquipProxy()
{
    DeleteAllItem();
}

// Only stores the pointers, so it has to come before the create message: without an owner
// SobEquipCreateEventHandler returns at once, and without a character items are made but put on
// nobody.
void CQelSobCharEquipProxy::SetData(CQelSob* owner, CQelPLCharacter* character, int previewFlag)
{
    m_pSobObj = owner;
    m_pCharacter = character;
    m_bPreview = previewFlag;
}

void CQelSobCharEquipProxy::HandleEvents(RWS::CMsg& msg)
{
    // The test of msg.Id before each comparison keeps a message with id 0 from matching an event
    // id that is itself still 0.
    if (msg.Id && msg.Id == g_EventSobCreate) {
        SobEquipCreateEventHandler(msg);
    } else if (msg.Id && msg.Id == g_EventSobEquipChange && msg.pData) {
        // The guard lives to the end of this branch, so it covers the removal, the new item and
        // anything a removed costume brings back. The create message above has no guard, and its
        // items load on the normal schedule that Update watches.
        EqCLoadAtOnce now;
        const auto& change = *static_cast<const SQelEventSobEquipChange*>(msg.pData);
        // The old item goes first because CreateEquipItem overwrites the slot's pointer without
        // deleting what it held. A change to an empty id is a plain removal, as CreateEquipItem
        // then returns at once.
        DeleteEquipItem(change.bySlotIdx);
        CreateEquipItem(change.uiTblidx, change.bySlotIdx, change.byGrade);
    } else if (msg.Id && msg.Id == g_EventSubWeaponActive) {
        EqCLoadAtOnce now;
        SubWeaponActiveEventHandler();
    } else if (msg.Id && msg.Id == g_EventSubWeaponDeActive) {
        EqCLoadAtOnce now;
        SubWeaponDeActiveEventHandler();
    }
    // Repeated after each message, since the handlers above may have made new items. It also
    // leaves m_bVisible at 0, so items made later start hidden too.
    if (m_bPreview)
        SetVisible(0);
}

// The pointer leads into the proxy's own array, so a write through it changes the slot itself. An
// index past the end gives null.
SEquipItem* CQelSobCharEquipProxy::GetEquipItem(std::uint8_t slot)
{
    return slot < kSlotCount ? &m_aEquip[slot] : nullptr;
}

// Makes the entity and gives it the alpha, colour and visibility last set on the proxy, so that a
// replacement looks like the item it replaces. It puts nothing on the character; that is left to
// the caller, who also stores the pointer in a slot.
CQelPLItem* CQelSobCharEquipProxy::CreatePLItem(std::uint8_t slot, const char* modelName, std::uint32_t ownerSerial,
                                                std::uint8_t grade)
{
    CQelPLSceneManager* scene = EqScene();
    if (!scene)
        return nullptr;
    SPLItemCreateParam param;
    param.byUpgrade = grade;
    auto* item = static_cast<CQelPLItem*>(scene->CreateEntity(PLENTITY_ITEM, modelName, &param));
    if (!item) {
        RWS_WARNING(false, "PLItem is Create Fail! - " << (modelName ? modelName : "NULL"));
        return nullptr;
    }
    item->SetSerialID(ownerSerial);
    // The sub-weapon starts without its trace; SubWeaponActiveEventHandler turns it on for the
    // active model.
    if (slot == kEqSubWeaponSlot)
        item->SetTraceEnable(0);
    item->SetAlpha(m_byAlpha);
    item->SetColor(m_byRed, m_byGreen, m_byBlue);
    // Until ResourceLoadComplete marks the owner ready, new items stay hidden whatever m_bVisible
    // says, so equipment does not show ahead of its character.
    item->SetVisible(m_bOwnerReady ? m_bVisible : 0);
    return item;
}

CQelPLItem* CQelSobCharEquipProxy::MakeItem(std::uint8_t slot, const sITEM_TBLDAT* record, std::uint8_t grade,
                                            bool actModel)
{
    if (!record)
        return nullptr;
    const std::string name = EqModelName(*record, m_pSobObj, actModel);
    if (name.empty())
        return nullptr;
    return CreatePLItem(slot, name.c_str(), m_pSobObj ? m_pSobObj->GetSerialID() : kEqNone, grade);
}

// Puts the item on with the costume's hide flags, where other items pass kEqNone. An item of slot
// type 12 that has animation data also gets its animation started here.
void CQelSobCharEquipProxy::RegisterAsCostume(CQelPLItem* item, std::uint16_t mask)
{
    if (!m_pCharacter || !item)
        return;
    m_pCharacter->SetChangeEquipItem(item, 1, mask);
    if (item->GetSlotType() == kEqAnimatedCostumeSlotType && item->IsHaveAnimData())
        item->SetAnimation(1, 0.0f, 1);
}

void CQelSobCharEquipProxy::Register(std::uint8_t slot, const sITEM_TBLDAT* record)
{
    SEquipItem& equip = m_aEquip[slot];
    if (!equip.pPLItem || !m_pCharacter)
        return;
    if (Logic_IsCostumeItem(const_cast<sITEM_TBLDAT*>(record)))
        RegisterAsCostume(equip.pPLItem, record->wCostume_Hide_Bit_Flag);
    else
        m_pCharacter->SetChangeEquipItem(equip.pPLItem, 1, kEqNone);
    equip.bAttach = 1;
}

// Only takes the item off the character, and only if bAttach says it is on. The entity and the
// slot's fields stay as they were, so callers follow with RemoveItem. A costume is taken off with
// the same hide flags it was put on with.
void CQelSobCharEquipProxy::Unregister(std::uint8_t slot, const sITEM_TBLDAT* record)
{
    SEquipItem& equip = m_aEquip[slot];
    if (!equip.pPLItem || !equip.bAttach || !m_pCharacter)
        return;
    const bool costume = Logic_IsCostumeItem(const_cast<sITEM_TBLDAT*>(record));
    m_pCharacter->SetRemoveEquipItem(equip.pPLItem, costume ? record->wCostume_Hide_Bit_Flag : kEqNone);
}

// Deletes the entity but keeps the id and grade. A slot with an id and no item is therefore a
// normal state: worn, but hidden by a costume or by the item in slot 6. DeleteEquipItem relies on
// this to bring such items back. The item is not taken off the character here, so an attached one
// has to be removed from it first.
void CQelSobCharEquipProxy::RemoveItem(std::uint8_t slot)
{
    SEquipItem& equip = m_aEquip[slot];
    if (equip.pPLItem)
        if (CQelPLSceneManager* scene = EqScene())
            scene->DeleteEntity(equip.pPLItem);
    equip.pPLItem = nullptr;
    equip.bAttach = 0;
}

void CQelSobCharEquipProxy::MakeSubWeaponController(std::uint8_t slot)
{
    m_pSubWeaponController =
        std::make_unique<CQelSubWeaponController>(m_pSobObj, m_pCharacter, m_aEquip[slot].pPLItem, m_bOwnerReady);
    // The controller now handles this item on the character, so the slot counts as not attached
    // and Unregister leaves it alone. The slot still holds the pointer, and RemoveItem still
    // deletes the entity.
    m_aEquip[slot].bAttach = 0;
}

// Has to run before RemoveItem on the slot, because it hands the controller's item to the
// character and that entity must still exist.
void CQelSobCharEquipProxy::DropSubWeaponController()
{
    if (m_pSubWeaponController && m_pCharacter && m_pSubWeaponController->GetItem())
        m_pCharacter->SetRemoveEquipItem(m_pSubWeaponController->GetItem(), kEqNone);
    m_pSubWeaponController.reset();
}

// Works from the ids, not the items, so it can be used before any costume entity has been made.
// The exists flag is set for any filled costume slot, even when its record is not in the table.
std::uint16_t CQelSobCharEquipProxy::CostumeMaskOfIds(bool& exists) const
{
    std::uint16_t mask = 0;
    exists = false;
    for (std::uint8_t slot = kEqCostumeFirst; slot <= kEqLastAccessory; ++slot) {
        if (m_aEquip[slot].uiItemTblId == kEqNone)
            continue;
        exists = true;
        if (const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(m_aEquip[slot].uiItemTblId))
            mask = static_cast<std::uint16_t>(mask + record->wCostume_Hide_Bit_Flag);
    }
    return mask;
}

void CQelSobCharEquipProxy::DressFromSlots(const std::array<std::uint32_t, kSlotCount>& ids,
                                           const std::array<std::uint8_t, kSlotCount>& grades, bool avatar)
{
    // All ids are stored before the first item is made. The costume slots come after the body
    // slots, so the loop below would otherwise meet slot 0 before it knew that a costume in slot
    // 12 hides it; the check of slot 6 also reads these ids.
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot)
        if (ids[slot] != kEqNone) {
            m_aEquip[slot].uiItemTblId = ids[slot];
            m_aEquip[slot].byGrade = grades[slot];
        }
    bool hasMask = false;
    const std::uint16_t mask = CostumeMaskOfIds(hasMask);
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) {
        if (ids[slot] == kEqNone)
            continue;
        const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(ids[slot]);
        if (!record) {
            RWS_ASSERT(false,
                       (avatar ? "CQelSobCharProxy::CreateEquipPLItem : pItemTblData Must be Present!"
                               : "CQelSobCharProxy::SobEquipCreateEventHandler : pItemTblData Must be Present!"));
            continue;
        }
        // The id stays recorded in the slot although no entity is made for it.
        if (avatar && record->byEquip_Type == kEqEquipTypeNoModel)
            continue;
        SEquipItem& equip = m_aEquip[slot];
        equip.pPLItem = MakeItem(slot, record, grades[slot], false);
        // Costume slots are not tested against the mask, so costumes do not hide one another here.
        // For the avatar slot 6 is exempt as well.
        const bool mayHide = slot < kEqCostumeFirst && !(avatar && slot == kEqQuestSlot);
        // The item has to be made before this test, since the test looks at the item itself. If it
        // is hidden, only the entity goes and the id stays.
        if (hasMask && mayHide && Logic_IsHideCostumeItem(mask, equip.pPLItem)) {
            RemoveItem(slot);
            continue;
        }
        if (Logic_IsMoveableSubWeapon(const_cast<sITEM_TBLDAT*>(record))) {
            MakeSubWeaponController(slot);
            continue;
        }
        if (!equip.pPLItem)
            continue;
        // Slot 16 gives way when slot 6 is filled. Its id is kept, so DeleteEquipItem can build
        // the item once slot 6 is emptied. The loop ends here.
        if (hasMask && slot == kEqLastAccessory && m_aEquip[kEqQuestSlot].uiItemTblId != kEqNone) {
            RemoveItem(slot);
            break;
        }
        if (hasMask && EqIsCostumeSlot(slot))
            RegisterAsCostume(equip.pPLItem, record->wCostume_Hide_Bit_Flag);
        else if (m_pCharacter)
            m_pCharacter->SetChangeEquipItem(equip.pPLItem, 1, kEqNone);
        equip.bAttach = 1;
    }
}

// Collects ids and grades from one of two sources and leaves the dressing to DressFromSlots: a
// player's come from the brief in the message, the avatar's from its own inventory. Other classes
// get no equipment.
void CQelSobCharEquipProxy::SobEquipCreateEventHandler(RWS::CMsg& msg)
{
    if (!m_pSobObj || !msg.pData)
        return;
    std::array<std::uint32_t, kSlotCount> ids{};
    std::array<std::uint8_t, kSlotCount> grades{};
    // The arrays start as zeros, and 0 is not the empty id. Avatar slots skipped below must read
    // as kEqNone, or they would be looked up as item 0.
    ids.fill(kEqNone);
    const std::uint32_t classId = m_pSobObj->GetClassID();
    if (classId == kEqPlayerClass) {
        const auto* brief =
            static_cast<const sPC_BRIEF*>(static_cast<const SQelEventSobCharacterCreate*>(msg.pData)->pBrief);
        if (!brief)
            return;
        // One index walks both arrays, so a different slot count in the brief stops the build
        // instead of reading past an end.
        static_assert(sPC_BRIEF::kEquipSlots == kSlotCount);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            ids[slot] = brief->sItemBrief[slot].tblidx;
            grades[slot] = brief->sItemBrief[slot].byGrade;
        }
        DressFromSlots(ids, grades, false);
    } else if (classId == kEqAvatarClass) {
        auto* avatar = dynamic_cast<CQelSobAvatar*>(m_pSobObj);
        if (!avatar || !Sob_HasManager())
            return;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            CQelSob* item = Sob_Find(avatar->GetInventory()->GetEquipItem(slot));
            auto* attr = item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
            if (!attr || !attr->GetItemTbl())
                continue;
            ids[slot] = attr->GetItemTbl()->tblidx;
            grades[slot] = attr->m_byGrade;
        }
        DressFromSlots(ids, grades, true);
    }
}

// Puts one item into a slot and settles who hides whom: a new costume removes the items it hides,
// and a new item hidden by a worn costume is recorded without an entity. The slot must hold no
// item beforehand, as its pointer is overwritten.
void CQelSobCharEquipProxy::CreateEquipItem(std::uint32_t itemId, std::uint8_t slot, std::uint8_t grade)
{
    if (itemId == kEqNone || slot >= kSlotCount)
        return;
    // Taken before the new id is stored below, so a costume going into an empty slot is not tested
    // against its own hide flags. Only entries 12 to 16 are filled and read.
    std::array<std::uint32_t, kSlotCount> costumeIds{};
    for (std::uint8_t s = kEqCostumeFirst; s <= kEqLastAccessory; ++s)
        costumeIds[s] = m_aEquip[s].uiItemTblId;
    const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(itemId);
    const bool costume = Logic_IsCostumeItem(const_cast<sITEM_TBLDAT*>(record));
    if (costume) {
        for (std::uint8_t s = 0; s < kSlotCount; ++s) {
            SEquipItem& equip = m_aEquip[s];
            if (!equip.pPLItem || !Logic_IsHideCostumeItem(record->wCostume_Hide_Bit_Flag, equip.pPLItem))
                continue;
            if (equip.bAttach && m_pCharacter)
                m_pCharacter->SetRemoveEquipItem(equip.pPLItem, kEqNone);
            // A floating sub-weapon has bAttach at 0, so the step above passes it by; its
            // controller takes it off, and must do so before the entity is deleted.
            if (s == kEqSubWeaponSlot)
                DropSubWeaponController();
            RemoveItem(s);
        }
    } else if (slot == kEqQuestSlot && m_aEquip[kEqLastAccessory].pPLItem) {
        Unregister(kEqLastAccessory, Logic_GetItemDataFromTable(m_aEquip[kEqLastAccessory].uiItemTblId));
        RemoveItem(kEqLastAccessory);
    }
    SEquipItem& equip = m_aEquip[slot];
    equip.uiItemTblId = itemId;
    equip.byGrade = grade;
    // With an item in slot 6, slot 16 only remembers its id and grade. When slot 6 is emptied,
    // DeleteEquipItem calls back here and the item is made then.
    if (slot == kEqLastAccessory && m_aEquip[kEqQuestSlot].pPLItem) {
        equip.pPLItem = nullptr;
        equip.bAttach = 0;
        return;
    }
    equip.pPLItem = MakeItem(slot, record, grade, false);
    for (std::uint8_t s = kEqCostumeFirst; s <= kEqLastAccessory; ++s) {
        const sITEM_TBLDAT* worn = costumeIds[s] != kEqNone ? Logic_GetItemDataFromTable(costumeIds[s]) : nullptr;
        // The slot keeps its id, so the item returns when the costume is taken off.
        if (worn && equip.pPLItem && Logic_IsHideCostumeItem(worn->wCostume_Hide_Bit_Flag, equip.pPLItem)) {
            RemoveItem(slot);
            return;
        }
    }
    if (Logic_IsMoveableSubWeapon(const_cast<sITEM_TBLDAT*>(record))) {
        MakeSubWeaponController(slot);
    } else if (equip.pPLItem) {
        Register(slot, record);
    }
    // SetPicking reaches only items that exist when it is called, so a new one copies the state
    // from the character's flags.
    if (equip.pPLItem && m_pCharacter)
        equip.pPLItem->SetPicking((m_pCharacter->GetFlags() & QEL_PLEFLAG_PICKING) != 0);
}

void CQelSobCharEquipProxy::DeleteEquipItem(std::uint8_t slot)
{
    if (slot >= kSlotCount)
        return;
    SEquipItem& equip = m_aEquip[slot];
    if (equip.pPLItem) {
        const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(equip.uiItemTblId);
        if (Logic_IsCostumeItem(const_cast<sITEM_TBLDAT*>(record))) {
            Unregister(slot, record);
            // The pointer is set aside and the slot cleared before the hidden items are rebuilt.
            // If the costume's id were still there, CreateEquipItem would count it as worn and
            // hide them again. The pointer goes back afterwards so that RemoveItem can delete the
            // entity. Items that another costume also hides are dropped again by CreateEquipItem.
            CQelPLItem* item = equip.pPLItem;
            equip = SEquipItem{};
            // What the costume hid comes back.
            for (std::uint8_t s = 0; s < kSlotCount; ++s)
                if (s != slot && m_aEquip[s].uiItemTblId != kEqNone && !m_aEquip[s].pPLItem)
                    CreateEquipItem(m_aEquip[s].uiItemTblId, s, m_aEquip[s].byGrade);
            equip.pPLItem = item;
        } else {
            Unregister(slot, record);
            if (slot == kEqSubWeaponSlot)
                DropSubWeaponController();
        }
        RemoveItem(slot);
    }
    // Unlike RemoveItem, this also clears the id, so the slot is now truly empty and not just
    // hidden.
    equip = SEquipItem{};
    // Comes last because CreateEquipItem makes nothing for slot 16 while slot 6 still holds an
    // item.
    if (slot == kEqQuestSlot && m_aEquip[kEqLastAccessory].uiItemTblId != kEqNone &&
        !m_aEquip[kEqLastAccessory].pPLItem)
        CreateEquipItem(m_aEquip[kEqLastAccessory].uiItemTblId, kEqLastAccessory, m_aEquip[kEqLastAccessory].byGrade);
}

// Empties the slots without taking items off the character or bringing hidden ones back. The
// controller goes first, as it was built around an item that is about to be deleted.
void CQelSobCharEquipProxy::DeleteAllItem()
{
    m_pSubWeaponController.reset();
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) {
        RemoveItem(slot);
        m_aEquip[slot].uiItemTblId = kEqNone;
    }
    m_pEmblemFactor.reset();
    ReleaseEmblemTexture();
}

void CQelSobCharEquipProxy::ReleaseEmblemTexture()
{
    if (!m_pEmblemTexture)
        return;
    if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
        maker->DestoyEmblem(m_pEmblemTexture);
    m_pEmblemTexture = nullptr;
}

// The idle controller is updated on each call, even after loading has finished. The rest is a
// watch that ends once: m_bAllLoaded is set when the controller, if there is one, is placed and
// each existing item has finished its scheduled loading. Empty and hidden slots do not hold it up.
void CQelSobCharEquipProxy::Update(float elapsed)
{
    if (m_pSubWeaponController && m_pSubWeaponController->GetState() == CQelSubWeaponController::STATE_IDLE)
        m_pSubWeaponController->UpdateIdle(elapsed);
    if (m_bAllLoaded)
        return;
    if (m_pSubWeaponController && !m_pSubWeaponController->IsPlaced())
        return;
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem && !equip.pPLItem->IsSchedulingLoadingComplete())
            return;
    m_bAllLoaded = 1;
}

// The flag given here goes only to the items that exist now. Items made later start from
// m_bVisible, which they may follow once the owner is marked ready.
void CQelSobCharEquipProxy::ResourceLoadComplete(int visible)
{
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem)
            equip.pPLItem->SetVisible(visible);
    m_bOwnerReady = 1;
}

void CQelSobCharEquipProxy::NotifyOwnerStateExit(unsigned int oldState, unsigned int newState)
{
    // Only the steps 30 to 31 and 31 to 32 keep the sub-weapon active; 31 back to 30, for example,
    // ends it. Other exits may call the handler freely, since it does nothing when no sub-weapon
    // is active.
    const bool keepsDrawn = (oldState == 30 && newState == 31) || (oldState == 31 && newState == 32);
    if (!keepsDrawn)
        SubWeaponDeActiveEventHandler();
}

// A movable sub-weapon only tells its controller; another one comes off the
// character, and its record is returned for what follows.
const sITEM_TBLDAT* CQelSobCharEquipProxy::TakeOffSubWeapon(int activate)
{
    const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(m_aEquip[kEqSubWeaponSlot].uiItemTblId);
    if (!record)
        return nullptr;
    if (Logic_IsMoveableSubWeapon(const_cast<sITEM_TBLDAT*>(record))) {
        if (m_pSubWeaponController) {
            if (activate)
                m_pSubWeaponController->Activate();
            else
                m_pSubWeaponController->Deactivate();
        }
        // Null tells both handlers to stop: for a movable sub-weapon the main weapon is not stored
        // and no other model is made.
        return nullptr;
    }
    Unregister(kEqSubWeaponSlot, record);
    RemoveItem(kEqSubWeaponSlot);
    return record;
}

void CQelSobCharEquipProxy::SubWeaponActiveEventHandler()
{
    // Set before the record is checked, so that a movable sub-weapon, for which this method
    // returns early, can still be deactivated later.
    m_bSubWeaponActive = 1;
    SEquipItem& sub = m_aEquip[kEqSubWeaponSlot];
    const sITEM_TBLDAT* record = TakeOffSubWeapon(1);
    if (!record)
        return;
    StorageMainWeapon();
    // The active state uses a model name of its own, so the entity is built anew; deactivation
    // builds the ordinary model again in the same way. The id and grade in the slot do not change.
    sub.pPLItem = MakeItem(kEqSubWeaponSlot, record, sub.byGrade, true);
    (void)Logic_IsActiveNotAttachSubWeapon(sub.uiItemTblId);
    if (sub.pPLItem && m_pCharacter) {
        m_pCharacter->SetChangeEquipItem(sub.pPLItem, 1, kEqNone);
        sub.bAttach = 1;
        sub.pPLItem->SetTraceEnable(1);
    }
}

// Takes the main weapon off the character for sub-weapons that replace it. The entity is not
// deleted: its pointer is kept in the storage, and SubWeaponDeActiveEventHandler puts the same one
// back on.
void CQelSobCharEquipProxy::StorageMainWeapon()
{
    SEquipItem& main = m_aEquip[kEqMainWeaponSlot];
    if (!main.pPLItem || !Logic_IsWeaponChangeSubWeapon(m_aEquip[kEqSubWeaponSlot].uiItemTblId))
        return;
    if (m_byStorageCount >= kStorageCount) {
        // Full: the weapon stays held rather than being lost.
        RWS_WARNING(false, "CQelSobCharEquipProxy::StorageMainWeapon => storage buffer overflow !!!");
        return;
    }
    if (m_pCharacter && main.bAttach)
        m_pCharacter->SetRemoveEquipItem(main.pPLItem, kEqNone);
    m_aStorage[m_byStorageCount++] = SStorage{kEqMainWeaponSlot, main.uiItemTblId, main.byGrade, main.pPLItem};
}

void CQelSobCharEquipProxy::SubWeaponDeActiveEventHandler()
{
    if (!m_bSubWeaponActive)
        return;
    m_bSubWeaponActive = 0;
    const sITEM_TBLDAT* record = TakeOffSubWeapon(0);
    if (!record)
        return;
    SEquipItem& sub = m_aEquip[kEqSubWeaponSlot];
    // The stored weapons return before the sub-weapon's ordinary model is made. Each entry is
    // cleared once used, and the count goes back to 0 so the next activation starts with empty
    // storage.
    for (std::uint8_t i = 0; i < m_byStorageCount; ++i) {
        SStorage& stored = m_aStorage[i];
        SEquipItem& equip = m_aEquip[stored.bySlot];
        equip.uiItemTblId = stored.uiItemTblId;
        equip.byGrade = stored.byGrade;
        equip.pPLItem = stored.pPLItem;
        equip.bAttach = 1;
        if (m_pCharacter && equip.pPLItem)
            m_pCharacter->SetChangeEquipItem(equip.pPLItem, 1, kEqNone);
        stored = SStorage{};
    }
    m_byStorageCount = 0;
    sub.pPLItem = MakeItem(kEqSubWeaponSlot, record, sub.byGrade, false);
    if (sub.pPLItem && m_pCharacter) {
        m_pCharacter->SetChangeEquipItem(sub.pPLItem, 1, kEqNone);
        sub.bAttach = 1;
    }
}

void CQelSobCharEquipProxy::SetVisible(int visible)
{
    m_bVisible = visible;
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem)
            equip.pPLItem->SetVisible(visible);
}

// Changes one existing item and stores nothing, so a replacement in that slot follows m_bVisible
// again.
void CQelSobCharEquipProxy::SetVisible(int visible, std::uint8_t slot)
{
    if (slot < kSlotCount && m_aEquip[slot].pPLItem)
        m_aEquip[slot].pPLItem->SetVisible(visible);
}

void CQelSobCharEquipProxy::SetAlpha(unsigned char alpha)
{
    m_byAlpha = alpha;
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem)
            equip.pPLItem->SetAlpha(alpha);
}

void CQelSobCharEquipProxy::SetColor(unsigned char r, unsigned char g, unsigned char b)
{
    m_byRed = r;
    m_byGreen = g;
    m_byBlue = b;
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem)
            equip.pPLItem->SetColor(r, g, b);
}

void CQelSobCharEquipProxy::SetPicking(int enable)
{
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem)
            equip.pPLItem->SetPicking(enable);
}

void CQelSobCharEquipProxy::AddWorld()
{
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem)
            equip.pPLItem->AddWorld();
}

void CQelSobCharEquipProxy::RemoveWorld()
{
    for (const SEquipItem& equip : m_aEquip)
        if (equip.pPLItem)
            equip.pPLItem->RemoveWorld();
}

// Falls back to the owner's position when there is no main weapon or the bone has no matrix, and
// to the origin when there is no owner, so a caller cannot tell a fallback from a real bone
// position.
RwV3d CQelSobCharEquipProxy::GetWeaponBonePosition(const char* bone)
{
    CQelPLItem* item = m_aEquip[kEqMainWeaponSlot].pPLItem;
    if (RwMatrix* matrix = item ? item->GetBoneMatrix(bone) : nullptr)
        return matrix->pos;
    return m_pSobObj ? m_pSobObj->GetPosition() : RwV3d{0.0f, 0.0f, 0.0f};
}

RwV3d CQelSobCharEquipProxy::GetSubWeaponBonePosition(const char* bone)
{
    CQelPLItem* item = m_aEquip[kEqSubWeaponSlot].pPLItem;
    if (RwMatrix* matrix = item ? item->GetBoneMatrix(bone) : nullptr)
        return matrix->pos;
    return m_pSobObj ? m_pSobObj->GetPosition() : RwV3d{0.0f, 0.0f, 0.0f};
}

void CQelSobCharEquipProxy::DetachConvertClassEquipItem()
{
    m_pSubWeaponController.reset();
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) {
        SEquipItem& equip = m_aEquip[slot];
        if (!equip.pPLItem)
            continue;
        if (equip.bAttach && m_pCharacter)
            m_pCharacter->SetRemoveEquipItem(equip.pPLItem, kEqNone);
        // RemoveItem clears bAttach, so the flag is saved around it. AttachConvertClassEquipItem
        // reads it to know which items to put on again: one that was on goes back on, one that was
        // not is only rebuilt.
        const std::uint8_t attach = equip.bAttach;
        RemoveItem(slot);
        equip.bAttach = attach;
    }
}

// Rebuilds the items from the ids and grades kept in the slots. DetachConvertClassEquipItem has to
// run first, because each slot's pointer is overwritten here without a delete. The new character
// is stored before the loop, since the helpers called there use m_pCharacter.
void CQelSobCharEquipProxy::AttachConvertClassEquipItem(CQelPLCharacter* character)
{
    m_pCharacter = character;
    bool hasMask = false;
    const std::uint16_t mask = CostumeMaskOfIds(hasMask);
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) {
        SEquipItem& equip = m_aEquip[slot];
        if (equip.uiItemTblId == kEqNone)
            continue;
        const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(equip.uiItemTblId);
        if (!record) {
            RWS_ASSERT(false, "CQelSobCharEquipProxy::AttachConvertClassEquipItem : pItemTblData Must be Present!");
            continue;
        }
        equip.pPLItem = MakeItem(slot, record, equip.byGrade, false);
        if (!equip.pPLItem)
            continue;
        if (hasMask && slot < kEqCostumeFirst && Logic_IsHideCostumeItem(mask, equip.pPLItem)) {
            RemoveItem(slot);
            continue;
        }
        // The floating sub-weapon is rebuilt on the new character.
        if (Logic_IsMoveableSubWeapon(const_cast<sITEM_TBLDAT*>(record))) {
            MakeSubWeaponController(slot);
            continue;
        }
        if (hasMask && EqIsCostumeSlot(slot)) {
            RegisterAsCostume(equip.pPLItem, record->wCostume_Hide_Bit_Flag);
            equip.bAttach = 1;
        } else if (equip.bAttach && m_pCharacter) {
            m_pCharacter->SetChangeEquipItem(equip.pPLItem, 1, kEqNone);
        }
    }
}

// The arguments come in pairs but the struct holds the types first and then the colours: 1, 2, 3,
// 4, 5, 6 is stored as 1, 3, 5, 2, 4, 6. A type of 255 in any pair removes the emblem. The old
// texture is released before its pointer is overwritten.
void CQelSobCharEquipProxy::SetEmblemFactor(unsigned char typeA, unsigned char colourA, unsigned char typeB,
                                            unsigned char colourB, unsigned char typeC, unsigned char colourC)
{
    if (typeA == 255 || typeB == 255 || typeC == 255) {
        m_pEmblemFactor.reset();
        ReleaseEmblemTexture();
        return;
    }
    if (!m_pEmblemFactor)
        m_pEmblemFactor = std::make_unique<sEmblemFactor>(sEmblemFactor{255, 255, 255, 0, 0, 0});
    *m_pEmblemFactor = sEmblemFactor{typeA, typeB, typeC, colourA, colourB, colourC};
    ReleaseEmblemTexture();
    if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
        m_pEmblemTexture = maker->CreateEmblem(m_pEmblemFactor.get(), 64);
}

// Copies what the other proxy wears but keeps this one's owner and character, so SetData comes
// first if the copies are to be put on. Entities are not shared: each is made anew under this
// owner's serial.
CQelSobCharEquipProxy& CQelSobCharEquipProxy::operator=(const CQelSobCharEquipProxy& other)
{
    if (this == &other)
        return *this;
    DeleteAllItem();
    EqCLoadAtOnce now;
    m_bSubWeaponActive = other.m_bSubWeaponActive;
    std::uint16_t mask = 0;
    bool hasMask = false;
    // Built from the costumes the other proxy really shows, not from its ids, so a costume that is
    // recorded but hidden there hides nothing here.
    for (std::uint8_t slot = kEqCostumeFirst; slot <= kEqLastAccessory; ++slot)
        if (other.m_aEquip[slot].pPLItem) {
            hasMask = true;
            if (const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(other.m_aEquip[slot].uiItemTblId))
                mask = static_cast<std::uint16_t>(mask + record->wCostume_Hide_Bit_Flag);
        }
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) {
        const SEquipItem& theirs = other.m_aEquip[slot];
        SEquipItem& equip = m_aEquip[slot];
        // Copied even when the other slot has no item, so equipment hidden there is recorded here
        // and can come back when the costume is removed.
        if (theirs.uiItemTblId != kEqNone) {
            equip.uiItemTblId = theirs.uiItemTblId;
            equip.byGrade = theirs.byGrade;
        }
        if (!theirs.pPLItem)
            continue;
        // The name is taken from the other item, not worked out from the record, so a sub-weapon
        // that is showing its active model is copied with that model.
        equip.pPLItem = CreatePLItem(slot, theirs.pPLItem->GetName(), m_pSobObj ? m_pSobObj->GetSerialID() : kEqNone,
                                     theirs.byGrade);
        equip.bAttach = theirs.bAttach;
        if (!equip.pPLItem || !m_pCharacter)
            continue;
        const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(equip.uiItemTblId);
        if (!record)
            RWS_ASSERT(false, "CQelSobCharEquipProxy::operator = (CQelSobCharEquipProxy& EquipProxy)");
        if (hasMask && slot < kEqCostumeFirst && Logic_IsHideCostumeItem(mask, equip.pPLItem)) {
            RemoveItem(slot);
            continue;
        }
        if (hasMask && slot == kEqLastAccessory && other.m_aEquip[kEqQuestSlot].pPLItem) {
            RemoveItem(slot);
            break;
        }
        // Items not attached in the source are made but not put on. This includes a floating
        // sub-weapon, which gets its controller after the loop, once its item exists.
        if (!equip.bAttach)
            continue;
        if (hasMask && EqIsCostumeSlot(slot) && record)
            RegisterAsCostume(equip.pPLItem, record->wCostume_Hide_Bit_Flag);
        else
            m_pCharacter->SetChangeEquipItem(equip.pPLItem, 1, kEqNone);
    }
    if (other.m_pSubWeaponController && m_aEquip[kEqSubWeaponSlot].pPLItem)
        MakeSubWeaponController(kEqSubWeaponSlot);
    if (m_bPreview)
        SetVisible(0);
    return *this;
}
