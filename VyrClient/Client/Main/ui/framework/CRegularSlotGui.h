// A slot that shows what its serial names: an item of the tables or in a bag,
// a skill or a combo-skill set, with the item's stack count and a price.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CSlotGui.h"

class CQelSobItem;
class CQelSobItemAttr;
struct sITEM_TBLDAT;
struct sITEM_OPTION_TBLDAT;
struct sTBLDAT;

enum eREGULAR_SLOT_TYPE : int {
    REGULAR_SLOT_CAPSULE = 0,
    REGULAR_SLOT_ITEM_TABLE = 1,
    REGULAR_SLOT_ITEM_SOB = 2,
    REGULAR_SLOT_CAPSULE_2 = 3,
    REGULAR_SLOT_SKILL_TABLE = 4,
    REGULAR_SLOT_NONE = 5,
    REGULAR_SLOT_QZB_TABLE = 6,
    REGULAR_SLOT_UNTYPED = 7,
};

class CRegularSlotGui : public CSlotGui
{
public:
    static constexpr unsigned int INVALID_SERIAL = 0xFFFFFFFF;

    CRegularSlotGui();
    ~CRegularSlotGui() override;

    int Create(gui::CComponent* pParent, int owner, eREGULAR_SLOT_TYPE type, unsigned int flags);
    int SetSerialType(eREGULAR_SLOT_TYPE type);
    int SetIcon(unsigned int serial, unsigned int count);
    int SetIcon(const char* name, unsigned int count);
    void SetCount(unsigned int count);
    void Clear();
    void Destroy();
    void Paint(bool bTop);

    sITEM_TBLDAT* GetItemTable() const;
    eREGULAR_SLOT_TYPE GetSerialType() const { return m_eSerialType; }
    unsigned int GetSerial() const { return m_uiSerial; }
    CQelSobItem* GetSobItem() const { return m_pSobItem; }
    CQelSobItemAttr* GetSobItemAttr() const { return m_pSobItemAttr; }
    int IsOnlyUsableIcon() const { return m_bOnlyIcon; }
    void SetPrice(unsigned int price) { m_uiPrice = price; }
    unsigned int GetPrice() const { return m_uiPrice; }
    void SetOptionFlag(int flag) { m_iOptionFlag = flag; }
    unsigned int GetOwner() const { return m_uiOwner; }
    sITEM_OPTION_TBLDAT* GetOptionTable() const { return m_pOptionTable; }

private:
    void Reset();
    // The icon file of the serial, or null; the records found on the way are kept.
    const char* FindIcon(unsigned int serial);
    void FindOption(const sITEM_TBLDAT* item);

    eREGULAR_SLOT_TYPE m_eSerialType = REGULAR_SLOT_UNTYPED;
    int m_iOptionFlag = 0;
    unsigned int m_uiSerial = INVALID_SERIAL;
    int m_bOnlyIcon = 0;
    unsigned int m_uiPrice = 0;
    CQelSobItem* m_pSobItem = nullptr;
    CQelSobItemAttr* m_pSobItemAttr = nullptr;
    sTBLDAT* m_pTable = nullptr;
    sITEM_OPTION_TBLDAT* m_pOptionTable = nullptr;
};
