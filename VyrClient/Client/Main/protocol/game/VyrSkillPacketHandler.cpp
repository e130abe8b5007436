// The game server's skill, combo-skill and buff replies: skill use by any
// object and the avatar's own skill requests, cool-downs and passives, buffs
// on any object, and the visible side of recoveries and absorptions.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobSkillIcon.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/QelCompress.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/UseItemTable.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vyrskillpackethandler_detail {

constexpr std::uint16_t kOk = 500;
// The client's combo sandbag state, in which a skill's action is not played.
constexpr std::uint32_t kComboSandbagState = 37;
constexpr std::uint32_t kAttackerColor = 0xEABF94, kRecoveryColor = 0x50FAAC, kDefenderColor = 0x7C6AF3;
constexpr std::uint8_t kCombatText = 7, kAbsorbText = 10;
constexpr std::uint8_t kSourceSkill = 0, kSourceItem = 1;
constexpr std::size_t kSkillResultSize = sizeof(sSKILL_RESULT);
constexpr std::size_t kBuffInfoSize = sizeof(sBUFF_INFO);
constexpr int kEffectDescriptions = 8;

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

void SystemMessage(std::uint16_t result)
{
    CQelSLEventGenerator::SysMsg(AvatarHandle(), Logic_GetResultCodeString(result, "").c_str(), 1);
}

void LearnNotice(const wchar_t* name)
{
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_LEARN_SKILL", 0, name);
}

void CombatText(const char* key, std::initializer_list<SVyrFormatArg> args, std::uint32_t color, std::uint8_t kind)
{
    const std::wstring text = Vyr_FormatDisplayText(key, args);
    Logic_SkillInfoText(text.c_str(), color, kind);
}

const wchar_t* SourceName(std::uint8_t source, std::uint32_t tblidx)
{
    return source == kSourceItem ? Logic_GetItemName(tblidx) : Logic_GetSkillName(tblidx);
}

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
    if (!proxy || effect.dwEffect_Info_Text == 0xFFFFFFFF || !texts ||
        !texts->GetText(effect.dwEffect_Info_Text, &text))
        return;
    std::string name;
    for (wchar_t c : text) {
        if (name.size() >= 1023)
            break;
        name.push_back(static_cast<char>(c));
    }
    RwV3d at = sob->GetPosition();
    at.y += proxy->GetPLEntityHeight() * effect.byTarget_Effect_Position / 100.0f;
    proxy->CreatePLEffect(name.c_str(), &at, 0);
}

} // namespace vyrskillpackethandler_detail

namespace sk = vyrskillpackethandler_detail;

void PacketHandler_GSCharSkillRes(void* data, int)
{
    Logic_SetSkillReqFlag(0);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result == sk::kOk)
        return;
    sk::SystemMessage(result);
    CQelSLEventGenerator::SobSkillCancel(sk::AvatarHandle(), result);
}

void PacketHandler_GSCharSkillCancel(void* data, int)
{
    CQelSLEventGenerator::SobSkillCancel(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint16_t>(data, 6));
}

