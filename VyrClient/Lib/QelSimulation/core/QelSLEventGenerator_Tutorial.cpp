// The senders of the tutorial timeline's steps.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

using qelsl_detail::Send;

// Sends tutorial timeline steps and broadcast lines through the message framework. Senders without
// a payload build a message with null data; the two broadcast senders build one message record,
// move it into a list payload and pass that to Send. The remaining senders are generated from the
// shared sender list at the end. Payloads are locals, so a handler must copy whatever it wants to
// keep after delivery.
void CQelSLEventGenerator::TLActionMapBackup()
{
    RWS::CMsg msg(g_EventTLActionMapBackup, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TLActionMapRestore()
{
    RWS::CMsg msg(g_EventTLActionMapRestore, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TLDisableMinimap()
{
    RWS::CMsg msg(g_EventTLDisableMinimap, nullptr);
    RWS::_SendMsg(msg);
}

// A missing quest text leaves the line empty.
void CQelSLEventGenerator::BroadMsgNfy_TSBeg(std::uint32_t uiDir, std::uint32_t showHideDir, std::uint32_t balloonShape,
                                             std::uint32_t speechDir, std::uint32_t ownerCondition,
                                             std::uint32_t ownerType, std::uint32_t ownerTblIdx,
                                             std::uint32_t textTblIdx, float displayTime)
{
    // The container, the table and the record are each checked in turn, so a gap at any stage only
    // leaves text null and the line is still sent with its owner, shape and time.
    CTableContainer* tables = API_GetTableContainer();
    CTable* texts = tables ? tables->GetTable(CTableContainer::TABLE_QUEST_TEXT_DATA) : nullptr;
    const auto* text = texts ? static_cast<const sQUEST_TEXT_DATA_TBLDAT*>(texts->FindData(textTblIdx)) : nullptr;
    sBROAD_MSG_DATA message;
    message.eUIDirType = uiDir;
    message.eUIShowHideType = showHideDir;
    message.eUIBalloonShapeType = balloonShape;
    message.eUISpeechDirType = speechDir;
    message.uiOwnerCondition = ownerCondition;
    message.eOwnerType = ownerType;
    message.uiOwnerTblidx = ownerTblIdx;
    if (text)
        message.wstrSpeech = text->wstrText;
    message.fDisplayTime = displayTime;
    SQelEventBroadMsgBegNfy payload;
    // Type 0 goes with tutorial lines; the emergency sender below uses 1 with the same event, so
    // handlers can tell them apart.
    payload.byMsgType = 0;
    payload.defMsgDataList.push_back(std::move(message));
    Send(g_EventBroadMsgBegNfy, payload);
}

void CQelSLEventGenerator::BroadMsgNfy_Emergency(const std::wstring& text)
{
    sBROAD_MSG_DATA message;
    message.eUIDirType = 1;
    message.eUIShowHideType = 3;
    message.eUIBalloonShapeType = 1;
    message.eUISpeechDirType = 0;
    message.uiOwnerCondition = 0;
    message.eOwnerType = 0;
    message.uiOwnerTblidx = 0;
    message.wstrSpeech = text;
    message.fDisplayTime = 5.0f;
    SQelEventBroadMsgBegNfy payload;
    payload.byMsgType = 1;
    payload.defMsgDataList.push_back(std::move(message));
    Send(g_EventBroadMsgBegNfy, payload);
}

// The header expands this same list into declarations, so one new line there yields both the
// declaration and this definition.
#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Tutorial.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL
