// CQelOtherParam: the marks, buses and bind point the avatar's messages carry, and the flags of the globals.
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"
#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/richtext/CHtmlDoc.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/QelUtf8.h"

#include <cstdio>
#include <cstring>

namespace qel_other_param_detail {

constexpr int kNpcNames = 6;
constexpr int kObjectNames = 11;
constexpr int kWarFogIndexes = static_cast<int>(VYR_WAR_FOG_FLAG_SIZE) * 8;
constexpr int kTitleIndexes = static_cast<int>(VYR_TITLE_FLAG_SIZE) * 8;

_SAvatarInfo* AvatarInfo()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo() : nullptr;
}

// One bit of a flag array, least significant bit first; null when the index is outside it.
std::uint8_t* FlagByte(std::uint8_t* flags, int count, int index)
{
    return flags && index >= 0 && index < count ? flags + index / 8 : nullptr;
}

std::uint8_t FlagBit(int index)
{
    return static_cast<std::uint8_t>(1u << (index % 8));
}

CTextTable* TextCategory(int category)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    return all ? all->GetTextTable(category) : nullptr;
}

// A record the mark names is missing: said in the log and to the player, and shown as the mark's text.
std::wstring Preparation(const char* what, std::uint32_t index)
{
    char line[256];
    std::snprintf(line, sizeof line, "preparation %s table of index : %d", what, static_cast<int>(index));
    QelLogFilePrint(line);
    std::wstring text = qel_utf8::DecodeLenient(reinterpret_cast<const unsigned char*>(line), std::strlen(line));
    if (text.size() > 256)
        text.resize(256);
    CQelSLEventGenerator::SysMsg(text.data(), 4);
    return text;
}

int BusTypeOfModel(const char* model)
{
    if (std::strcmp(model, "N_BUS_A1") == 0)
        return 0;
    if (std::strcmp(model, "N_BUS_C1") == 0)
        return 1;
    if (std::strcmp(model, "N_BUS_B1") == 0)
        return 2;
    return -1;
}

} // namespace qel_other_param_detail

int CQelOtherParam::Create()
{
    // The hints already shown and the bind point come with the profile.
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr) {
        m_uiHelpHint = info->sCharPf.dwHelpHintBits;
        m_byBindType = info->sCharPf.byBindType;
        m_uiBindWorldID = info->sCharPf.bindWorldId;
        m_uiBindObjectTblidx = info->sCharPf.bindObjectTblidx;
    }
    CQelSLEventGenerator::HelpHintEvent(m_uiHelpHint);
    m_bGaugelOn = false;
    return 1;
}

void CQelOtherParam::Destroy()
{
    m_mapNextQuest.clear();
    m_mapBusRoute.clear();
}

void CQelOtherParam::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventHelpHint) {
        m_uiHelpHint = static_cast<const SQelEventHelpHint*>(msg.pData)->uiHelpHint;
    } else if (msg.Id == g_EventRegisterQuestPosMark) {
        RegisterQuestPosMark(msg);
    } else if (msg.Id == g_EventUnregisterQuestPosMark) {
        m_mapNextQuest.erase(static_cast<const SQelEventUnregisterQuestPosMark*>(msg.pData)->QMKey);
    } else if (msg.Id == g_EventShowQuestPosMark) {
        ShowQuestPosMark(msg);
    } else if (msg.Id == g_EventBind) {
        const auto* bind = static_cast<const SQelEventBind*>(msg.pData);
        m_byBindType = bind->byResult;
        m_uiBindWorldID = bind->uiValue1;
        m_uiBindObjectTblidx = bind->uiValue2;
        CQelSLEventGenerator::BindNotify();
    } else if (msg.Id == g_EventBusMove) {
        BusMove(msg);
    }
}

void CQelOtherParam::RegisterQuestPosMark(RWS::CMsg& msg)
{
    using namespace qel_other_param_detail;
    const auto* mark = static_cast<const SQelEventRegisterQuestPosMark*>(msg.pData);
    sNextQuest quest;
    quest.fX = mark->fTargetPosX;
    quest.fY = mark->fTargetPosY;
    quest.fZ = mark->fTargetPosZ;
    quest.eTargetType = static_cast<std::int32_t>(mark->eTargetType);
    quest.QMKey = mark->QMKey;
    quest.uiWorldTblIdx = mark->uiWorldTblIdx;
    quest.uiTargetTblIdx = mark->uiTargetTblIdx;
    quest.bShow = 1;

    switch (mark->eTargetType) {
    case eQMI_TARGET_TYPE_NPC: {
        quest.pNPC_TBLDAT = SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC, mark->uiTargetTblIdx);
        CTextTable* names = TextCategory(kNpcNames);
        if (!names)
            RWS_ASSERT(false, "CQelOtherParam::HandleEvents, Not exist npc text table");
        else if (!quest.pNPC_TBLDAT)
            quest.wstrText = Preparation("NPC", mark->uiTargetTblIdx);
        else
            names->GetText(quest.pNPC_TBLDAT->Name, &quest.wstrText);
        break;
    }
    case eQMI_TARGET_TYPE_OBJECT: {
        CTableContainer* tables = API_GetTableContainer();
        CObjectTable* objects = tables ? tables->GetObjectTable(mark->uiWorldTblIdx) : nullptr;
        const auto* object =
            objects ? static_cast<const sOBJECT_TBLDAT*>(objects->FindData(mark->uiTargetTblIdx)) : nullptr;
        CTextTable* names = TextCategory(kObjectNames);
        if (!names)
            RWS_ASSERT(false, "CQelOtherParam::HandleEvents, Not exist object text table");
        else if (!object)
            quest.wstrText = Preparation("Object", mark->uiTargetTblIdx);
        else
            names->GetText(object->dwName, &quest.wstrText);
        break;
    }
    case eQMI_TARGET_TYPE_POSITION: {
        if (!SLQuestPlainText(mark->uiTooltipTblIdx, quest.wstrText))
            quest.wstrText = Preparation("quest text", mark->uiTooltipTblIdx);
        break;
    }
    default: RWS_ASSERT(false, "Invalid next quest type" << static_cast<int>(mark->eTargetType)); break;
    }
    m_mapNextQuest.emplace(quest.QMKey, std::move(quest));
}