void PacketHandler_GSCharSkillAffectingCancel(void* data, int)
{
    CQelSLEventGenerator::SobSkillAffectingCancel(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSCharSkillCastingDelayed(void* data, int)
{
    auto* actor = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(Vyr_Read<std::uint32_t>(data, 2)));
    CQelBeCharData* behavior = actor ? actor->GetBehaviorData() : nullptr;
    if (!behavior)
        return;
    const auto total = Vyr_Read<std::uint32_t>(data, 8), remaining = Vyr_Read<std::uint32_t>(data, 12);
    behavior->sSkillStuff.fCurrCastingTime = (static_cast<float>(total) - static_cast<float>(remaining)) / 1000.0f;
    behavior->sSkillStuff.fMaxCastingTime = static_cast<float>(total) / 1000.0f;
}

void PacketHandler_GSCharSkillTargetListReq(void* data, int)
{
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharSkillTargetList(Vyr_Read<std::uint8_t>(data, 2));
}

// The results beyond the bytes that came, or beyond 32, are dropped.
void PacketHandler_GSCharSkillAction(void* data, int length)
{
    CQelSobAvatar* avatar = sk::Avatar();
    if (!avatar) {
        RWS_WARNING(false, "Not exist avatar instance");
        return;
    }
    const auto caster = Vyr_Read<std::uint32_t>(data, 2);
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != sk::kOk) {
        if (caster == avatar->GetSerialID())
            CQelSLEventGenerator::SysMsg(caster, Logic_GetResultCodeString(result, "GU_CHAR_ACTION_SKILL").c_str(), 1);
        CQelSLEventGenerator::SobSkillCancel(caster, result);
        return;
    }
    if (Logic_GetActorStateId(avatar) == sk::kComboSandbagState) {
        CQelSLEventGenerator::SobSkillCancel(caster, result);
        return;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    _compressedLocation packed;
    std::memcpy(&packed, bytes + 22, sizeof packed);
    RwV3d location{};
    QelLocationDecompress(&packed, &location.x, &location.y, &location.z);
    const std::size_t present = (static_cast<std::size_t>(length) - 35) / sk::kSkillResultSize;
    const std::size_t count = std::min<std::size_t>({Vyr_Read<std::uint8_t>(data, 34), present, QEL_MAX_SKILL_RESULT});
    sSKILL_RESULT results[QEL_MAX_SKILL_RESULT];
    std::memcpy(results, bytes + 35, count * sk::kSkillResultSize);
    const auto target = Vyr_Read<std::uint32_t>(data, 17);
    const auto skill = Vyr_Read<std::uint32_t>(data, 12);
    CQelSLEventGenerator::SobSkillAction(caster, result, target, skill, Vyr_Read<std::uint8_t>(data, 16),
                                         static_cast<std::uint8_t>(count), results, Vyr_Read<std::uint32_t>(data, 8),
                                         location);
    CQelSLEventGenerator::SobSkillActioned(target, caster);
    const wchar_t* name = Logic_GetSkillName(skill);
    if (caster == avatar->GetSerialID()) {
        sk::CombatText("DST_SYSTEMMSG_SKILL_ACTION_ATTACKER", {name}, sk::kAttackerColor, sk::kCombatText);
    } else if (caster == avatar->GetTargetID()) {
        if (CQelSob* other = CQelSobManager::Find(caster))
            sk::CombatText("DST_SYSTEMMSG_SKILL_ACTION_DEFENDER", {Logic_GetName(other), name}, sk::kDefenderColor,
                           sk::kCombatText);
    }
}

void PacketHandler_GSCharSkillNotifyExp(void* data, int)
{
    Logic_SetSkillExp(Vyr_Read<std::uint8_t>(data, 2), Vyr_Read<std::uint16_t>(data, 3));
}

void Packethandler_GSCharSkillLearnedNfy(void* data, int)
{
    const auto skill = Vyr_Read<std::uint32_t>(data, 2);
    Logic_PlayGUISound("System\\SYSTEM_SKILL_LEARN.wav");
    CQelSLEventGenerator::SobSkillAdd(sk::AvatarHandle(), Vyr_Read<std::uint8_t>(data, 6), skill);
    sk::LearnNotice(Logic_GetSkillName(skill));
}

// These three replies look their result's text up among the result texts, as
// every other reply does: the display strings have no such keys.
void PacketHandler_GSCharSkillLearnRes(void* data, int)
{
    Vyr_UnlockReply(5073);
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk)
        Vyr_ShowResult(result, "GU_SKILL_LEARN_RES");
}

void PacketHandler_GSCharSkillLearnByItemRes(void* data, int)
{
    Vyr_UnlockReply(5074);
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk)
        Vyr_ShowResult(result, "GU_SKILL_LEARN_BY_ITEM_RES");
}

