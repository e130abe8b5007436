// The desktop quest list, dialog 74: the quests the avatar has in progress,
// grouped under their areas or categories, and the count held against the
// most a player may hold.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/IQuestListSource.h"
#include "VyrClient/Client/Main/ui/quest/CQuestList.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
class CPos;
class CQuestGui;
class CQuestInventoryGui;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CQuestListGui : public CQelPLGui, public RWS::CEventHandler, public IQuestListSource
{
public:
    static constexpr int kDialogId = DIALOG_QUESTLIST;
    static constexpr int kMaxQuests = 30;

    explicit CQuestListGui(const char* name);
    ~CQuestListGui() override;

    bool Create(CQuestGui* hub);
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    // Appends one record per quest in progress.
    void GetQuestList(std::list<stQUESTLISTDATA>& list) const override;
    int GetQuestCount() const { return m_iQuestCount; }
    // Gives back every row's indicator toggle, taken while a time-machine quest or rank battle ran.
    void RestoreIndicator();
    CQuestList* GetTree() const { return m_pQuestList.get(); }
    CQuestInventoryGui* GetInventory() const { return m_pQuestInventory.get(); }

    void OnClickedBtnExit(gui::CComponent* component);
    void OnClickedBtnHelp(gui::CComponent* component);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);

private:
    void ShowCount(const wchar_t* format);
    void RemoveQuest(std::uint16_t questId);

    gui::CButton* m_pbtnExit = nullptr;
    gui::CButton* m_pbtnHelp = nullptr;
    gui::CStaticBox* m_pstbTitle = nullptr;
    gui::CStaticBox* m_pstbNoQuest = nullptr;
    gui::CStaticBox* m_pstbQuestTotalCount = nullptr;
    gui::CStaticBox* m_pstbInventoryTitle = nullptr;
    std::unique_ptr<CQuestList> m_pQuestList;
    std::unique_ptr<CQuestInventoryGui> m_pQuestInventory;
    int m_iQuestCount = 0;
    std::vector<gui::CSlot> m_vecSlots;
};
