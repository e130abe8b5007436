// The desktop quest list, dialog 74: the quests the avatar has in progress, in
// the order they were registered, with their sort types.
#pragma once

#include <cstdint>
#include <list>

#include "VyrClient/Client/Main/dialogs/CQelPLGui.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "core/RwsEventHandler.h"

struct stQUESTLISTDATA {
    sTS_KEY sTSKey;
    std::uint32_t eSortType;
};

class CQuestListGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = 74;

    explicit CQuestListGui(const char* name);
    ~CQuestListGui() override;

    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    // Appends one record per quest in progress.
    void GetQuestList(std::list<stQUESTLISTDATA>& list) const;

private:
    std::list<stQUESTLISTDATA> m_listQuest;
};