void CQelOtherParam::ShowQuestPosMark(RWS::CMsg& msg)
{
    if (!m_ppQuestAgency || !*m_ppQuestAgency)
        return;
    const auto* show = static_cast<const SQelEventShowQuestPosMark*>(msg.pData);
    for (auto& [key, quest] : m_mapNextQuest)
        if (CVyrTSQAgency::IsSameKeyTSKeyWithQMKey(show->sTSKey, key))
            quest.bShow = show->bShow;
}

void CQelOtherParam::BusMove(RWS::CMsg& msg)
{
    const auto* move = static_cast<const SQelEventBusMove*>(msg.pData);
    switch (move->byMsgType) {
    case 2: m_mapBusRoute.clear(); return;
    case 1: m_mapBusRoute.erase(move->hBusSerialId); return;
    case 0: break;
    default: return;
    }
    const RwV3d pos = move->pPos ? *move->pPos : RwV3d{};
    const RwV3d dir = move->pDir ? *move->pDir : RwV3d{};
    if (auto known = m_mapBusRoute.find(move->hBusSerialId); known != m_mapBusRoute.end()) {
        known->second.vPos = pos;
        known->second.vDir = dir;
        return;
    }
    const auto* npc = SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC, move->uiBusTblidx);
    if (!npc) {
        RWS_ASSERT(false, "Not exist NPC table of index : " << move->uiBusTblidx);
        return;
    }
    char model[sizeof npc->szModel + 1] = {};
    std::memcpy(model, npc->szModel, sizeof npc->szModel);
    const int type = qel_other_param_detail::BusTypeOfModel(model);
    if (type < 0) {
        RWS_ASSERT(false, "Invalid bus model name : " << model);
        return;
    }
    m_mapBusRoute[move->hBusSerialId] = sBusRoute{move->hBusSerialId, npc, type, pos, dir};
}

bool CQelOtherParam::IsExistNextQuest_of_NPC(unsigned int npcTblidx) const
{
    for (const auto& [key, quest] : m_mapNextQuest)
        if (quest.uiTargetTblIdx == npcTblidx)
            return true;
    return false;
}

const sBusRoute* CQelOtherParam::GetBusRoute(unsigned int handle) const
{
    auto found = m_mapBusRoute.find(handle);
    return found == m_mapBusRoute.end() ? nullptr : &found->second;
}

void CQelOtherParam::SetWarFolgValue(int index)
{
    using namespace qel_other_param_detail;
    _SAvatarInfo* info = AvatarInfo();
    if (std::uint8_t* byte = FlagByte(info ? info->abyWarFogFlag : nullptr, kWarFogIndexes, index))
        *byte |= FlagBit(index);
}

bool CQelOtherParam::IsExistWarFog_of_Index(int index) const
{
    using namespace qel_other_param_detail;
    _SAvatarInfo* info = AvatarInfo();
    const std::uint8_t* byte = FlagByte(info ? info->abyWarFogFlag : nullptr, kWarFogIndexes, index);
    return byte && (*byte & FlagBit(index)) == 0;
}

void CQelOtherParam::SetCharTitleValue(int index)
{
    using namespace qel_other_param_detail;
    _SAvatarInfo* info = AvatarInfo();
    if (std::uint8_t* byte = FlagByte(info ? info->abyTitleFlag : nullptr, kTitleIndexes, index))
        *byte |= FlagBit(index);
}

void CQelOtherParam::UnSetCharTitleValue(int index)
{
    using namespace qel_other_param_detail;
    _SAvatarInfo* info = AvatarInfo();
    if (std::uint8_t* byte = FlagByte(info ? info->abyTitleFlag : nullptr, kTitleIndexes, index))
        *byte &= static_cast<std::uint8_t>(~FlagBit(index));
}
