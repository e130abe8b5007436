// The technic tab: the avatar's crafting level and experience against the
// experience its level needs.
#include "VyrClient/Client/Main/ui/status/CStatusTechnicTab.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemMixExpTable.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace cstatustechnictab_detail {

// The pointer and the length come from the same local string, which lives through the call. The
// length counts wide characters, not bytes, and leaves out the terminator.
void Html(gui::CHtmlBox* box, const char* key)
{
    const std::wstring text = DisplayText(key);
    box->SetHtmlFromMemory(text.c_str(), static_cast<int>(text.size()));
}

} // namespace cstatustechnictab_detail

using namespace cstatustechnictab_detail;

// The nine widgets tested below are required, and without one of them nothing is connected or
// written. The special guide is kept only in a local, since it is filled here once and then
// hidden, while Refresh writes the normal guide again.
bool CStatusTechnicTab::Create(CQelPLGui* owner)
{
    m_byExpanded = 1;
    m_pRoot = owner->GetComponent("dlgTechnic");
    m_pExpand = dynamic_cast<gui::CButton*>(owner->GetComponent("btnQuiboExpand"));
    m_pReduce = dynamic_cast<gui::CButton*>(owner->GetComponent("btnQuiboReduce"));
    m_pMix = owner->GetComponent("dlgQuiboMix");
    m_pLevelData = dynamic_cast<gui::CStaticBox*>(owner->GetComponent("stbMixLevelData"));
    m_pExpData = dynamic_cast<gui::CStaticBox*>(owner->GetComponent("stbMixExpData"));
    m_pExpBar = dynamic_cast<gui::CProgressBar*>(owner->GetComponent("pgbMixExpData"));
    m_pNormalGuide = dynamic_cast<gui::CHtmlBox*>(owner->GetComponent("htmlNormalGuide"));
    auto* special = dynamic_cast<gui::CHtmlBox*>(owner->GetComponent("htmlSpecialGuide"));
    if (!m_pRoot || !m_pExpand || !m_pReduce || !m_pMix || !m_pLevelData || !m_pExpData || !m_pExpBar ||
        !m_pNormalGuide || !special)
        return false;
    m_pExpand->SetText(DisplayText("DST_STATUS_TECHNIC_QUIBOMIX_TITLE").c_str());
    m_pReduce->SetText(DisplayText("DST_STATUS_TECHNIC_QUIBOMIX_TITLE").c_str());
    m_vecSlots.push_back(m_pExpand->SigClicked().Connect(this, &CStatusTechnicTab::OnClickedBtnExpandQuiboMix));
    m_vecSlots.push_back(m_pReduce->SigClicked().Connect(this, &CStatusTechnicTab::OnClickedBtnReduceQuiboMix));
    // These labels are optional: one that is missing is skipped and Create still succeeds.
    for (const auto& [box, key] :
         {std::pair{"stbMixlevel", "DST_STATUS_TECHNIC_QUIBOMIX_MIXLEVEL"},
          std::pair{"stbMixExp", "DST_STATUS_TECHNIC_QUIBOMIX_MIXEXPDATA"},
          std::pair{"stbNormalMix", "DST_STATUS_TECHNIC_QUIBOMIX_INFO"},
          std::pair{"stbNormalRequireGuide", "DST_STATUS_TECHNIC_QUIBOMIX_INFO_GUIDE"},
          std::pair{"stbSpecialMix", "DST_STATUS_TECHNIC_QUIBOMIX_SPECIAL_SKILL"},
          std::pair{"stbSpecialRequireGuide", "DST_STATUS_TECHNIC_QUIBOMIX_SPECIAL_SKILL_GUIDE"}})
        if (auto* label = dynamic_cast<gui::CStaticBox*>(owner->GetComponent(box)))
            label->SetText(DisplayText(key).c_str());
    // Stays in the box only until a Refresh gets to its end, which puts the text of another key
    // there.
    Html(m_pNormalGuide, "DST_STATUS_TECHNIC_QUIBOMIX_INFO_GUIDE_HTML");
    Html(special, "DST_STATUS_TECHNIC_QUIBOMIX_SPECIAL_SKILL_GUIDE_HTML");
    for (const char* hidden : {"stbSpecialMix", "stbSpecialRequireGuide", "htmlSpecialGuide"})
        if (gui::CComponent* part = owner->GetComponent(hidden))
            part->Show(false);
    m_pExpand->Show(!m_byExpanded);
    m_pReduce->Show(m_byExpanded != 0);
    m_pMix->Show(m_byExpanded != 0);
    // Refresh works out the bar's position as a percentage, so the range has to be 0 to 100 and be
    // set before the call below.
    m_pExpBar->SetRange(0, 100);
    // With no payload this fills the boxes without raising an alarm. If the crafting state or its
    // table record is not there yet, the boxes stay as they are and Create still returns true.
    Refresh(nullptr);
    return true;
}

