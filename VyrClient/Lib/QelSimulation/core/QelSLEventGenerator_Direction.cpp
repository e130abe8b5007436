// The senders a scripted direction uses (animations and narration balloons)
// and those of the stored display options.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "shared/tables/QuestNarrationTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace qelsl_direction_detail {

std::uint32_t ByteOrZero(std::uint8_t value)
{
    return value == 255 ? 0 : value;
}

std::wstring QuestText(CTableContainer* tables, std::uint32_t index)
{
    CTable* texts = tables ? tables->GetTable(CTableContainer::TABLE_QUEST_TEXT_DATA) : nullptr;
    const auto* text = texts ? static_cast<const sQUEST_TEXT_DATA_TBLDAT*>(texts->FindData(index)) : nullptr;
    return text ? text->wstrText : std::wstring();
}

} // namespace qelsl_direction_detail

void CQelSLEventGenerator::SobPrivateShop(std::uint32_t serial, const wchar_t* name, std::int32_t flag,
                                          std::uint8_t state)
{
    SQelEventSobPrivateShop payload{serial, {}, flag, state};
    for (std::size_t i = 0; name && name[i] && i + 1 < std::size(payload.wszName); ++i)
        payload.wszName[i] = name[i];
    qelsl_detail::Send(g_EventSobPrivateShop, payload);
}

void CQelSLEventGenerator::BroadMsgNfy_MiniNarration(std::uint32_t narration)
{
    using namespace qelsl_direction_detail;
    CTableContainer* tables = API_GetTableContainer();
    CTable* narrations = tables ? tables->GetTable(CTableContainer::TABLE_QUEST_NARRATION) : nullptr;
    const auto* record =
        narrations ? static_cast<const sQUEST_NARRATION_TBLDAT*>(narrations->FindData(narration)) : nullptr;
    if (!record || !record->bType)
        return;
    const float time = record->byTime == 255 ? std::numeric_limits<float>::max() : static_cast<float>(record->byTime);
    SQelEventBroadMsgBegNfy payload;
    payload.byMsgType = 2;
    // The count comes from the data: never past the record's steps.
    const int steps = std::min<int>(record->byNumber, sQUEST_NARRATION_TBLDAT::kSteps);
    for (int i = 0; i < steps; ++i) {
        const sQUEST_NARRATION_DATASET& step = record->asDataSet[i];
        sBROAD_MSG_DATA message;
        message.eUIDirType = ByteOrZero(step.byUIDirection);
        message.eUIShowHideType = ByteOrZero(step.byUIShowHideDirection);
        message.eUIBalloonShapeType = ByteOrZero(step.byUiType);
        message.eUISpeechDirType = ByteOrZero(step.byDirection);
        message.uiOwnerCondition = ByteOrZero(step.byCondition);
        message.eOwnerType = ByteOrZero(step.byOwnerType);
        message.uiOwnerTblidx = step.dwOwner;
        message.wstrSpeech = QuestText(tables, step.dwDialog);
        message.fDisplayTime = time;
        payload.defMsgDataList.push_back(std::move(message));
    }
    qelsl_detail::Send(g_EventBroadMsgBegNfy, payload);
}

#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Direction.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL
