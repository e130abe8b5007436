// The game server's skill, combo-skill and buff replies: skill use by any
// object and the avatar's own skill requests, cool-downs and passives, buffs
// on any object, and the visible side of recoveries and absorptions.
// Raises simulation messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobSkillIcon.h"
#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/QelCompress.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/UseItemTable.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <cstring>
#include <string>

namespace vyrskillpackethandler_detail {

// The client's combo sandbag state, in which a skill's action is not played.
constexpr std::uint32_t kComboSandbagState = 37;
// The colours also follow whether an effect is good or bad for the player: kRecoveryColor is used
// when the avatar recovers and when its target is drained, kDefenderColor when the target recovers
// and when the avatar is drained.
constexpr std::uint32_t kAttackerColor = 0xEABF94, kRecoveryColor = 0x50FAAC, kDefenderColor = 0x7C6AF3;
constexpr std::uint8_t kCombatText = 7, kAbsorbText = 10;
constexpr std::uint8_t kSourceSkill = 0, kSourceItem = 1;
constexpr int kEffectDescriptions = 8;

// The simulation keeps the blocks it is handed in its own structs, byte for byte.
static_assert(SSkillResultRecord::kBytes == sizeof(WireSkillResult::bytes));
// CopyBlock fills these two structs with a plain memcpy, so their layout must stay equal to the
// wire block; the sizes are what the compiler can check.
static_assert(sizeof(sVYR_BUFF_PARAMETER) == sizeof(WireBuffParameter::bytes));
static_assert(sizeof(sVYR_UPDATED_SKILL_DATA) == sizeof(WireUpdatedSkillData::bytes));
// The wire limits equal the sizes of the local arrays in the skill action and buff refresh
// handlers. Their fill loops rely on this and have no bound of their own.
static_assert(QEL_MAX_SKILL_RESULT == VYR_WIRE_MAX_SKILL_TARGETS);
static_assert(VYR_MAX_COUNT_AVATAR_BUFF == VYR_WIRE_MAX_BUFFS);

// Compared with effectCode of a system effect record. The plain recovery and absorption codes are
// handled in PacketHandler_GSEffectAffected, the auto recovery codes in
// PacketHandler_GSAutoRecoverNfy.
enum : std::uint32_t {
    kLpRecovery = 58,
    kEpRecovery = 59,
    kLpAutoRecovery = 188,
    kEpAutoRecovery = 189,
    kLpAbsorption = 268,
    kEpAbsorption = 269,
};

CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

// Without an avatar this gives 0xFFFFFFFF. Handlers compare packet handles with it directly, so an
// object with a real handle then simply counts as somebody else.
std::uint32_t AvatarHandle()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? avatar->GetSerialID() : 0xFFFFFFFF;
}

std::uint32_t AvatarTarget()
{
    CQelSobAvatar* avatar = Avatar();
    return avatar ? avatar->GetTargetID() : 0xFFFFFFFF;
}

// The text is looked up here and passed with a last argument of 1; the SysMsg calls in this file
// that pass a DST_ key instead use 0.
void SystemMessage(std::uint16_t result)
{
    CQelSLEventGenerator::SysMsg(AvatarHandle(), Logic_GetResultCodeString(result, "").c_str(), 1);
}

void LearnNotice(const wchar_t* name)
{
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_LEARN_SKILL", 0, name);
}

// The arguments fill the key's text in order, so each caller must supply what that text expects:
// the item recovery lines get an item name and an amount, the skill lines an object name, a skill
// name and an amount.
void CombatText(const char* key, std::initializer_list<SVyrFormatArg> args, std::uint32_t color, std::uint8_t kind)
{
    const std::wstring text = Vyr_FormatDisplayText(key, args);
    Logic_SkillInfoText(text.c_str(), color, kind);
}

// Copying the bytes, rather than casting the pointer, means the wire block needs no particular
// alignment. Struct must be trivially copyable. The assert stops the build if the two sizes
// differ, so the copy fills the whole struct and callers may pass it uninitialised.
template <class Struct, std::size_t N>
void CopyBlock(Struct& out, const WireBytes<N>& block)
{
    static_assert(sizeof out == N);
    std::memcpy(&out, block.bytes.data(), N);
}

const wchar_t* SourceName(std::uint8_t source, std::uint32_t tblidx)
{
    return source == kSourceItem ? Logic_GetItemName(tblidx) : Logic_GetSkillName(tblidx);
}

