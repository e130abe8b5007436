// What the quest windows that show one quest with its rewards share: the
// title block, eight reward slots (four selectable, then four default) with
// their numbers and tooltips, and the request on display that the answer to
// the trigger system carries back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrClient/Client/Main/ui/framework/InfoWndPayloads.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

class CKey;
class CPos;
class CQelTCUnit;
class CQuestGui;
class CQuestMovil;
struct SQelEventQuestDirect_Forward;
namespace RWS {
struct CMsg;
}
namespace gui {
class CButton;
class CComponent;
class CHtmlBox;
class CStaticBox;
class CTexture;
} // namespace gui

class CQuestCommonGui : public CQelPLGui
{
public:
    static constexpr int kSlots = 8;
    static constexpr int kSelectSlots = 4;
    // Every reward tooltip names the reward dialog as its owner.
    static constexpr int kTooltipOwner = 95;

    CQuestCommonGui(const char* name, int dialogId);
    ~CQuestCommonGui() override;

    void InitQuestData();
    void SetQuestTitle(std::uint32_t title, std::uint32_t category, std::int32_t gradeType);
    void SetRewardRectHardcode();
    void SetRewardSlot(int slot, const sREWARD_INFO& reward);
    bool CreateStackNumber(int slot, std::uint32_t amount);
    void DeleteAllRewardSlot();
    void ShowInfoWnd(int slot);
    int GetRewardSlotIdx(int x, int y) const;
    bool IsAvailableSelect(int slot) const;
    // Answers a request that cannot be shown now: refused, nothing chosen.
    static void RefuseRequest(const SQelEventQuestDirect_Forward& forward, const sTS_KEY& key);

    void OnMouseMove(int flags, int x, int y);
    void OnMouseOut(gui::CComponent* component);
    void OnPaint();
    void OnMove(int x, int y);
    // The conversation box's wheel, the press that raises the window, and a move with the touch panel's icons.
    void OnWheelMove(int flags, short delta, CPos& pos);
    void OnCaptureMouseDown(const CKey& key);
    void OnMoveWindow(int x, int y);

    const sREWARD_INFO& GetReward(int slot) const { return m_aReward[slot]; }
    const CRectangle& GetSlotRect(int slot) const { return m_artSlot[slot]; }
    CSurfaceGui& GetSlotSurface(int slot) { return m_asurSlot[slot]; }
    gui::CStaticBox* GetStackNumber(int slot) const { return m_apStackNumber[slot]; }
    int GetFocusSlot() const { return m_iFocusSlot; }
    CQelTCUnit* GetTCUnit() const { return m_pTCUnit; }
    const sTS_KEY& GetTSKey() const { return m_sTSKey; }
    std::uint32_t GetTitleText() const { return m_uiTitle; }
    gui::CStaticBox* GetQuestTitleBox() const { return m_pstbQuestTitle; }
    gui::CStaticBox* GetQuestGradeBox() const { return m_pstbQuestGrade; }
    gui::CStaticBox* GetExpAmountBox() const { return m_pstbRewardGetExpAmountText; }
    gui::CStaticBox* GetMoneyAmountBox() const { return m_pstbRewardGetKoldaAmountText; }
    gui::CStaticBox* GetSelectCountBox() const { return m_pstbRewardSelectAmountText; }

protected:
    bool HoldsRequest() const { return m_pTCUnit != nullptr; }
    // Binds the shared components of the dialog's own form; false when one is missing.
    bool BindCommonComponents();
    void HideTooltip();
    // Closes through the dialog manager, whose switch then answers with the flag.
    void CloseWindow(bool accepted);
    // The dialog manager's close of an NPC dialog and the removal of the quest on display.
    void HandleCloseEvents(RWS::CMsg& msg);
    // Slots, components and pages.
    void DestroyWindow();
    void EmptySlot(int slot);
    // The touch panel's widgets take the places of the shared handles.
    void UseTouchWidgets(CQuestMovil& touchView);
    void MovilDisponer(CQuestMovil& touchView, const sREWARD_INFO* selectable, const sREWARD_INFO* basic, unsigned int exp,
                       unsigned int money, bool countWanted);
    void MovilIconos(CQuestMovil& touchView);
    // Fills the slots (selectable k, then default k), the amounts, the names and numbers.
    void ShowRewards(CQuestMovil& touchView, const sREWARD_INFO* basic, const sREWARD_INFO* selectable, unsigned int exp,
                     unsigned int money);
    void Hold(const SQelEventQuestDirect_Forward& forward, const sTS_KEY& key);
    // Answers the request on display and forgets it; nothing when none is held.
    void AnswerRequest(std::int32_t kind, bool accepted, std::int32_t reward = -1);
    void CenterOnScreen();
    // The quest text as mark-up, or the box cleared when the record is missing.
    static void ShowQuestHtml(gui::CHtmlBox* box, std::uint32_t index);
    // Opens the window for the request it holds; a refused open answers no at once.
    void OpenForRequest(std::int32_t kind);
    // The slot's own tooltip kind and the data it points at; false for an empty slot or a missing record.
    bool TooltipOf(int slot, int& kind, void*& data);

    int m_iDialogId;
    CQuestMovil* m_pTouch = nullptr;
    gui::CStaticBox* m_pstbConvTitle = nullptr;
    gui::CHtmlBox* m_phbxConv = nullptr;
    bool m_bAccepted = false;
    std::vector<gui::CSlot> m_vecSlots;
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CButton* m_pbtnExit = nullptr;
    gui::CStaticBox* m_pstbQuestTitle = nullptr;
    gui::CStaticBox* m_pstbQuestGrade = nullptr;
    gui::CStaticBox* m_pstbBasicRewardText = nullptr;
    gui::CStaticBox* m_pstbSelectRewardText = nullptr;
    gui::CStaticBox* m_pstbRewardGetExpText = nullptr;
    gui::CStaticBox* m_pstbRewardGetExpAmountText = nullptr;
    gui::CStaticBox* m_pstbRewardGetKoldaText = nullptr;
    gui::CStaticBox* m_pstbRewardGetKoldaAmountText = nullptr;
    gui::CStaticBox* m_pstbRewardSelectText = nullptr;
    gui::CStaticBox* m_pstbRewardSelectAmountText = nullptr;

    std::array<CRectangle, kSlots> m_artSlot{};
    std::array<CSurfaceGui, kSlots> m_asurSlot;
    std::array<gui::CTexture*, kSlots> m_apSlotTexture{};
    std::array<gui::CStaticBox*, kSlots> m_apStackNumber{};
    std::array<sREWARD_INFO, kSlots> m_aReward{};
    int m_iFocusSlot = -1;
    CQelTCUnit* m_pTCUnit = nullptr;
    sTS_KEY m_sTSKey;
    std::uint32_t m_uiTitle = 0xFFFFFFFF;
    // What a type-17 tooltip points at while it is open.
    stINFOWND_REWARD m_sTooltipValue{};
};
