// The scrolling list of the NPC conversation menu: the quests offered here,
// the NPC's services, a request's choices and the exit, with what the
// trigger system's answers need (the request's key and sync unit, the quest
// target). A click only stores a rebuild, run at the list's next paint.
#pragma once

#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "gui/core/CSurface.h"

class CMultiDialogGui;
struct sITEM_TBLDAT;
class CQelTCUnit;

class CCommandList : public CGuiLineTree
{
public:
    CCommandList() = default;
    ~CCommandList() override;

    bool Create(CRectangle& rect, gui::CComponent* parent, int lineHeight, int lineGap, int indent, int scrollBarWidth,
                CMultiDialogGui* owner);
    void Destroy() override;

    void SendQuest();
    void RegistCommand(int command, std::uint8_t job);
    void RegistQuestCommand(std::uint32_t textId, std::uint32_t selection);
    void RegistExitCommand(int entryKind);
    void SendUserSelect(int selection, bool selected);

    void OnClear();
    void ClearState_No();
    void ClearState_ClearAndMakeQuest();
    void ClearState_ClearAndMakeGuildMenu();
    void ClearState_ClearAndMakeGuildPointMenu();
    void ClearState_ClearAndMakeGuildContributionMenu();
    void ClearState_ClearAndMakeBuyBankMenu();

    // The guild's contribution amounts, entries 24 to 28 of the contribution menu.
    static constexpr std::uint32_t kContributions[] = {50000, 100000, 500000, 1000000, 10000000};
    static constexpr int kFirstContribution = 24;
    // A guild or dojo function's entry: 29 + the function id.
    static constexpr int kFirstFunction = 29;

    // The item that buys warehouse slot 1 or 2 at an NPC: its first merchant's second or third item;
    // null (logged) when the NPC has no merchant or the merchant no such item.
    static const sITEM_TBLDAT* BankSlotItem(std::uint32_t npcSerial, int slot);

    // A surface of the menu's page; empty when the page has none of that name.
    static gui::CSurface MenuSurface(const char* name);

    CMultiDialogGui* GetOwner() const { return m_pOwner; }

    void (CCommandList::*m_pfnClearState)() = &CCommandList::ClearState_No;
    std::uint32_t m_uiQuestTargetID = 0xFFFFFFFF;
    eEVENT_GEN_TYPE m_eEventType = static_cast<eEVENT_GEN_TYPE>(255);
    sTS_KEY m_sTSKey;
    CQelTCUnit* m_pTCUnit = nullptr;

private:
    // The entries of the quests the agency offers for the stored target; false when it is not ready.
    bool AppendQuests();
    void AddEntry(int id, const char* icon, const std::wstring& caption, int kind);

    gui::CSlot m_slotPaint;
    CMultiDialogGui* m_pOwner = nullptr;
};