// Masking off the lowest bit accepts the types 2 and 3 together: 3 & ~1 is 2, while 1 becomes 0
// and 4 stays 4.
bool RecoveryKind(const sSYSTEM_EFFECT_TBLDAT& effect)
{
    return (effect.byActive_Effect_Type & ~1u) == 2;
}

void DamageBox(CQelSob* sob, float value, int recovery)
{
    if (CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr)
        proxy->CreatePLDamageBox(sob->GetPosition(), static_cast<unsigned int>(value), recovery);
}

// The effect an effect's description names, at its height on the object.
void EffectText(CQelSob* sob, const sSYSTEM_EFFECT_TBLDAT& effect)
{
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(kEffectDescriptions) : nullptr;
    std::wstring text;
    // Each lookup above may yield null, and all are settled here before anything is drawn. The
    // test of texts must stay ahead of GetText, which is called through it. An info text of
    // 0xFFFFFFFF means the effect has no description, and so no visual.
    if (!proxy || effect.dwEffect_Info_Text == 0xFFFFFFFF || !texts ||
        !texts->GetText(effect.dwEffect_Info_Text, &text))
        return;
    std::string name;
    for (wchar_t c : text) {
        if (name.size() >= 1023)
            break;
        // Each wide character is narrowed to one char, so only names in plain single-byte
        // characters come through unchanged. The name stops at 1023 characters.
        name.push_back(static_cast<char>(c));
    }
    RwV3d at = sob->GetPosition();
    // The position is a percentage of the object's height: a height of 2.0 with a position of 50
    // raises the effect by 1.0, and 0 leaves it at the object's own position.
    at.y += proxy->GetPLEntityHeight() * effect.byTarget_Effect_Position / 100.0f;
    proxy->CreatePLEffect(name.c_str(), &at, 0);
}

} // namespace vyrskillpackethandler_detail

namespace sk = vyrskillpackethandler_detail;

void PacketHandler_GSCharSkillRes(const sGU_CHAR_SKILL_RES& p)
{
    // Cleared before the result is looked at, so a refused request resets the flag just as an
    // accepted one does.
    Logic_SetSkillReqFlag(0);
    if (p.wResultCode == kVyrResultOk)
        return;
    sk::SystemMessage(p.wResultCode);
    // The message alone would leave the simulation unaware of the refusal; the cancel event tells
    // it, with the server's code as the reason.
    CQelSLEventGenerator::SobSkillCancel(sk::AvatarHandle(), p.wResultCode);
}

void PacketHandler_GSCharSkillCancel(const sGU_SKILL_CASTING_CANCELED_NFY& p)
{
    CQelSLEventGenerator::SobSkillCancel(p.hSubject, p.wReason);
}

void PacketHandler_GSCharSkillAffectingCancel(const sGU_SKILL_AFFECTING_CANCELED_NFY& p)
{
    CQelSLEventGenerator::SobSkillAffectingCancel(p.hSubject);
}

void PacketHandler_GSCharSkillCastingDelayed(const sGU_SKILL_CASTING_DELAYED_NFY& p)
{
    // An unknown handle gives null and an object that is not an actor fails the cast; both end at
    // the behaviour check below without a warning.
    auto* actor = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(p.hSubject));
    CQelBeCharData* behavior = actor ? actor->GetBehaviorData() : nullptr;
    if (!behavior)
        return;
    const std::uint32_t total = p.dwCastingTime, remaining = p.dwCastingTimeRemaining;
    // Milliseconds become seconds already spent: a total of 3000 with 1000 remaining gives 2.0 of
    // 3.0. Both values are made float before the subtraction, because as unsigned numbers a
    // remaining time above the total would wrap to a huge value instead of going slightly
    // negative.
    behavior->sSkillStuff.fCurrCastingTime = (static_cast<float>(total) - static_cast<float>(remaining)) / 1000.0f;
    behavior->sSkillStuff.fMaxCastingTime = static_cast<float>(total) / 1000.0f;
}

void PacketHandler_GSCharSkillTargetListReq(const sGU_SKILL_TARGET_LIST_REQ& p)
{
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharSkillTargetList(p.byValue);
}

