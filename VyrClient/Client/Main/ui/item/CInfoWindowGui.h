// The information window: the one tooltip of the game screen, its two
// comparison windows, and the pages that describe what lies under the pointer.
// Each family of pages has its own source beside this one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"

namespace gui {
class CComponent;
class CMDStaticBox;
} // namespace gui
class CQelSobItem;
class CQelSobItemAttr;
class CQelSobAvatarAttr;
struct sITEM_TBLDAT;
struct sQUESTITEM_TBLDAT;

class CInfoWindowGui : public CQelPLGui, public IVyrInfoWindow
{
public:
    explicit CInfoWindowGui(const char* name);
    ~CInfoWindowGui() override;

    bool Create();
    void Destroy() override;
    void Show(bool bShow) override;
    void CalcPos(int iX, int iY) override;

    // IVyrInfoWindow
    CQelPLGui* AsGui() override { return this; }
    bool CreateWindow() override { return Create(); }
    void DestroyWindow() override { Destroy(); }
    void ShowWindow(bool bShow) override { Show(bShow); }
    bool FillState(int iState, void* pData) override;

    gui::CMDStaticBox* GetInfoBox() const { return m_pmdbInfo; }
    gui::CMDStaticBox* GetInfoBox2() const { return m_pmdbInfo2; }
    gui::CMDStaticBox* GetInfoBox3() const { return m_pmdbInfo3; }
    gui::CComponent* GetMain() const { return m_pdlgMain; }
    gui::CComponent* GetMain2() const { return m_pdlgMain2; }
    gui::CComponent* GetMain3() const { return m_pdlgMain3; }

    // Item information
    void SetItemInfo(CQelSobItem* pItem);
    void SetItemInfo(gui::CMDStaticBox* pBox, CQelSobItem* pItem, CQelSobItemAttr* pAttr, int bClear);
    void SetTableItemInfo(sITEM_TBLDAT* pData);
    void SetTableItemInfo(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, int bClear);
    void SetProfileItemInfo(sITEM_PROFILE* pProfile);
    void SetProfileItemInfo(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, sITEM_PROFILE* pProfile, int bClear);
    void SetUnIdentifiedInfo();
    void SetUnIdentifiedInfo(gui::CMDStaticBox* pBox);
    void SetJustItemNameInfo(sITEM_TBLDAT* pData);
    void SetQuestItemInfo(sQUESTITEM_TBLDAT* pData);
    void EquipInfoProc(sITEM_TBLDAT* pData);
    bool SetEquipInfo(gui::CMDStaticBox* pBox, unsigned int uiSerial);

    void SetItemInfo_Name(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byGrade,
                          std::uint8_t byRank);
    void SetItemInfo_CommonPointType(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData);
    void SetItemInfo_Attr_Info(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byAttribute);
    void SetItemInfo_EquipLimit(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, const CQelSobAvatarAttr* pAvatar);
    bool SetItemInfo_SpecialClass(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, const CQelSobAvatarAttr* pAvatar);
    void SetItemInfo_Parameter(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byGrade);
    void SetItemInfo_SpecialEffect(gui::CMDStaticBox* pBox);
    bool SetItemInfo_Option(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint32_t uiOption, bool bTitle,
                            bool bBlank, int iOptionNumber, unsigned int uiColor);
    bool SetItemInfo_RandomOption(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, const std::uint8_t* pOptionSet,
                                  int iFlag, bool bBlank, int iOptionNumber, unsigned int uiColor);
    void SetItemInfo_Durablity(gui::CMDStaticBox* pBox, std::uint8_t byCurrent, std::uint8_t byMaximum,
                               bool bMaximumOnly);
    void SetItemInfo_SetItem(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData);
    bool SetItemInfo_LimitState(gui::CMDStaticBox* pBox, sITEM_TBLDAT* pData, CQelSobItemAttr* pItemAttr,
                                sITEM_PROFILE* pProfile);
    void SetItemInfo_SellPrice(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, unsigned int uiStackCount);
    void SetItemInfo_RepairCost(gui::CMDStaticBox* pBox, const sITEM_TBLDAT* pData, std::uint8_t byCurrent,
                                std::uint8_t byMaximum);

    // The common line helpers every page uses.
    // A display text by key: "String not found" in a developer build when the key is missing, else null.
    static const wchar_t* InfoText(const std::string& key);
    // A line of a display text; a missing key leaves the line out outside developer builds.
    static void AddKeyLine(gui::CMDStaticBox* pBox, const char* name, const std::string& key, unsigned int uiFont,
                           unsigned int uiStyle, unsigned int uiColor, int iX = 0, int bAttach = 0);
    // A line of a display text formatted by the checked formatter with the given values.
    static void AddFormatLine(gui::CMDStaticBox* pBox, const char* name, const std::string& key,
                              std::initializer_list<long long> numbers, std::initializer_list<std::wstring> texts,
                              unsigned int uiFont, unsigned int uiStyle, unsigned int uiColor, int iX = 0,
                              int bAttach = 0);
    static void AddTextLine(gui::CMDStaticBox* pBox, const char* name, const std::wstring& text, unsigned int uiFont,
                            unsigned int uiStyle, unsigned int uiColor, int iX = 0, int bAttach = 0);
    // The text of an entry of a game text table (its category), empty when missing.
    static std::wstring TableText(int iCategory, std::uint32_t uiIndex);

private:
    void ErrorLine(const char* text);
    void ItemObjectForm(gui::CMDStaticBox* pBox, CQelSobItemAttr* pAttr, int bClear);

    gui::CComponent* m_pdlgMain = nullptr;
    gui::CComponent* m_pdlgMain2 = nullptr;
    gui::CComponent* m_pdlgMain3 = nullptr;
    gui::CMDStaticBox* m_pmdbInfo = nullptr;
    gui::CMDStaticBox* m_pmdbInfo2 = nullptr;
    gui::CMDStaticBox* m_pmdbInfo3 = nullptr;
};

// An item data record (132 bytes) as the profile the item pages read.
sITEM_PROFILE Vyr_ItemDataToProfile(const std::uint8_t* data);