void PacketHandler_GSCharSkillUpgradeRes(void* data, int)
{
    Vyr_UnlockReply(5080);
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk) {
        Vyr_ShowResult(result, "GU_SKILL_UPGRADE_RES");
        return;
    }
    const auto skill = Vyr_Read<std::uint32_t>(data, 4);
    Logic_PlayGUISound("System\\SYSTEM_SKILL_LEARN.wav");
    CQelSLEventGenerator::SobSkillUpgrade(sk::AvatarHandle(), Vyr_Read<std::uint8_t>(data, 8), skill);
    sk::LearnNotice(Logic_GetSkillName(skill));
}

void PacketHandler_GSCharSkillCoolTimeStartNfy(void* data, int)
{
    CQelSobAvatar* avatar = sk::Avatar();
    CQelSob* skill =
        avatar ? avatar->GetSkillContainer()->GetSkillFromTableId(Vyr_Read<std::uint32_t>(data, 6)) : nullptr;
    auto* icon = skill ? dynamic_cast<CQelSobSkillIcon*>(skill->GetIcon()) : nullptr;
    if (!icon) {
        RWS_WARNING(false, "PacketHandler_GSCharSkillCoolTimeStartNfy : Invalid Skill table id");
        return;
    }
    icon->SetSkillIconState(2, Vyr_Read<std::uint8_t>(data, 10), 0, 0.0f);
}

void PacketHandler_GSCharSkillSetPassiveEffect(void* data, int)
{
    sVYR_UPDATED_SKILL_DATA passive;
    std::memcpy(&passive, static_cast<const std::uint8_t*>(data) + 7, sizeof passive);
    CQelSLEventGenerator::SobSkillSetPassiveEffect(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 6),
                                                   &passive);
}

void PacketHandler_GSCharUpdateSP(void* data, int)
{
    Logic_SetSp(Vyr_Read<std::uint32_t>(data, 2));
}

void PacketHandler_GSSkillInitRes(void* data, int)
{
    Vyr_UnlockReply(5373);
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk)
        Vyr_ShowResult(result, "GU_SKILL_INIT_RES");
}

void PacketHandler_GSSkillInitNfy(void*, int)
{
    CQelSLEventGenerator::SobSkillInit();
}

void PacketHandler_GSSkillResetPlusRes(void* data, int)
{
    Vyr_UnlockReply(5495);
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk)
        Vyr_ShowResult(result, "GU_SKILL_RESET_PLUS_RES");
}

void PacketHandler_GUSkillRpBonusSettingRes(void* data, int)
{
    Vyr_UnlockReply(5078);
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk) {
        Vyr_ShowResult(result, "GU_SKILL_RP_BONUS_SETTING_RES");
        return;
    }
    CQelSLEventGenerator::RpBonusSetupRes(Vyr_Read<std::uint32_t>(data, 4), Vyr_Read<std::uint8_t>(data, 8),
                                          Vyr_Read<std::uint8_t>(data, 9), Vyr_Read<std::uint8_t>(data, 10));
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_SKILL_ABILITY_ACCEPT", 0);
}

void PacketHandler_GSCharQZBLearnRes(void* data, int)
{
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk) {
        Vyr_ShowResult(result, "GU_QZB_LEARN_RES");
        return;
    }
    const auto combo = Vyr_Read<std::uint32_t>(data, 4);
    CQelSLEventGenerator::SobQZBSkillAdd(sk::AvatarHandle(), Vyr_Read<std::uint8_t>(data, 8), combo);
    sk::LearnNotice(Logic_GetQZBName(combo));
}

void PacketHandler_GSCharQZBStartRes(void* data, int)
{
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk)
        sk::SystemMessage(result);
}