// The results beyond the bytes that came, or beyond 32, are dropped.
void PacketHandler_GSCharSkillAction(const sGU_CHAR_ACTION_SKILL& p)
{
    // The avatar is needed even for other objects' skills, since its handle, state and target
    // decide what happens below. Without it the whole action is dropped.
    CQelSobAvatar* avatar = sk::Avatar();
    if (!avatar) {
        RWS_WARNING(false, "Not exist avatar instance");
        return;
    }
    const std::uint32_t caster = p.hSubject;
    const std::uint16_t result = p.wResultCode;
    if (result != kVyrResultOk) {
        // Only the player's own failure is put into words, but the cancel event goes out for
        // whichever object was casting.
        if (caster == avatar->GetSerialID())
            CQelSLEventGenerator::SysMsg(
                caster, Logic_GetResultCodeString(result, Vyr_OpcodeName(GU_CHAR_ACTION_SKILL)).c_str(), 1);
        CQelSLEventGenerator::SobSkillCancel(caster, result);
        return;
    }
    // The avatar's state is tested, not the caster's, so in this state the actions of other
    // objects are cancelled too. The cancel carries the success code, as failures have already
    // returned above.
    if (Logic_GetActorStateId(avatar) == sk::kComboSandbagState) {
        CQelSLEventGenerator::SobSkillCancel(caster, result);
        return;
    }
    RwV3d location{};
    QelLocationDecompress(&p.vFinalLoc.value, &location.x, &location.y, &location.z);
    sSKILL_RESULT results[QEL_MAX_SKILL_RESULT]{};
    // Entries past the received ones stay zeroed; the count passed with the array tells the
    // receiver where the real results end.
    for (std::size_t i = 0; i < p.aSkillResult.size(); ++i)
        results[i] = QelSkillResult(p.aSkillResult[i].bytes);
    const std::uint32_t target = p.hAppointedTarget;
    const std::uint32_t skill = p.tblidxSkill;
    CQelSLEventGenerator::SobSkillAction(caster, result, target, skill, p.byRpBonusType,
                                         static_cast<std::uint8_t>(p.aSkillResult.size()), results, p.dwReserved,
                                         location);
    // The target comes first here and the caster second, the reverse of their order in
    // SobSkillAction. It is raised after that call, once the action itself has been announced.
    CQelSLEventGenerator::SobSkillActioned(target, caster);
    const wchar_t* name = Logic_GetSkillName(skill);
    // Text appears only for the avatar's own skill or for one used by the object it has targeted;
    // skills of other casters play without a line. The targeted caster is looked up again because
    // its name is needed, and no line appears if it is not found.
    if (caster == avatar->GetSerialID()) {
        sk::CombatText("DST_SYSTEMMSG_SKILL_ACTION_ATTACKER", {name}, sk::kAttackerColor, sk::kCombatText);
    } else if (caster == avatar->GetTargetID()) {
        if (CQelSob* other = CQelSobManager::Find(caster))
            sk::CombatText("DST_SYSTEMMSG_SKILL_ACTION_DEFENDER", {Logic_GetName(other), name}, sk::kDefenderColor,
                           sk::kCombatText);
    }
}

void PacketHandler_GSCharSkillNotifyExp(const sGU_SKILL_NOTIFY_EXP& p)
{
    Logic_SetSkillExp(p.bySlotIndex, p.wExp);
}

void Packethandler_GSCharSkillLearnedNfy(const sGU_SKILL_LEARNED_NFY& p)
{
    Logic_PlayGUISound("System\\SYSTEM_SKILL_LEARN.wav");
    // The packet names no owner, as the skill belongs to the player; the avatar's handle is filled
    // in here.
    CQelSLEventGenerator::SobSkillAdd(sk::AvatarHandle(), p.bySlotIndex, p.tblidxSkill);
    sk::LearnNotice(Logic_GetSkillName(p.tblidxSkill));
}

// These three replies look their result's text up among the result texts, as
// every other reply does: the display strings have no such keys.
void PacketHandler_GSCharSkillLearnRes(const sGU_SKILL_LEARN_RES&) {}

void PacketHandler_GSCharSkillLearnByItemRes(const CVyrResultReply<GU_SKILL_LEARN_BY_ITEM_RES>&) {}

void PacketHandler_GSCharSkillUpgradeRes(const sGU_SKILL_UPGRADE_RES& p)
{
    Logic_PlayGUISound("System\\SYSTEM_SKILL_LEARN.wav");
    CQelSLEventGenerator::SobSkillUpgrade(sk::AvatarHandle(), p.bySlotIndex, p.tblidxSkill);
    sk::LearnNotice(Logic_GetSkillName(p.tblidxSkill));
}

