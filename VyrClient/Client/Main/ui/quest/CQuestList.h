// The quest list's tree: one group row per area or category, the quests
// under it in the order they were registered. Groups are keyed by their
// name, so two categories whose names match share one row.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrClient/Client/Main/ui/framework/stQUESTLISTDATA.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"

struct SQelEventRegQuest_Nfy;
class CQuestNode;

class CQuestList : public CGuiLineTree
{
public:
    CQuestList() = default;
    ~CQuestList() override;

    bool Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin, int nChildXMargin,
                int nScrollBarWidth) override;

    // Adds the quest's row, or moves it to the end of its group when it is there already.
    void RegistQuest(const SQelEventRegQuest_Nfy* notice);
    // False when the quest has no row; an emptied group goes with it.
    bool RemoveQuest(std::uint16_t questId);
    CQuestNode* FindQuest(std::uint16_t questId);
    void GetQuestList(std::list<stQUESTLISTDATA>& out) const;
    void RestoreIndicator();
    bool IsEmpty() const;

    int RegionNameToID(const std::wstring& name);
    static std::wstring RegionName(std::uint32_t sortType, std::uint32_t areaTextId);

private:
    std::map<std::wstring, int> m_mapRegion;
    // Group ids start above every 16-bit quest id and are never reused for another name.
    static int s_nextRegionId;
};