// Other objects' buffs go to the displays that show them too.
void PacketHandler_GSBuffRegisted(void* data, int)
{
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    const auto index = Vyr_Read<std::uint8_t>(data, 6);
    const auto source = Vyr_Read<std::uint32_t>(data, 7);
    const auto type = Vyr_Read<std::uint8_t>(data, 11);
    const auto keep = Vyr_Read<std::uint32_t>(data, 12), remain = Vyr_Read<std::uint32_t>(data, 16);
    sVYR_BUFF_PARAMETER parameter;
    std::memcpy(&parameter, static_cast<const std::uint8_t*>(data) + 21, sizeof parameter);
    CQelSLEventGenerator::SobBuffAdd(handle, index, type, source, remain, keep, &parameter);
    if (handle != sk::AvatarHandle()) {
        CQelSLEventGenerator::SobFakeBuffAdd(handle, index, type, source, remain, keep, &parameter);
        return;
    }
    if (Vyr_Read<std::uint8_t>(data, 67) != 1)
        return;
    if (type == sk::kSourceItem)
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_BUFF", 0, Logic_GetItemName(source));
    else if (type == sk::kSourceSkill)
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_BUFF", 0, Logic_GetSkillName(source));
    else
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_NOTIFY_GET_BUFF", 0, L"");
}

void PacketHandler_GSBuffDropped(void* data, int)
{
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    const auto index = Vyr_Read<std::uint8_t>(data, 6), type = Vyr_Read<std::uint8_t>(data, 7);
    CQelSLEventGenerator::SobBuffDrop(handle, index, type);
    if (handle != sk::AvatarHandle())
        CQelSLEventGenerator::SobFakeBuffDrop(handle, index, type);
}

// The records beyond the bytes that came are dropped.
void PacketHandler_GSBuffRefreshAll(void* data, int length)
{
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    const std::size_t present = (static_cast<std::size_t>(length) - 7) / sk::kBuffInfoSize;
    const std::size_t count =
        std::min<std::size_t>({Vyr_Read<std::uint8_t>(data, 6), present, VYR_MAX_COUNT_AVATAR_BUFF});
    sBUFF_INFO buffs[VYR_MAX_COUNT_AVATAR_BUFF];
    std::memcpy(buffs, static_cast<const std::uint8_t*>(data) + 7, count * sk::kBuffInfoSize);
    const auto n = static_cast<std::uint8_t>(count);
    CQelSLEventGenerator::SobBuffRefreshAll(handle, n, buffs);
    if (handle != sk::AvatarHandle())
        CQelSLEventGenerator::SobFakeBuffRefreshAll(handle, n, buffs);
}

void PacketHandler_GSBuffDropRes(void* data, int)
{
    if (const auto result = Vyr_Read<std::uint16_t>(data, 2); result != sk::kOk)
        Vyr_ShowResult(result, "GU_BUFF_DROP_RES");
}

void PacketHandler_GSBuffActivate(void* data, int)
{
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    sBUFF_INFO buff;
    std::memcpy(&buff, static_cast<const std::uint8_t*>(data) + 6, sizeof buff);
    CQelSLEventGenerator::SobBuffActivate(handle, &buff);
    if (handle != sk::AvatarHandle())
        CQelSLEventGenerator::SobFakeBuffActivate(handle, &buff);
}