void PacketHandler_GSCharSkillCoolTimeStartNfy(const sGU_SKILL_COOL_TIME_STARTED_NFY& p)
{
    CQelSobAvatar* avatar = sk::Avatar();
    // The skill is found by its table id, and the cast keeps only a skill icon. A missing avatar,
    // a skill the container does not hold and a missing icon all end in the one warning below.
    CQelSob* skill = avatar ? avatar->GetSkillContainer()->GetSkillFromTableId(p.tblidxSkill) : nullptr;
    auto* icon = skill ? dynamic_cast<CQelSobSkillIcon*>(skill->GetIcon()) : nullptr;
    if (!icon) {
        RWS_WARNING(false, "PacketHandler_GSCharSkillCoolTimeStartNfy : Invalid Skill table id");
        return;
    }
    icon->SetSkillIconState(2, p.byValue, 0, 0.0f);
}

void PacketHandler_GSCharSkillSetPassiveEffect(const sGU_SKILL_PASSIVE_EFFECT_APPLIED_NFY& p)
{
    sVYR_UPDATED_SKILL_DATA passive;
    sk::CopyBlock(passive, p.sUpdatedSkillData);
    // The pointer refers to a local copy, valid only until this handler returns.
    CQelSLEventGenerator::SobSkillSetPassiveEffect(p.hOwner, p.bySlotIndex, &passive);
}

void PacketHandler_GSCharUpdateSP(const sGU_UPDATE_CHAR_SP& p)
{
    Logic_SetSp(p.dwSpPoint);
}

void PacketHandler_GSSkillInitRes(const CVyrResultReply<GU_SKILL_INIT_RES>&) {}

void PacketHandler_GSSkillInitNfy(const sGU_SKILL_INIT_NFY&)
{
    CQelSLEventGenerator::SobSkillInit();
}

void PacketHandler_GSSkillResetPlusRes(const CVyrResultReply<GU_SKILL_RESET_PLUS_RES>&) {}

void PacketHandler_GUSkillRpBonusSettingRes(const sGU_SKILL_RP_BONUS_SETTING_RES& p)
{
    CQelSLEventGenerator::RpBonusSetupRes(p.tblidxSkill, p.bySlotIndex, p.byRpBonusType, p.bIsRpBonusAuto);
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_SKILL_ABILITY_ACCEPT", 0);
}

// No lock waits for this reply.
void PacketHandler_GSCharQZBLearnRes(const sGU_QZB_LEARN_RES& p)
{
    // The handler tests the result itself, so a refusal must return before the skill is added and
    // announced.
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_QZB_LEARN_RES));
        return;
    }
    CQelSLEventGenerator::SobQZBSkillAdd(sk::AvatarHandle(), p.bySlotIndex, p.tblidxQZB);
    sk::LearnNotice(Logic_GetQZBName(p.tblidxQZB));
}

void PacketHandler_GSCharQZBStartRes(const sGU_QZB_START_RES& p)
{
    // Only a refusal is handled; a successful start raises nothing from here.
    if (p.wResultCode != kVyrResultOk)
        sk::SystemMessage(p.wResultCode);
}

// Other objects' buffs go to the displays that show them too.
void PacketHandler_GSBuffRegisted(const sGU_BUFF_REGISTERED& p)
{
    const std::uint32_t handle = p.hHandle, source = p.tblidxSource;
    const std::uint8_t index = p.byBuffIndex, type = p.bySourceType;
    sVYR_BUFF_PARAMETER parameter;
    sk::CopyBlock(parameter, p.sParameter);
    CQelSLEventGenerator::SobBuffAdd(handle, index, type, source, p.dwRemainTime, p.dwKeepTime, &parameter);
    // SobBuffAdd has already gone out for every owner. Another object's buff is also sent as the
    // fake event and ends here, so the notices below concern the avatar alone. With no avatar,
    // each buff with a real handle takes this branch.
    if (handle != sk::AvatarHandle()) {
        CQelSLEventGenerator::SobFakeBuffAdd(handle, index, type, source, p.dwRemainTime, p.dwKeepTime, &parameter);
        return;
    }
    if (p.bNeedToDisplayMessage != 1)
        return;
    // The source id is looked up as an item or as a skill depending on the type. Any other type
    // still gives the notice, with an empty name, rather than reading the id from the wrong table.
    if (type == sk::kSourceItem)
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_BUFF", 0, Logic_GetItemName(source));
    else if (type == sk::kSourceSkill)
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_BUFF", 0, Logic_GetSkillName(source));
    else
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_BUFF", 0, L"");
}

