// A small tracker of the running quests of one quest type: the title of one of
// them and up to four lines of its progress and time left, in five static boxes
// its owner dialog keeps. It follows the quest messages itself and shows the
// next tracked quest on request.
#pragma once

#include <cstdint>
#include <list>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CStaticBox;
}

class CLittleQuestContainer : public RWS::CEventHandler
{
public:
    static constexpr unsigned int kColorOpen = 0x64FF64;
    static constexpr unsigned int kColorMet = 0xA8A8A8;
    static constexpr int kLineBoxes = 4;

    struct sQuestData {
        sTS_KEY sTSKey;
        std::uint32_t uiQuestType;
        std::uint32_t uiTitle;
        std::int32_t eProgType; // -1: the quest names no progress
        uSTOC_EVT_DATA uProgData;
        std::int32_t nRemainTime; // milliseconds; -1: no time limit
    };
    static_assert(sizeof(sQuestData) == 96);

    CLittleQuestContainer() = default;
    ~CLittleQuestContainer() override;

    bool Create(unsigned int type, gui::CStaticBox* title, gui::CStaticBox* line1, gui::CStaticBox* line2,
                gui::CStaticBox* line3, gui::CStaticBox* line4);
    void Destroy();

    // The running quests of the tracked type, from the quest list dialog.
    void InitQuestData();
    // Shows the quest, or hides every box for none.
    void SetIndicator(sQuestData* quest);
    void NextQuest();
    void DelData(unsigned short& questId);
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint32_t GetShownQuest() const { return m_uiQuestID; }
    const std::list<sQuestData*>& GetQuests() const { return m_listQuest; }

private:
    // A quest of the tracked type from its running controller; null when it has none.
    sQuestData* MakeData(const sTS_KEY& key, const char* where) const;
    std::list<sQuestData*>::iterator Find(std::uint16_t questId);
    // The quest after `it`, wrapping to the first.
    std::list<sQuestData*>::iterator After(std::list<sQuestData*>::iterator it);
    void Unlink();

    std::uint32_t m_uiQuestType = 0xFFFFFFFF;
    std::uint32_t m_uiQuestID = 0xFFFFFFFF;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_apLine[kLineBoxes] = {};
    std::list<sQuestData*> m_listQuest;
    bool m_bLinked = false;
};
