// CQelPLEquipItem: what a player character wears: the items the simulation
// equips and the default head, face and body pieces of the character's kind,
// which show wherever nothing else is worn. It applies the face textures and
// blinks the eyes, gives the character its skin and hair colours, and passes
// the character's alpha, colour, visibility, culling and material switches on.
#pragma once

#include <list>
#include <map>

#include "presentation/character/QelDefaultItemTable.h"

class CQelPLCharacter;
class CQelPLItem;
struct RwTexture;

// The equipment slot of an item (its property's SLOT_TYPE) for the slots the equipment keys.
enum EItemEquipSlotType : unsigned int {
    ITEM_EQUIP_SLOT_HEAD = 1,
    ITEM_EQUIP_SLOT_FACE = 2,
    ITEM_EQUIP_SLOT_JACKET = 3,
    ITEM_EQUIP_SLOT_PANTS = 4,
    ITEM_EQUIP_SLOT_BOOTS = 5,
    ITEM_EQUIP_SLOT_TWO_HAND = 6,
};

class CQelPLEquipItem
{
public:
    CQelPLEquipItem() = default;
    CQelPLEquipItem(const CQelPLEquipItem&) = delete;
    CQelPLEquipItem& operator=(const CQelPLEquipItem&) = delete;
    ~CQelPLEquipItem() { Destroy(); }

    void SetOwner(CQelPLCharacter* pOwner) { m_pOwner = pOwner; }
    // Builds the default pieces; 0 when one of them cannot be made (those made stay).
    int Create(unsigned int uiClass, unsigned int uiRace, unsigned int uiGender, unsigned int uiHeadType,
               unsigned int uiFaceType, unsigned int uiSkinColor, unsigned int uiHeadColor, int bAdult);
    void Destroy();
    // Blinks the face and applies every loaded item to the loaded owner.
    int Update(float fElapsed);
    int RenderToTexture();

    void AddItem(CQelPLItem* pItem, int bAttach);
    void AddCItem(CQelPLItem* pItem, int bAttach, unsigned int uiCostumeFlags);
    void RemoveItem(CQelPLItem* pItem);
    void RemoveCItem(CQelPLItem* pItem, unsigned int uiCostumeFlags);
    // Attaches the slot's default piece again, if it has one.
    void AddItem(EItemEquipSlotType eSlot);
    CQelPLItem* GetDefItem(unsigned int uiSlot) const;
    // Whether every default piece's model has arrived.
    int IsDefItemLoadComplete() const;
    void SetDefItem(CQelPLItem* pItem, unsigned int uiSlot);
    int SetChangeDefHeadItem(EClassGenderType eType, unsigned int uiHeadType, unsigned int = 0);
    int SetChangeDefFaceItem(EClassGenderType eType, unsigned int = 0, unsigned int = 0);
    int SetChangeDefBodyItem(EClassGenderType eType, unsigned int uiSlot, unsigned int = 0);
    void SetApplyFaceData(CQelPLItem* pFaceItem);
    void SetChangeFaceEnable(int bEnable);
    int IsChangeFaceEnable() const { return m_bFaceChangeEnable; }

    void SetDefItemAlpha(unsigned char byAlpha);
    void SetDefItemWeightAlpha(float fWeightAlpha);
    void SetDefItemColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    void SetDefItemAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    void SetDefItemVisible(int bVisible);
    // Every default item and every attached item.
    void SetItemPicking(int bEnable);
    void SetCullFlags(unsigned int uiFlags, int bEnable);
    void SetCullFlags(unsigned int uiFlags);
    void SetPetrifyMaterial(int bOn);
    void SetSimpleMaterial(int bOn);

    const std::list<CQelPLItem*>& GetAttachItems() const { return m_listItem; }
    int GetFaceState() const { return m_iFaceState; }
    float GetNextChangeTime() const { return m_fNextChangeTime; }

private:
    EClassGenderType ClassGenderType() const;
    // Makes one default piece by its key name under the slot; 0 when the entity cannot be made.
    int MakeDefItem(const char* pKeyName, unsigned int uiSlot, const char* pFailure);
    void RemoveFirst(bool (*pMatch)(CQelPLItem*, int), int iSlot);

    std::list<CQelPLItem*> m_listItem;
    std::map<unsigned int, CQelPLItem*> m_mapDefItem;
    CQelPLCharacter* m_pOwner = nullptr;
    unsigned int m_uiClass = 0;
    unsigned int m_uiRace = 0;
    unsigned int m_uiGender = 0;
    unsigned int m_uiHeadType = 0;
    unsigned int m_uiFaceType = 0;
    unsigned int m_uiSkinColor = 0;
    unsigned int m_uiHeadColor = 0;
    int m_bAdult = 0;
    int m_bFaceApplied = 0;
    int m_bHeadColorApplied = 0;
    float m_fBaseInterval = 2.0f;
    float m_fNextChangeTime = 4.0f;
    float m_fClosedTime = 0.12f;
    float m_fElapsed = 0.0f;
    int m_iFaceState = 0;
    RwTexture* m_pFaceMultiTexture[2] = {nullptr, nullptr};
    RwTexture* m_pFaceBaseTexture = nullptr;
    int m_bFaceChangeEnable = 1;
};