void PacketHandler_GSBuffDropped(const sGU_BUFF_DROPPED& p)
{
    // Same split as when a buff is added: the first event for every owner, the fake one only for
    // others. Adding and dropping must keep the same test, or a display would gain buffs it is
    // never told to remove.
    CQelSLEventGenerator::SobBuffDrop(p.hHandle, p.byBuffIndex, p.bySourceType);
    if (p.hHandle != sk::AvatarHandle())
        CQelSLEventGenerator::SobFakeBuffDrop(p.hHandle, p.byBuffIndex, p.bySourceType);
}

// The records beyond the bytes that came are dropped.
void PacketHandler_GSBuffRefreshAll(const sGU_BUFF_REFRESH_ALL& p)
{
    // Not initialised: only the first n entries are filled, and a receiver must read no further
    // than n. An empty list still raises the events, with n at 0.
    sBUFF_INFO buffs[VYR_MAX_COUNT_AVATAR_BUFF];
    for (std::size_t i = 0; i < p.aBuffInfo.size(); ++i)
        buffs[i] = QelBuffInfo(p.aBuffInfo[i]);
    const auto n = static_cast<std::uint8_t>(p.aBuffInfo.size());
    CQelSLEventGenerator::SobBuffRefreshAll(p.hHandle, n, buffs);
    if (p.hHandle != sk::AvatarHandle())
        CQelSLEventGenerator::SobFakeBuffRefreshAll(p.hHandle, n, buffs);
}

// No lock waits for this reply.
void PacketHandler_GSBuffDropRes(const sGU_BUFF_DROP_RES& p)
{
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_BUFF_DROP_RES));
}

void PacketHandler_GSBuffActivate(const sGU_BUFF_ACTIVATE& p)
{
    const sBUFF_INFO buff = QelBuffInfo(p.sBuffInfo);
    CQelSLEventGenerator::SobBuffActivate(p.hHandle, &buff);
    if (p.hHandle != sk::AvatarHandle())
        CQelSLEventGenerator::SobFakeBuffActivate(p.hHandle, &buff);
}

void PacketHandler_GSEffectAffected(const sGU_EFFECT_AFFECTED& p)
{
    CQelSob* sob = CQelSobManager::Find(p.hHandle);
    if (!sob)
        return;
    const std::uint32_t source = p.tblidxSource;
    const std::uint8_t type = p.bySourceType;
    const float value = p.fActualValue, gain = p.fCasterGain;
    const sSYSTEM_EFFECT_TBLDAT* effect = Logic_GetSystemEffectDataFromTable(p.tblidxSystemEffect);
    if (!effect) {
        RWS_WARNING(false, "PacketHandler_GSEffectAffected => find not system effect table id ( "
                               << p.tblidxSystemEffect << ")");
        return;
    }
    const bool recovery = sk::RecoveryKind(*effect);
    // The number box appears over any affected object; the text lines further down are only for
    // the avatar and its target.
    sk::DamageBox(sob, value, recovery ? 1 : 0);
    const bool onAvatar = sob->GetSerialID() == sk::AvatarHandle();
    // Excluding the avatar first keeps the two flags exclusive: a player who has targeted himself
    // is treated as the avatar, in both wording and colour.
    const bool onTarget = !onAvatar && sob->GetSerialID() == sk::AvatarTarget();
    const auto amount = static_cast<int>(value);
    const std::uint32_t code = effect->effectCode;
    // A recovery gets a line only if it comes from an item or a skill and its code is one of the
    // two plain recoveries. A recovery with another code still has its box and its visual.
    if (recovery && (type == sk::kSourceItem || type == sk::kSourceSkill) &&
        (code == sk::kEpRecovery || code == sk::kLpRecovery) && (onAvatar || onTarget)) {
        const std::uint32_t color = onAvatar ? sk::kRecoveryColor : sk::kDefenderColor;
        const bool ep = code == sk::kEpRecovery;
        if (type == sk::kSourceItem)
            sk::CombatText(ep ? "DST_SYSTEMMSG_ITME_EP" : "DST_SYSTEMMSG_ITME_LP", {Logic_GetItemName(source), amount},
                           color, sk::kCombatText);
        else
            sk::CombatText(ep ? "DST_SYSTEMMSG_SKILL_EP" : "DST_SYSTEMMSG_SKILL_LP",
                           {Logic_GetName(sob), Logic_GetSkillName(source), amount}, color, sk::kCombatText);
    } else if (!recovery && (code == sk::kEpAbsorption || code == sk::kLpAbsorption) && (onAvatar || onTarget)) {
        const bool ep = code == sk::kEpAbsorption;
        // Here sob is the one being drained. The ATTACKER keys are used when that is the avatar,
        // the DEFENDER keys when it is the avatar's target.
        const char* key =
            onAvatar ? (ep ? "DST_SYSTEMMSG_SKILL_EP_ABSORBED_ATTACKER" : "DST_SYSTEMMSG_SKILL_LP_ABSORBED_ATTACKER")
                     : (ep ? "DST_SYSTEMMSG_SKILL_EP_ABSORBED_DEFENDER" : "DST_SYSTEMMSG_SKILL_LP_ABSORBED_DEFENDER");
        sk::CombatText(key, {Logic_GetName(sob), Logic_GetSkillName(source), amount},
                       onAvatar ? sk::kDefenderColor : sk::kRecoveryColor, sk::kAbsorbText);
    }
    sk::EffectText(sob, *effect);
    // Only an absorption gives something back to the caster, so every other effect is finished
    // here.
    if (code != sk::kLpAbsorption && code != sk::kEpAbsorption)
        return;
    auto* caster = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(p.hCaster));
    if (!caster)
        return;
    const std::uint32_t state = caster->GetCurrentState() ? caster->GetCurrentState()->GetStateId() : 0;
    // In states 40 and 41 a gain of zero or less draws no box; in other states a gain of 0 still
    // shows its 0. A caster with no current state counts as state 0 and so gets the box.
    if ((state == 40 || state == 41) && gain <= 0.0f)
        return;
    sk::DamageBox(caster, gain, 1);
}