// Takes level and experience from the avatar's crafting state and the needed experience from the
// table record of that level. Each early return leaves the earlier texts and bar in place and
// raises no alarm, even with a payload.
void CStatusTechnicTab::Refresh(const void* payload)
{
    const CQelSLQuiboMix* mix = Avatar_QuiboMix();
    if (!mix)
        return;
    const std::uint8_t level = mix->GetMixLevel();
    const std::uint32_t exp = mix->GetMixExp();
    CTableContainer* tables = API_GetTableContainer();
    CTable* table = tables ? tables->GetTable(CTableContainer::TABLE_ITEM_MIX_EXP) : nullptr;
    auto* record = table ? dynamic_cast<sITEM_MIX_EXP_TBLDAT*>(table->FindData(level)) : nullptr;
    if (!record) {
        RWS_ASSERT(false, "Not Exist sITEM_MIX_EXP_TBLDAT of index : " << int{level});
        return;
    }
    std::uint32_t needed = 0;
    // The needed experience is the first four bytes of abyReserved0. memcpy reads them as a number
    // without relying on the alignment of the byte array.
    std::memcpy(&needed, record->abyReserved0, sizeof needed);
    m_pLevelData->SetText(std::to_wstring(level).c_str());
    wchar_t text[128];
    std::swprintf(text, std::size(text), L"%u / %u", exp, needed);
    m_pExpData->SetText(text);
    // Whole percent, cut off and not rounded: 150 of 400 gives 37.5 and so 37, while 500 of 400
    // gives 125 and is held at 100. A need of 0 gives 0 instead of a division by zero.
    const int position =
        exp == 0 || needed == 0
            ? 0
            : std::min(100, static_cast<int>(static_cast<float>(exp) / static_cast<float>(needed) * 100.0f));
    if (payload) {
        // The cast is unchecked, so a caller may pass only this event's data or null.
        const auto& gain = *static_cast<const SQelEventQuiboMixItemMakeExpNfy*>(payload);
        if (gain.uiThird != 0) {
            CAlarmManager::GetInstance()->FormattedAlarmMessage("DST_NOTIFY_GAIN_MIX_EXP", 0, nullptr, gain.uiThird);
            // The position comes from the crafting state and not from the payload, so that state
            // must already hold the new experience. 399 of 400 gives 99 and no second message; 400
            // gives 100 and raises it, as does each later gain while the bar is full.
            if (position == 100)
                CAlarmManager::GetInstance()->AlarmMessage("DST_NOTIFY_GAIN_MIX_EXP_MAX", 0);
        }
    }
    m_pExpBar->SetPos(position);
    Html(m_pNormalGuide, "DST_STATUS_TECHNIC_QUIBOMIX_NORMAL_SKILL_GUIDE_HTML");
}

// Only visibility changes here. Refresh writes to the panel's widgets even while it is folded, so
// there is nothing to fill in on opening.
void CStatusTechnicTab::OnClickedBtnExpandQuiboMix(gui::CComponent*)
{
    m_byExpanded = 1;
    m_pExpand->Show(false);
    m_pReduce->Show(true);
    m_pMix->Show(true);
}

// The two buttons are switched together with the flag, so that one of them is there to click in
// either state.
void CStatusTechnicTab::OnClickedBtnReduceQuiboMix(gui::CComponent*)
{
    m_byExpanded = 0;
    m_pExpand->Show(true);
    m_pReduce->Show(false);
    m_pMix->Show(false);
}
