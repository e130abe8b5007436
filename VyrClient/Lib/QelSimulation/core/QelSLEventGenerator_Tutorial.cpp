// The senders of the tutorial timeline's steps.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"

using qelsl_detail::Send;

void CQelSLEventGenerator::TLDefaultSkin(const char* name, const RwRGBA& backColor, const RwRGBA& color,
                                         std::int32_t size, std::uint32_t align, const RwV2d& font, const RwV2d& layer,
                                         const RwV2d& ok, const RwV2d& image)
{
    SQelEventTLDefaultSkin payload{name, backColor, color, size, align, font, layer, ok, image};
    Send(g_EventTLDefaultSkin, payload);
}

void CQelSLEventGenerator::TLGuideMsg_ShowHide(std::uint32_t text, float fadeTime, std::int32_t show)
{
    SQelEventTLGuideMsg_ShowHide payload{text, fadeTime, show};
    Send(g_EventTLGuideMsg_ShowHide, payload);
}

void CQelSLEventGenerator::TLGuideMsg_ChangeColor(std::uint32_t text, float time, const RwRGBA& backColor,
                                                  const RwRGBA& color)
{
    SQelEventTLGuideMsg_ChangeColor payload{text, time, backColor, color};
    Send(g_EventTLGuideMsg_ChangeColor, payload);
}

void CQelSLEventGenerator::TLGuideIMG_ShowHide(const char* file, float fadeTime, std::int32_t show, float sizeRate)
{
    SQelEventTLGuideIMG_ShowHide payload{file, fadeTime, show, sizeRate};
    Send(g_EventTLGuideIMG_ShowHide, payload);
}

void CQelSLEventGenerator::TLGuideIMGOk_ShowHide(float fadeTime, std::int32_t show)
{
    SQelEventTLGuideIMGOk_ShowHide payload{fadeTime, show};
    Send(g_EventTLGuideIMGOk_ShowHide, payload);
}

void CQelSLEventGenerator::TLUIIndicator_ShowHide(std::uint32_t kind, const char* name, const RwV2d& position,
                                                  std::int32_t show)
{
    SQelEventTLUIIndicator_ShowHide payload{kind, name, position, show};
    Send(g_EventTLUIIndicator_ShowHide, payload);
}

void CQelSLEventGenerator::TLMouseInputLockUnlock(std::uint32_t kind, std::int32_t lock)
{
    SQelEventTLMouseInputLockUnlock payload{kind, lock};
    Send(g_EventTLMouseInputLockUnlock, payload);
}

void CQelSLEventGenerator::TLKeyboardInputLockUnlock(std::uint32_t kind, std::int32_t lock)
{
    SQelEventTLKeyboardInputLockUnlock payload{kind, lock};
    Send(g_EventTLKeyboardInputLockUnlock, payload);
}

void CQelSLEventGenerator::TLAttackLockUnlock(std::uint32_t kind, std::int32_t lock)
{
    SQelEventTLAttackLockUnlock payload{kind, lock};
    Send(g_EventTLAttackLockUnlock, payload);
}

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

void CQelSLEventGenerator::TLExcuteQuest(std::uint16_t questId)
{
    SQelEventTLExcuteQuest payload{questId};
    Send(g_EventTLExcuteQuest, payload);
}

void CQelSLEventGenerator::TLPlayCamera_TBLIDX(std::uint32_t kind, std::uint32_t tblidx)
{
    SQelEventTLPlayCamera payload{kind, tblidx, {0.0f, 0.0f, 0.0f}};
    Send(g_EventTLPlayCamera, payload);
}

void CQelSLEventGenerator::TLPlayCamera_POS(std::uint32_t kind, const RwV3d& position)
{
    SQelEventTLPlayCamera payload{kind, 0xFFFFFFFF, position};
    Send(g_EventTLPlayCamera, payload);
}

void CQelSLEventGenerator::TLDisableMinimap()
{
    RWS::CMsg msg(g_EventTLDisableMinimap, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TLDisableDialogMoveOption(std::int32_t disable)
{
    SQelEventTLDisableDialogMoveOption payload{disable};
    Send(g_EventTLDisableDialogMoveOption, payload);
}

void CQelSLEventGenerator::TLEnableSkip(std::int32_t enable)
{
    SQelEventTLEnableSkip payload{enable};
    Send(g_EventTLEnableSkip, payload);
}

void CQelSLEventGenerator::BroadMsgNfy_TSEnd()
{
    SQelEventBroadMsgEndNfy payload{0};
    Send(g_EventBroadMsgEndNfy, payload);
}

// A missing quest text leaves the line empty.
void CQelSLEventGenerator::BroadMsgNfy_TSBeg(std::uint32_t uiDir, std::uint32_t showHideDir, std::uint32_t balloonShape,
                                             std::uint32_t speechDir, std::uint32_t ownerCondition,
                                             std::uint32_t ownerType, std::uint32_t ownerTblIdx,
                                             std::uint32_t textTblIdx, float displayTime)
{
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
    payload.byMsgType = 0;
    payload.defMsgDataList.push_back(std::move(message));
    Send(g_EventBroadMsgBegNfy, payload);
}