void PacketHandler_GSAutoRecoverNfy(const sGU_AUTO_RECOVER_NFY& p)
{
    const std::uint32_t handle = p.hHandle;
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    const std::uint32_t itemId = p.tblidxItem;
    const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, itemId);
    // The packet names only the item, so the effect is reached in three steps: the item record,
    // the use-item record it points to, then that record's first system effect. A gap at any step
    // leaves effect null and ends in the warning.
    const auto* use =
        item ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, item->dwUse_Item_Tblidx) : nullptr;
    const sSYSTEM_EFFECT_TBLDAT* effect = use ? Logic_GetSystemEffectDataFromTable(use->dwSystem_Effect_1) : nullptr;
    if (!effect) {
        RWS_WARNING(false, "PacketHandler_GSAutoRecoverNfy => item table is null ( " << itemId << " )");
        return;
    }
    const std::uint32_t amount = p.dwRestored;
    const std::uint32_t code = effect->effectCode;
    if (code == sk::kEpAutoRecovery || code == sk::kLpAutoRecovery) {
        // The box takes a float, which holds whole numbers exactly up to 16777216; the text line
        // below uses the integer itself.
        sk::DamageBox(sob, static_cast<float>(amount), 1);
        const bool onAvatar = handle == sk::AvatarHandle();
        if (onAvatar || handle == sk::AvatarTarget())
            sk::CombatText(code == sk::kEpAutoRecovery ? "DST_SYSTEMMSG_ITME_EP" : "DST_SYSTEMMSG_ITME_LP",
                           {Logic_GetItemName(itemId), amount}, onAvatar ? sk::kRecoveryColor : sk::kDefenderColor,
                           sk::kCombatText);
    }
    sk::EffectText(sob, *effect);
    // Outside the code test on purpose of scope: the avatar's buff gets its new interval and
    // remaining value whatever the effect's code, while other objects raise no such event.
    if (handle == sk::AvatarHandle())
        CQelSLEventGenerator::SobBuffAutoRecover(handle, p.byBuffIndex, p.dwInterval, p.dwRemainValue);
}

// A confused object turns on the one the server names; a terrified one runs from it.
void PacketHandler_GUSkillConfuseTragetNfy(const sGU_SKILL_CONFUSE_TARGET_NFY& p)
{
    // Both arguments are object handles, so swapping them would still compile and would confuse
    // the wrong object; the affected one goes first, here and in the terror notice below.
    CQelSLEventGenerator::SobCondConfused(1, p.hSubject, p.hTarget);
}

void PacketHandler_GUSkillTerrorCourseChangeNfy(const sGU_SKILL_TERROR_COURSE_CHANGE_NFY& p)
{
    CQelSLEventGenerator::SobCondTerror(1, p.hSubject, p.hAttacker);
}
