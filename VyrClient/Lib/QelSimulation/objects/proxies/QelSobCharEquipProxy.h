// What a character wears: per equipment slot the item table id, its grade and
// the presentation item registered with the character; the costume rules, the
// sub-weapon, the loading watch and the guild emblem. A companion of the
// character proxy, which forwards it messages and state changes.
#pragma once
#include "core/RwsMsg.h"
#include "engine/types/RwV3d.h"

#include <array>
#include <cstdint>
#include <memory>

// Holds seventeen equipment slots for one owner and its presentation character, with a small
// storage area and the sub-weapon state beside them. The character proxy binds the owner through
// SetData first and then passes the creation message to HandleEvents. After that it calls Update
// per frame and, once the loaded flag is set, ResourceLoadComplete with the visibility to apply.
// When the character model is swapped, the items are detached from the old model before it goes
// and attached to the new one.
class CQelPLCharacter;
class CQelPLItem;
class CQelSob;
class CQelSubWeaponController;
struct RwTexture;
struct sEmblemFactor;
struct sITEM_TBLDAT;

// One equipment slot.
struct SEquipItem {
    // A slot starts out as id 0xFFFFFFFF with a null pPLItem, so id 0 does not mean an empty slot.
    std::uint32_t uiItemTblId = 0xFFFFFFFF;
    std::uint8_t byGrade = 0;
    CQelPLItem* pPLItem = nullptr;
    std::uint8_t bAttach = 0;
};

class CQelSobCharEquipProxy
{
public:
    static constexpr int kSlotCount = 17;
    static constexpr int kStorageCount = 2;

    CQelSobCharEquipProxy();
    // Declared here and defined elsewhere because the unique_ptr members hold types that are
    // merely declared in this header, and deleting them needs the complete types.
    ~CQelSobCharEquipProxy();
    // Copy construction is barred; a preview is dressed by assignment instead, after SetData has
    // given it its own character.
    CQelSobCharEquipProxy(const CQelSobCharEquipProxy&) = delete;
    // Dresses this proxy as the other one is dressed (the preview models).
    CQelSobCharEquipProxy& operator=(const CQelSobCharEquipProxy& other);

    // The character proxy passes previewFlag 0 for the model in the world and 1 for the UI
    // previews. It keeps ownership of the character and deletes it itself.
    void SetData(CQelSob* owner, CQelPLCharacter* character, int previewFlag);
    void HandleEvents(RWS::CMsg& msg);
    void CreateEquipItem(std::uint32_t itemId, std::uint8_t slot, std::uint8_t grade);
    void DeleteEquipItem(std::uint8_t slot);
    SEquipItem* GetEquipItem(std::uint8_t slot);
    CQelPLItem* CreatePLItem(std::uint8_t slot, const char* modelName, std::uint32_t ownerSerial, std::uint8_t grade);
    void DeleteAllItem();
    void Update(float elapsed);
    void ResourceLoadComplete(int visible);
    int IsResourceLoadComplete() const { return m_bAllLoaded; }
    int IsResourceLoaded() const { return m_bAllLoaded; }
    void NotifyOwnerStateEnter(unsigned int) {}
    void NotifyOwnerStateExit(unsigned int oldState, unsigned int newState);
    void SetVisible(int visible);
    void SetVisible(int visible, std::uint8_t slot);
    void SetAlpha(unsigned char alpha);
    void SetColor(unsigned char r, unsigned char g, unsigned char b);
    void SetPicking(int enable);
    void AddWorld();
    void RemoveWorld();
    RwV3d GetWeaponBonePosition(const char* bone);
    RwV3d GetSubWeaponBonePosition(const char* bone);
    // Call this while the old character still exists, then AttachConvertClassEquipItem with its
    // replacement.
    void DetachConvertClassEquipItem();
    void AttachConvertClassEquipItem(CQelPLCharacter* character);
    void SetEmblemFactor(unsigned char typeA, unsigned char colourA, unsigned char typeB, unsigned char colourB,
                         unsigned char typeC, unsigned char colourC);
    // The proxy keeps ownership; the result is null while no factor is held.
    sEmblemFactor* GetEmblemFactor() const { return m_pEmblemFactor.get(); }
    RwTexture* GetEmblemTexture() const { return m_pEmblemTexture; }
    CQelSubWeaponController* GetSubWeaponController() const { return m_pSubWeaponController.get(); }
    int IsSubWeaponActive() const { return m_bSubWeaponActive; }
    std::uint8_t GetStorageCount() const { return m_byStorageCount; }

private:
    // Carries the slot number next to the id, grade and item, because a storage place is not
    // indexed by slot as m_aEquip is.
    struct SStorage {
        std::uint8_t bySlot = 0;
        std::uint32_t uiItemTblId = 0xFFFFFFFF;
        std::uint8_t byGrade = 0;
        CQelPLItem* pPLItem = nullptr;
    };

    void SobEquipCreateEventHandler(RWS::CMsg& msg);
    void SubWeaponActiveEventHandler();
    void SubWeaponDeActiveEventHandler();
    void StorageMainWeapon();
    const sITEM_TBLDAT* TakeOffSubWeapon(int activate);
    // The slot list of a creation: one id and grade per slot, and the records found.
    void DressFromSlots(const std::array<std::uint32_t, kSlotCount>& ids,
                        const std::array<std::uint8_t, kSlotCount>& grades, bool avatar);
    std::uint16_t CostumeMaskOfIds(bool& exists) const;
    CQelPLItem* MakeItem(std::uint8_t slot, const sITEM_TBLDAT* record, std::uint8_t grade, bool actModel);
    void Register(std::uint8_t slot, const sITEM_TBLDAT* record);
    void RegisterAsCostume(CQelPLItem* item, std::uint16_t mask);
    void Unregister(std::uint8_t slot, const sITEM_TBLDAT* record);
    void RemoveItem(std::uint8_t slot);
    void MakeSubWeaponController(std::uint8_t slot);
    void DropSubWeaponController();
    void ReleaseEmblemTexture();

    int m_bPreview = 0;
    CQelSob* m_pSobObj = nullptr;
    CQelPLCharacter* m_pCharacter = nullptr;
    std::array<SEquipItem, kSlotCount> m_aEquip{};
    std::unique_ptr<CQelSubWeaponController> m_pSubWeaponController;
    int m_bSubWeaponActive = 0;
    std::uint8_t m_byStorageCount = 0;
    std::array<SStorage, kStorageCount> m_aStorage{};
    int m_bVisible = 1;
    int m_bAllLoaded = 0;
    int m_bOwnerReady = 0;
    unsigned char m_byAlpha = 255;
    unsigned char m_byRed = 255;
    unsigned char m_byGreen = 255;
    unsigned char m_byBlue = 255;
    std::unique_ptr<sEmblemFactor> m_pEmblemFactor;
    RwTexture* m_pEmblemTexture = nullptr; // one reference, given back through the emblem maker
};