void PacketHandler_GSEffectAffected(void* data, int)
{
    CQelSob* sob = CQelSobManager::Find(Vyr_Read<std::uint32_t>(data, 2));
    if (!sob)
        return;
    const auto casterHandle = Vyr_Read<std::uint32_t>(data, 6);
    const auto source = Vyr_Read<std::uint32_t>(data, 10);
    const auto type = Vyr_Read<std::uint8_t>(data, 14);
    const auto effectId = Vyr_Read<std::uint32_t>(data, 15);
    const auto value = Vyr_Read<float>(data, 21), gain = Vyr_Read<float>(data, 25);
    const sSYSTEM_EFFECT_TBLDAT* effect = Logic_GetSystemEffectDataFromTable(effectId);
    if (!effect) {
        RWS_WARNING(false, "PacketHandler_GSEffectAffected => find not system effect table id ( " << effectId << ")");
        return;
    }
    const bool recovery = sk::RecoveryKind(*effect);
    sk::DamageBox(sob, value, recovery ? 1 : 0);
    const bool onAvatar = sob->GetSerialID() == sk::AvatarHandle();
    const bool onTarget = !onAvatar && sob->GetSerialID() == sk::AvatarTarget();
    const auto amount = static_cast<int>(value);
    const std::uint32_t code = effect->effectCode;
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
        const char* key =
            onAvatar ? (ep ? "DST_SYSTEMMSG_SKILL_EP_ABSORBED_ATTACKER" : "DST_SYSTEMMSG_SKILL_LP_ABSORBED_ATTACKER")
                     : (ep ? "DST_SYSTEMMSG_SKILL_EP_ABSORBED_DEFENDER" : "DST_SYSTEMMSG_SKILL_LP_ABSORBED_DEFENDER");
        sk::CombatText(key, {Logic_GetName(sob), Logic_GetSkillName(source), amount},
                       onAvatar ? sk::kDefenderColor : sk::kRecoveryColor, sk::kAbsorbText);
    }
    sk::EffectText(sob, *effect);
    if (code != sk::kLpAbsorption && code != sk::kEpAbsorption)
        return;
    auto* caster = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(casterHandle));
    if (!caster)
        return;
    const std::uint32_t state = caster->GetCurrentState() ? caster->GetCurrentState()->GetStateId() : 0;
    if ((state == 40 || state == 41) && gain <= 0.0f)
        return;
    sk::DamageBox(caster, gain, 1);
}

void PacketHandler_GSAutoRecoverNfy(void* data, int)
{
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    const auto itemId = Vyr_Read<std::uint32_t>(data, 8);
    const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, itemId);
    const auto* use =
        item ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, item->dwUse_Item_Tblidx) : nullptr;
    const sSYSTEM_EFFECT_TBLDAT* effect = use ? Logic_GetSystemEffectDataFromTable(use->dwSystem_Effect_1) : nullptr;
    if (!effect) {
        RWS_WARNING(false, "PacketHandler_GSAutoRecoverNfy => item table is null ( " << itemId << " )");
        return;
    }
    const auto amount = Vyr_Read<std::uint32_t>(data, 24);
    const std::uint32_t code = effect->effectCode;
    if (code == sk::kEpAutoRecovery || code == sk::kLpAutoRecovery) {
        sk::DamageBox(sob, static_cast<float>(amount), 1);
        const bool onAvatar = handle == sk::AvatarHandle();
        if (onAvatar || handle == sk::AvatarTarget())
            sk::CombatText(code == sk::kEpAutoRecovery ? "DST_SYSTEMMSG_ITME_EP" : "DST_SYSTEMMSG_ITME_LP",
                           {Logic_GetItemName(itemId), amount}, onAvatar ? sk::kRecoveryColor : sk::kDefenderColor,
                           sk::kCombatText);
    }
    sk::EffectText(sob, *effect);
    if (handle == sk::AvatarHandle())
        CQelSLEventGenerator::SobBuffAutoRecover(handle, Vyr_Read<std::uint8_t>(data, 6),
                                                 Vyr_Read<std::uint32_t>(data, 16), Vyr_Read<std::uint32_t>(data, 20));
}

// A confused object turns on the one the server names; a terrified one runs from it.
void PacketHandler_GUSkillConfuseTragetNfy(void* data, int)
{
    CQelSLEventGenerator::SobCondConfused(1, Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 6));
}

void PacketHandler_GUSkillTerrorCourseChangeNfy(void* data, int)
{
    CQelSLEventGenerator::SobCondTerror(1, Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 6));
}
