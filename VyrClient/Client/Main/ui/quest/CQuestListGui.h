// The desktop quest list, dialog 74: the quests the avatar has in progress, in
// the order they were registered, with their sort types, and the count held
// against the most a player may hold.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CQuestGui;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

struct stQUESTLISTDATA {
    sTS_KEY sTSKey;
    std::uint32_t eSortType;
};

class CQuestListGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = 74;
    static constexpr int kMaxQuests = 30;

    explicit CQuestListGui(const char* name);
    ~CQuestListGui() override;

    bool Create(CQuestGui* hub);
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    // Appends one record per quest in progress.
    void GetQuestList(std::list<stQUESTLISTDATA>& list) const;
    int GetQuestCount() const { return m_iQuestCount; }

    void OnClickedBtnExit(gui::CComponent* component);
    void OnClickedBtnHelp(gui::CComponent* component);

private:
    void ShowCount(const wchar_t* format);

    gui::CButton* m_pbtnExit = nullptr;
    gui::CButton* m_pbtnHelp = nullptr;
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CStaticBox* m_pstbNoQuest = nullptr;
    gui::CStaticBox* m_pstbQuestTotalCount = nullptr;
    gui::CStaticBox* m_pstbInventoryTitle = nullptr;
    std::list<stQUESTLISTDATA> m_listQuest;
    int m_iQuestCount = 0;
    std::vector<gui::CSlot> m_vecSlots;
};
