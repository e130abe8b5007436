// One skill tree of the skill tree window: the tree's layout script made into
// nodes and lines, each node wrapped in an item that binds the avatar's
// learned skill to it and runs its SP button (learn or upgrade) and its RP
// button (the RP bonus setup).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/item/stSkillUpgradeInfo.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CRadarEffect.h"
#include "shared/tables/Table.h"

class CKey;
class CQelSobIcon;
class CQelSobSkillAttr;
class CSkillCustomizeParser;
class CSkillCustomizeSkillItem;
namespace gui {
class CComponent;
class CDialog;
class CFlash;
class CScrollBar;
} // namespace gui

class CSkillCustomizeItem
{
public:
    explicit CSkillCustomizeItem(CSkillCustomizeSkillItem* node);
    ~CSkillCustomizeItem();
    CSkillCustomizeItem(const CSkillCustomizeItem&) = delete;
    CSkillCustomizeItem& operator=(const CSkillCustomizeItem&) = delete;

    void SetSobIcon(CQelSobIcon* icon, sTBLDAT* record);
    void SetInitSkill();
    void CheckSkillUpgrade();

    // The small mark of the skill's automatic RP bonus, or none.
    void SetRPType(const CQelSobSkillAttr* attr);

    void OnSPButtonClick(gui::CComponent*);
    void OnSPButtonEnter(gui::CComponent*);
    void OnSPButtonLeave(gui::CComponent*);
    void OnRPButtonClick(gui::CComponent*);
    void OnIconPaint();
    void OnIconMove(int x, int y);
    // A short right click uses the skill; held longer it applies the RP bonus instead. A left click picks the
    // skill up for the quick slots.
    void OnIconMouseDown(const CKey& key);
    void OnIconMouseUp(const CKey& key);
    void OnIconMouseEnter(gui::CComponent*);
    void OnIconMouseLeave(gui::CComponent*);
    void Update(float seconds);

    void ShowSkillInfownd(bool show);
    void SelectEffect(bool on);
    // The cooling sweep over the icon, started with the icon's whole cooling time.
    void CoolingEffect(bool start);
    void HidePickedUp() { m_surPickedUp.Show(false); }

    CSkillCustomizeSkillItem* GetNode() const { return m_pNode; }
    CQelSobIcon* GetSobIcon() const { return m_pSobIcon; }
    const stSkillUpgradeInfo& GetUpgradeInfo() const { return m_stUpgradeInfo; }
    bool IsLearnableFrameShown() const { return m_bLearnableFrame; }
    bool IsRPTypeShown() const { return m_bRPType; }
    int GetRightPress() const { return m_iRightPress; }
    int GetLeftPress() const { return m_iLeftPress; }
    bool IsPressedLook() const { return m_bPressedLook; }
    bool IsFocusShown() const { return m_surFocus.IsShow(); }
    bool IsPickedUpShown() const { return m_surPickedUp.IsShow(); }
    bool IsCooling() const { return m_Sweep.m_nRunning != 0; }
    gui::CFlash* GetSelectEffect() const { return m_pSelect; }

private:
    void ShowDefault();
    void SetPressedLook(bool on);
    void Shade(unsigned char shade);
    void PlaceOverlays();

    CSkillCustomizeSkillItem* m_pNode;
    CQelSobIcon* m_pSobIcon = nullptr;
    stSkillUpgradeInfo m_stUpgradeInfo;
    bool m_bLearnableFrame = false;
    CSurfaceGui m_surRPType;
    CSurfaceGui m_surFocus;
    CSurfaceGui m_surPickedUp;
    CSurfaceGui m_surLearnable;
    gui::CRadarEffect m_Sweep;
    gui::CFlash* m_pSelect = nullptr;
    bool m_bRPType = false;
    bool m_bPressedLook = false;
    int m_iLeftPress = 0;
    int m_iRightPress = 0;
    float m_fRightPressTime = 0.0f;
    std::vector<gui::CSlot> m_vecSlots;
};

class CSkillCustomizeItemGroup
{
public:
    CSkillCustomizeItemGroup(gui::CComponent* area, gui::CScrollBar* scroll);
    ~CSkillCustomizeItemGroup();
    CSkillCustomizeItemGroup(const CSkillCustomizeItemGroup&) = delete;
    CSkillCustomizeItemGroup& operator=(const CSkillCustomizeItemGroup&) = delete;

    // Reads "gui\skill\<file>".
    void GenerateSkillItem(const char* file, std::uint32_t classBit);
    // The same from a script in memory (tests and tools).
    void GenerateSkillItem(std::unique_ptr<CSkillCustomizeParser> parser, const char* file, std::uint32_t classBit);
    void ClearSkillItem();
    void SetSkillItem(TBLIDX tblidx, CQelSobIcon* icon, sTBLDAT* record);
    void SetRPType(TBLIDX tblidx, const CQelSobSkillAttr* attr);
    void CheckUpgradebleSkill();
    void CoolingEffectProc(TBLIDX tblidx, bool start);
    void SelectEffectProc(TBLIDX tblidx, bool on);
    void HidePickedUp();
    void SetInitSkill();
    void CheckSkillGroupShowAndSize();
    void CalcScrollBar();
    void SetOffset(int offset);
    void Show(bool show);
    void Update(float seconds);
    bool IsExistUpgradebleSkill();
    bool IsExistTrainableSkill() const;
    bool IsExistSelfTrainableSkill() const;

    std::uint32_t GetClassBit() const { return m_uiClassBit; }
    gui::CDialog* GetContainer() const { return m_pContainer; }
    CSkillCustomizeItem* GetItem(TBLIDX tblidx) const;
    const std::map<TBLIDX, std::unique_ptr<CSkillCustomizeItem>>& GetItems() const { return m_mapItems; }
    const CSkillCustomizeParser* GetParser() const { return m_pParser.get(); }

private:
    bool IsExistLearnable(bool selfTrain) const;

    gui::CDialog* m_pContainer = nullptr;
    gui::CScrollBar* m_pScroll = nullptr;
    std::unique_ptr<CSkillCustomizeParser> m_pParser;
    CRectangle m_rtFirst;
    std::uint32_t m_uiClassBit = 0;
    std::map<TBLIDX, std::unique_ptr<CSkillCustomizeItem>> m_mapItems;
};
