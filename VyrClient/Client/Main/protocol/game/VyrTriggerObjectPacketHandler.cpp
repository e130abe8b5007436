// The game server's replies about what the avatar operates and hears outside
// a quest step: operating a trigger object, the object's and a player
// trigger's talk, a visit, an object's new state, a character's line, and the
// tutorial's hint and quit replies.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "shared/tables/ObjectTable.h"
#include "shared/text/VyrText.h"
#include "VyrShared/VyrWire/packets/VyrTriggerObjectPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

namespace vyrtriggerobject_detail {

constexpr std::uint32_t kTriggerObjectClass = 23;
constexpr std::uint32_t kTriggerOperateState = 16;
constexpr std::size_t kDialogPad = 257;

} // namespace vyrtriggerobject_detail

// The avatar walks into operating the object once the server agrees.
void PacketHandler_GUTSExcuteTriggerObjectRes(const sGU_TS_EXCUTE_TRIGGER_OBJECT_RES& p)
{
    if (p.wResultCode != 0)
        return;
    auto* object = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(p.hTriggerObject));
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (!object || !avatar || !Logic_IsOperationTriggerActor(object))
        return;
    if (CQelBeCharData* behavior = avatar->GetBehaviorData()) {
        SCtrlStuff& ctrl = behavior->sCtrlStuff;
        ctrl.hTargetSerialId = object->GetSerialID();
        ctrl.uExtra.sTriggerOperate.hTargetSerialId = object->GetSerialID();
        ctrl.uExtra.sTriggerOperate.wValue = 0;
        ctrl.uExtra.sTriggerOperate.uiDirectTblidx = Logic_GetDirectIdTriggerActor(object);
    }
    CQelSLEventGenerator::SobStateTransition(avatar->GetSerialID(), vyrtriggerobject_detail::kTriggerOperateState);
}

void PacketHandler_GUTSTriggerObjectDialogNfy(const sGU_TS_TRIGGER_OBJECT_DIALOG_NFY& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hTriggerObject);
    if (!sob || sob->GetClassID() != vyrtriggerobject_detail::kTriggerObjectClass)
        return;
    const sOBJECT_TBLDAT* record = static_cast<CQelSobTriggerObject*>(sob)->GetRecord();
    if (!record)
        return;
    sTS_KEY key;
    key.byKind = 2;
    key.tID = 0xFFFF;
    key.tgID = key.tcID = key.taID = 255;
    const std::uint8_t type = p.byDialogType;
    CQelSLEventGenerator::QuestObjDialog_Req(
        key, type == 255 ? static_cast<eOBJCONV_TYPE>(-1) : static_cast<eOBJCONV_TYPE>(type),
        Logic_GetActiveWorldTableId(), record->tblidx, p.textTblidx);
}

void PacketHandler_GUTSPCDialogNfy(const sGU_TS_PC_DIALOG_NFY& p)
{
    CQelSLEventGenerator::TSPCDialog_Nfy(p.textTblidx);
}

// A refusal is a system message of the result's own name; a result without one shows nothing.
void PacketHandler_GUQuestObjectVisitRes(const sGU_QUEST_OBJECT_VISIT_RES& p)
{
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "");
}

void PacketHandler_GSTObjectUpdateState(const sGU_TOBJECT_UPDATE_STATE& p)
{
    CQelSLEventGenerator::TObjectUpdateState(p.handle, p.tobjectTblidx, p.byMainState, p.bySubState, p.dwStateTime);
}

// The line is held to the units present; a short one is padded with NULs to 257 characters.
void PacketHandler_GSCharDialog(const sGU_CHAR_DIALOG& p)
{
    const std::u16string wire(p.awchDialog.begin(), p.awchDialog.end());
    std::wstring text = vyr_text::a_wstring(wire.c_str(), wire.size());
    if (text.size() < vyrtriggerobject_detail::kDialogPad)
        text.resize(vyrtriggerobject_detail::kDialogPad, L'\0');
    CVyrEventGenerator::ServerCharDialog(p.hSubject, p.byDialogType, p.textTblidx, p.byValue,
                                         static_cast<std::uint16_t>(wire.size()), text.c_str());
}

// The hint's update takes no lock.
void PacketHandler_GUTutorial_Hint_Update_Res(const sGU_TUTORIAL_HINT_UPDATE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "GU_TUTORIAL_HINT_UPDATE_RES");
        return;
    }
    CQelSLEventGenerator::HelpHintEvent(p.dwTutorialHint);
}

void PacketHandler_GSTutorial_PlayQuitRes(const CVyrResultReply<GU_TUTORIAL_PLAY_QUIT_RES>&) {}
