// The rule functions over the objects' attributes and the globals.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/tables/SystemEffectTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "sound/QelSoundManager.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobSkillIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "core/QelTimer.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/WorldTable.h"
#include "shared/rules/QelMoveDestination.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// These are the type values handed to SobUpdate. kUpdateLevel is 3, binary 11, so it contains the
// bit of kUpdateValues as well; the others are single bits.
constexpr std::uint32_t kUpdateValues = 1;
constexpr std::uint32_t kUpdateLevel = 3;
constexpr std::uint32_t kUpdateSp = 0x80;
constexpr std::uint32_t kUpdateMoney = 0x1000;
constexpr std::uint32_t kUpdateTrevik = 0x80000;
constexpr std::uint32_t kUpdateZinTor = 0x100000;
// Returned by many getters when there is no attribute. As an unsigned number it is 4294967295, so
// a caller must test for it before comparing or calculating with the result.
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr unsigned int kChargingState = 10;

// dynamic_cast turns null into null, so the helpers built on this accept a null object and simply
// find no attribute.
CQelSobActor* AsActor(CQelSob* sob)
{
    return dynamic_cast<CQelSobActor*>(sob);
}

// The attribute of an actor whose kind flags include `kind`, else null.
template <typename Attr>
Attr* AttrOf(CQelSob* sob, std::uint32_t kind)
{
    CQelSobActor* actor = AsActor(sob);
    // The kind flags decide first: an actor whose flags lack the bit gets null even if its
    // attribute object is of a fitting class.
    if (!actor || !(actor->GetAttrKindFlags() & kind))
        return nullptr;
    // The cast can still give null when the attribute is not an Attr, so callers test the result
    // even for a matching kind.
    return dynamic_cast<Attr*>(actor->GetSobAttr());
}

CQelSobLifeAttr* Life(CQelSob* sob)
{
    return AttrOf<CQelSobLifeAttr>(sob, SLATTR_LIFE);
}

CQelSobMoveableAttr* Move(CQelSobActor* actor)
{
    return AttrOf<CQelSobMoveableAttr>(actor, SLATTR_MOVE);
}

CQelSobBattleAttr* Battle(CQelSobActor* actor)
{
    return AttrOf<CQelSobBattleAttr>(actor, SLATTR_BATTLE);
}

CQelSobSocialAttr* Social(CQelSob* sob)
{
    return AttrOf<CQelSobSocialAttr>(sob, SLATTR_PLAYER);
}

// Chosen by class id 1 and not by the kind flags. Other players therefore get null here, although
// Social may still find their attribute.
CQelSobAvatarAttr* AvatarAttr(CQelSob* sob)
{
    return sob && sob->GetClassID() == 1 ? dynamic_cast<CQelSobAvatarAttr*>(sob->GetSobAttr()) : nullptr;
}

// Null without the global or without an avatar object. A result that is not null thus proves that
// the global exists, which Logic_GetKolda relies on.
CQelSobAvatarAttr* TheAvatarAttr()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? AvatarAttr(global->GetSobAvatar()) : nullptr;
}

// The serial is read from the avatar info and not from the avatar object, unlike Announce, which
// asks the object itself.
std::uint32_t TheAvatarSerial()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo()->uiSerialID : kNone;
}

// Needs an object that is not null. The callers reach it after an attribute was found, which
// already rules null out.
void Announce(CQelSob* sob, std::uint32_t type)
{
    CQelSLEventGenerator::SobUpdate(sob->GetSerialID(), type, 0);
}

std::uint8_t AspectOf(CQelSobActor* actor)
{
    return actor ? actor->GetServerFullState()->sAspectState.byAspectStateId : 255;
}

// A social attribute that was found proves that the actor is not null, so AspectOf is then reading
// a real state and not its 255 for null.
bool IsPlayerOfRaceInAspect(CQelSobActor* actor, std::uint8_t race, std::uint8_t aspect)
{
    CQelSobSocialAttr* social = Social(actor);
    return social && social->m_byRace == race && AspectOf(actor) == aspect;
}

// Starts at the highest of the three limits, which holds until Logic_CalcLimitMemory is called.
unsigned int g_uiLimitMemory = 950;

} // namespace

void Logic_SetLp(CQelSob* sob, unsigned int lp)
{
    if (CQelSobLifeAttr* life = Life(sob)) {
        life->m_uiLp = static_cast<int>(lp) > static_cast<int>(life->m_uiMaxLp) ? life->m_uiMaxLp : lp;
        Announce(sob, kUpdateValues);
    }
}

void Logic_SetLp(CQelSob* sob, unsigned int lp, unsigned int maxLp)
{
    if (CQelSobLifeAttr* life = Life(sob)) {
        // The new maximum is stored together with the cut value: lp 800 with maxLp 500 leaves 500
        // of 500.
        life->m_uiMaxLp = maxLp;
        life->m_uiLp = std::min(lp, maxLp);
        Announce(sob, kUpdateValues);
    }
}

// The delta is taken away, so a positive one lowers the points and a negative one raises them.
// With 300 of 1000 points, 450 leaves 0 and -900 leaves 1000.
void Logic_SetLpPlusMinus(CQelSob* sob, int delta)
{
    if (CQelSobLifeAttr* life = Life(sob)) {
        // Calculated in 64 signed bits because an unsigned subtraction below 0 would wrap to a
        // huge number and then be cut to the maximum instead of to 0.
        const long long lp = std::max(0LL, static_cast<long long>(life->m_uiLp) - delta);
        life->m_uiLp = static_cast<unsigned int>(std::min<long long>(lp, life->m_uiMaxLp));
        Announce(sob, kUpdateValues);
    }
}

unsigned int Logic_GetLp(CQelSob* sob)
{
    CQelSobLifeAttr* life = Life(sob);
    return life ? life->m_uiLp : kNone;
}

unsigned int Logic_GetMaxLp(CQelSob* sob)
{
    CQelSobLifeAttr* life = Life(sob);
    return life ? life->m_uiMaxLp : kNone;
}

// Both numbers are stored as given; ep is not cut to maxEp the way lp is cut to maxLp.
void Logic_SetEp(CQelSob* sob, unsigned int ep, unsigned int maxEp)
{
    if (CQelSobLifeAttr* life = Life(sob)) {
        life->m_uiEp = ep;
        life->m_uiMaxEp = maxEp;
        Announce(sob, kUpdateValues);
    }
}

unsigned int Logic_GetEp(CQelSob* sob)
{
    CQelSobLifeAttr* life = Life(sob);
    return life ? life->m_uiEp : kNone;
}

unsigned int Logic_GetMaxEp(CQelSob* sob)
{
    CQelSobLifeAttr* life = Life(sob);
    return life ? life->m_uiMaxEp : kNone;
}

// These values are signed. The current one is cut at the maximum but has no lower bound here, so a
// negative value stays negative.
void Logic_SetAp(CQelSob* sob, int ap, int maxAp)
{
    if (CQelSobLifeAttr* life = Life(sob)) {
        life->m_iAp = std::min(ap, maxAp);
        life->m_iMaxAp = maxAp;
        // This event carries the two values that were just stored, and no serial id, unlike the
        // SobUpdate sent by the neighbouring setters.
        CQelSLEventGenerator::SobSetAp(life->m_iAp, life->m_iMaxAp);
    }
}

void Logic_SetLevel(CQelSob* sob, unsigned char level)
{
    if (CQelSobLifeAttr* life = Life(sob)) {
        life->m_byLevel = level;
        Announce(sob, kUpdateLevel);
    }
}

// 255 stands for no life attribute; a caller that compares levels must rule it out first, or the
// object looks higher than the others.
unsigned char Logic_GetLevel(CQelSob* sob)
{
    CQelSobLifeAttr* life = Life(sob);
    return life ? life->m_byLevel : 255;
}

unsigned int Logic_GetMaxRp(CQelSob* sob)
{
    CQelSobLifeAttr* life = Life(sob);
    return life ? life->m_uiMaxRp : kNone;
}

// The current value lives in the global and not in the attribute. The object merely has to own a
// life attribute for the write to go ahead; its identity does not choose where the value goes.
void Logic_SetRp(CQelSob* sob, unsigned int rp)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (Life(sob) && global)
        global->SetCurRp(static_cast<std::uint16_t>(rp));
}

// The two halves are kept in different places: the maximum in the object's life attribute, the
// current value in the global. Both must be present before either is written, so they are not left
// half updated.
void Logic_SetRp(CQelSob* sob, unsigned int rp, unsigned int maxRp)
{
    CQelSobLifeAttr* life = Life(sob);
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!life || !global)
        return;
    life->m_uiMaxRp = maxRp;
    // The global takes 16 bits, so the value has to stay within 65535.
    global->SetCurRp(static_cast<std::uint16_t>(rp));
}

unsigned int Logic_GetRp(CQelSob* sob)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return Life(sob) && global ? global->GetCurRp() : kNone;
}

// The old count is needed to see whether the stock has grown, so the comparison must come before
// the new count is stored.
void Logic_SetRpStock(CQelSob* sob, unsigned int stock)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!Life(sob) || !global)
        return;
    // A new ball of stock uses up the rage gathered for it; while charging it shows.
    if (stock > global->GetRpStock()) {
        // The effect needs an actor with a proxy, but the reset further down does not: a missing
        // proxy or another state skips the picture and still clears the gathered value.
        auto* actor = dynamic_cast<CQelSobActor*>(sob);
        CQelSobProxy* proxy = actor ? actor->GetSobProxy() : nullptr;
        if (proxy && Logic_GetActorStateId(actor) == kChargingState) {
            const RwV3d at = actor->GetPosition();
            proxy->CreatePLEffect("COM_SKL_AVE_002_02", &at, 0);
        }
        // Going from 2 to 3 clears the current value; going from 3 to 2, or staying at 3, leaves
        // it alone.
        global->SetCurRp(0);
    }
    // Stored in 8 bits, so the count has to stay within 255.
    global->SetRpStock(static_cast<std::uint8_t>(stock));
    Announce(sob, kUpdateValues);
}

// The maximum sits in the avatar info, while the current count is kept through the global's own
// setter. Lowering the maximum does not touch the current count.
void Logic_SetRpStockMax(CQelSob* sob, unsigned int stock)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!Life(sob) || !global)
        return;
    global->GetAvatarInfo()->byMaxRpStock = static_cast<std::uint8_t>(stock);
    Announce(sob, kUpdateValues);
}

unsigned int Logic_GetRpStock(CQelSob* sob)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return Life(sob) && global ? global->GetRpStock() : kNone;
}

unsigned int Logic_GetMaxRpStock(CQelSob* sob)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return Life(sob) && global ? global->GetAvatarInfo()->byMaxRpStock : kNone;
}

// Does nothing, and announces nothing, for an object that is not the class 1 avatar.
void Logic_SetExp(CQelSob* sob, unsigned int exp)
{
    if (CQelSobAvatarAttr* attr = AvatarAttr(sob)) {
        attr->m_uiExp = exp;
        Announce(sob, kUpdateValues);
    }
}

unsigned int Logic_GetExp(CQelSob* sob)
{
    CQelSobAvatarAttr* attr = AvatarAttr(sob);
    return attr ? attr->m_uiExp : kNone;
}

void Logic_SetMaxExp(CQelSob* sob, unsigned int exp)
{
    if (CQelSobAvatarAttr* attr = AvatarAttr(sob)) {
        attr->m_uiMaxExp = exp;
        Announce(sob, kUpdateValues);
    }
}

unsigned int Logic_GetMaxExp(CQelSob* sob)
{
    CQelSobAvatarAttr* attr = AvatarAttr(sob);
    return attr ? attr->m_uiMaxExp : kNone;
}

unsigned char Logic_GetPlayerRace(CQelSob* sob)
{
    CQelSobSocialAttr* social = Social(sob);
    return social ? social->m_byRace : 255;
}

unsigned char Logic_GetPlayerClass(CQelSob* sob)
{
    CQelSobSocialAttr* social = Social(sob);
    return social ? social->m_byClass : 255;
}

void Logic_SetReputation(CQelSob* sob, unsigned int reputation)
{
    if (CQelSobSocialAttr* social = Social(sob)) {
        social->m_uiReputation = reputation;
        Announce(sob, kUpdateValues);
    }
}

// Gives 0 for an object without the attribute, unlike the point getters above that give kNone, so
// a missing attribute looks the same as no reputation.
unsigned int Logic_GetReputation(CQelSob* sob)
{
    CQelSobSocialAttr* social = Social(sob);
    return social ? social->m_uiReputation : 0;
}

// Casts the attribute directly without looking at the kind flags. False can mean an adult or an
// actor that has no social attribute.
bool Logic_IsChild(CQelSobActor* actor)
{
    CQelSobSocialAttr* social = actor ? dynamic_cast<CQelSobSocialAttr*>(actor->GetSobAttr()) : nullptr;
    return social && social->m_bAdult == 0;
}

// The pointer leads into the attribute's own string. It is good while that attribute exists and
// the name is unchanged; copy the text to keep it longer.
const wchar_t* Logic_GetName(CQelSob* sob)
{
    CQelSobLifeAttr* life = Life(sob);
    return life ? life->m_wstrName.c_str() : nullptr;
}

unsigned char Logic_ConverClasstoRace(unsigned char classId)
{
    // Indexed by class id: 0 to 2 and 7 to 12 are race 0, 3 to 4 and 13 to 16 are race 1, 5 to 6
    // and 17 to 20 are race 2. Class 14, for example, gives 1. A new class needs an entry here and
    // a wider check in Logic_IsFirstClass.
    constexpr unsigned char kRaceOfClass[21] = {0, 0, 0, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    // The bound follows the table's size, so an id of 21 or more gives 255 instead of reading past
    // the end.
    if (classId >= std::size(kRaceOfClass)) {
        RWS_ASSERT(false, "Logic_ConverClasstoRace, Invalid class : " << static_cast<int>(classId));
        return 255;
    }
    return kRaceOfClass[classId];
}

// The class is taken from the table record and not from the attribute's m_byClass, so a player
// without a record is answered with false.
bool Logic_IsFirstClass(CQelSobPlayer* player)
{
    auto* attr = player ? dynamic_cast<CQelSobPlayerAttr*>(player->GetSobAttr()) : nullptr;
    if (!attr || !attr->m_pPcTbl)
        return false;
    const unsigned char classId = attr->m_pPcTbl->byClass;
    if (classId >= 21) {
        RWS_ASSERT(false, "Logic_IsFirstClass : PC Class is wrong " << static_cast<char>(classId));
        return false;
    }
    // Ids 0 to 6 are the first seven entries of the class table in Logic_ConverClasstoRace; the
    // ids from 7 to 20 are valid but give false.
    return classId <= 6;
}

// There is no comparison with the old amount, so a call with an unchanged amount still plays the
// sound and sends the update.
void Logic_SetKolda(unsigned int money)
{
    if (CQelSobAvatarAttr* attr = TheAvatarAttr()) {
        Logic_PlayGUISound("System\\SYSTEM_USE_MONEY.wav");
        attr->m_uiKolda = money;
        CQelSLEventGenerator::SobUpdate(TheAvatarSerial(), kUpdateMoney, 0);
    }
}

// Returns the stored money plus the adjustments in all slots. The result can therefore differ from
// the number last given to Logic_SetKolda.
unsigned int Logic_GetKolda()
{
    CQelSobAvatarAttr* attr = TheAvatarAttr();
    if (!attr)
        return 0;
    // The sum is built in a copy; the attribute keeps the unadjusted amount, so repeated calls do
    // not add the adjustments twice.
    unsigned int money = attr->m_uiKolda;
    // The global needs no null test here because the attribute above could not have been found
    // without it.
    const SAdjustKoldaInfo* adjust = CQelSLGlobal::GetInstance()->GetAdjustKoldaInfo();
    for (int i = 0; i < SAdjustKoldaInfo::kSlots; ++i)
        money += static_cast<unsigned int>(adjust->GetAdjustKolda(i));
    return money;
}

// Stores the amount without sending an update event, unlike the money and point setters around it,
// so a display has to learn of the change in another way.
void Logic_SetQmxCash(unsigned int cash)
{
    if (CQelSobAvatarAttr* attr = TheAvatarAttr())
        attr->m_uiQmxCash = cash;
}

unsigned int Logic_GetQmxCash()
{
    CQelSobAvatarAttr* attr = TheAvatarAttr();
    return attr ? attr->m_uiQmxCash : 0;
}

void Logic_SetSp(unsigned int sp)
{
    if (CQelSobAvatarAttr* attr = TheAvatarAttr()) {
        attr->m_uiSp = sp;
        CQelSLEventGenerator::SobUpdate(TheAvatarSerial(), kUpdateSp, 0);
    }
}

unsigned int Logic_GetSp()
{
    CQelSobAvatarAttr* attr = TheAvatarAttr();
    return attr ? attr->m_uiSp : 0;
}

void Logic_SetTrevikPoint(unsigned int points)
{
    if (CQelSobAvatarAttr* attr = TheAvatarAttr()) {
        attr->m_uiTrevikPoint = points;
        CQelSLEventGenerator::SobUpdate(TheAvatarSerial(), kUpdateTrevik, 0);
    }
}

unsigned int Logic_GetTrevikPoint()
{
    CQelSobAvatarAttr* attr = TheAvatarAttr();
    return attr ? attr->m_uiTrevikPoint : 0;
}

void Logic_SetZinTor(unsigned int points)
{
    if (CQelSobAvatarAttr* attr = TheAvatarAttr()) {
        attr->m_uiZinTor = points;
        CQelSLEventGenerator::SobUpdate(TheAvatarSerial(), kUpdateZinTor, 0);
    }
}

// Without an avatar this gives kNone, while the similar getters above give 0. Do not treat the two
// results alike.
unsigned int Logic_GetZinTor()
{
    CQelSobAvatarAttr* attr = TheAvatarAttr();
    return attr ? attr->m_uiZinTor : kNone;
}

// Changes the current speeds and leaves the default ones as they are; the dash rules below read
// both and depend on that difference.
void Logic_SetSpeed(CQelSobActor* actor, float walk, float run)
{
    if (CQelSobMoveableAttr* move = Move(actor)) {
        move->m_fWalkSpeed = walk;
        move->m_fRunSpeed = run;
    }
}

namespace {
// The getters below share this one lookup and pass the field as a pointer to member. The fallback
// covers both a null actor and an actor without the movement attribute.
float MoveRead(CQelSobActor* actor, float CQelSobMoveableAttr::*field, float fallback)
{
    CQelSobMoveableAttr* move = Move(actor);
    return move ? move->*field : fallback;
}
} // namespace

float Logic_GetDefaultFrontWalkSpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fDefaultWalkSpeed, 7.0f);
}

float Logic_GetFrontWalkSpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fWalkSpeed, 7.0f);
}

float Logic_GetDefaultFrontRunSpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fDefaultRunSpeed, 7.0f);
}

float Logic_GetFrontRunSpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fRunSpeed, 7.0f);
}

float Logic_GetFrontFlySpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fFlySpeed, 8.0f);
}

float Logic_GetFlyDashSpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fFlyDashSpeed, 8.0f);
}

float Logic_GetFlyAccelSpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fFlyAccelSpeed, 8.0f);
}

float Logic_GetAttackAnimSpeed(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fAttackAnimSpeed, 1.0f);
}

float Logic_GetGroundFlyHeight(CQelSobActor* actor)
{
    return MoveRead(actor, &CQelSobMoveableAttr::m_fGroundFlyHeight, 0.0f);
}

// Backward movement runs at half the run speed: a default of 7 gives 3.5. Null gives 7, whereas an
// actor without the attribute gives 3.5.
float Logic_GetDefaultBackSpeed(CQelSobActor* actor)
{
    if (!actor)
        return 7.0f;
    CQelSobMoveableAttr* move = Move(actor);
    return move ? move->m_fDefaultRunSpeed * 0.5f : 3.5f;
}

// Half of the current run speed, so it follows Logic_SetSpeed, unlike the default variant above.
float Logic_GetBackSpeed(CQelSobActor* actor)
{
    CQelSobMoveableAttr* move = Move(actor);
    return move ? move->m_fRunSpeed * 0.5f : 3.5f;
}

void Logic_SetAttackAnimSpeed(CQelSobActor* actor, float speed)
{
    if (CQelSobMoveableAttr* move = Move(actor))
        move->m_fAttackAnimSpeed = speed;
}

float Logic_GetRunAnimSpeed(CQelSobActor* actor)
{
    CQelSobMoveableAttr* move = Move(actor);
    return move ? move->GetRunAnimSpeed() : 1.0f;
}

// The field is a percentage and is turned into a factor: 150 gives 1.5. The attack animation speed
// above is already a factor and is returned unscaled.
float Logic_GetSkillAnimSpeed(CQelSobActor* actor, sSKILL_TBLDAT*)
{
    CQelSobMoveableAttr* move = Move(actor);
    return move ? move->m_fSkillAnimSpeed * 0.01f : 1.0f;
}

// An actor without the movement attribute reads as height 0 and so counts as not flying.
bool Logic_IsGroundFlyActor(CQelSobActor* actor)
{
    return Logic_GetGroundFlyHeight(actor) > 0.0f;
}

// Holds for class ids 3 and 4 with any move type except 1; other classes get false whatever the
// type.
bool Logic_IsActorWalkMove(CQelSobActor* actor, unsigned char moveType)
{
    if (!actor)
        return false;
    const std::uint32_t classId = actor->GetClassID();
    return (classId == 4 || classId == 3) && moveType != 1;
}

namespace {
// Turns a percentage of change into a multiplier: -30 gives 0.7 and 50 gives 1.5. Without a battle
// attribute it gives 1, which leaves a multiplied value unchanged.
float PercentFactor(CQelSobActor* actor, float CQelSobBattleAttr::*field)
{
    CQelSobBattleAttr* battle = Battle(actor);
    return battle ? 1.0f + battle->*field * 0.01f : 1.0f;
}
} // namespace

float Logic_GetCastingTimeFactor(CQelSobActor* actor)
{
    return PercentFactor(actor, &CQelSobBattleAttr::m_fCastingTimeChangePercent);
}

float Logic_GetCoolingTimeFactor(CQelSobActor* actor)
{
    return PercentFactor(actor, &CQelSobBattleAttr::m_fCoolingTimeChangePercent);
}

float Logic_GetKeepingTimeFactor(CQelSobActor* actor)
{
    return PercentFactor(actor, &CQelSobBattleAttr::m_fKeepingTimeChangePercent);
}

float Logic_GetDOTValueFactor(CQelSobActor* actor)
{
    return PercentFactor(actor, &CQelSobBattleAttr::m_fDotValueChangePercent);
}

// Not a multiplier like its neighbours but an absolute amount, which is why the neutral answer is
// 0 and not 1. Multiplying by it would wipe out the time.
float Logic_GetDOTTimeFactor(CQelSobActor* actor)
{
    CQelSobBattleAttr* battle = Battle(actor);
    return battle ? battle->m_fDotTimeChangeAbsolute : 0.0f;
}

float Logic_GetRequiredEPFactor(CQelSobActor* actor)
{
    return PercentFactor(actor, &CQelSobBattleAttr::m_fRequiredEpChangePercent);
}

namespace {
// A default run speed that is not above 0 counts as 7 in the dash rules.
float DashDefaultRun(const CQelSobMoveableAttr& move)
{
    return move.m_fDefaultRunSpeed > 0.0f ? move.m_fDefaultRunSpeed : 7.0f;
}
} // namespace

// The shared rule receives both the default and the current run speed. The 25 applies when there
// is no movement attribute, null included.
float Logic_GetDashSpeed(CQelSobActor* actor)
{
    CQelSobMoveableAttr* move = Move(actor);
    return move ? Vyr_GetDashSpeed(DashDefaultRun(*move), move->m_fRunSpeed) : 25.0f;
}

// Divides 1000 by the dash speed, so a faster dash gives a smaller number. A speed of 25 gives 40,
// the same value that stands in when the speed is 0 and cannot be divided by.
float Logic_GetDashAnimSpeed(CQelSobActor* actor)
{
    const float speed = Logic_GetDashSpeed(actor);
    return speed != 0.0f ? 1000.0f / speed : 40.0f;
}

// Two different fallbacks: null cannot dash and gives 0, while an actor without the movement
// attribute gets 15.
float Logic_GetMaxDashDistanceForward(CQelSobActor* actor)
{
    if (!actor)
        return 0.0f;
    CQelSobMoveableAttr* move = Move(actor);
    return move ? Vyr_GetMaxDashDistanceForward(DashDefaultRun(*move), move->m_fRunSpeed) : 15.0f;
}

float Logic_GetMaxDashDistanceBackLeftRight(CQelSobActor* actor)
{
    if (!actor)
        return 0.0f;
    CQelSobMoveableAttr* move = Move(actor);
    return move ? Vyr_GetMaxDashDistanceBackwardLeftRight(DashDefaultRun(*move), move->m_fRunSpeed) : 10.0f;
}

// Half of the average of width and depth: a width of 2 and a depth of 4 give 6 * 0.25 = 1.5.
// Without a proxy the actor counts as a point.
float Logic_GetRadius(CQelSobActor* actor)
{
    CQelSobProxy* proxy = actor ? actor->GetSobProxy() : nullptr;
    return proxy ? (proxy->GetPLEntityWidth() + proxy->GetPLEntityDepth()) * 0.25f : 0.0f;
}

// Measured up to the target's edge: the attacker's reach plus the target's radius. A reach of 3
// against a radius of 1.5 gives 4.5. The attacker's own radius is not added.
float Logic_GetAttackRange(CQelSobActor* attacker, unsigned int targetHandle)
{
    constexpr float kBareReach = 3.0f;
    if (!attacker)
        return kBareReach;
    float reach = kBareReach;
    // The transformed reach replaces the attribute's range and is not added to it. An attacker
    // with neither keeps the bare 3.
    if (Logic_IsTransformGreatVurevo(attacker))
        reach = 4.0f;
    else if (CQelSobBattleAttr* battle = Battle(attacker))
        reach = battle->m_fAttackRange;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    // An unknown handle, or an object that is not an actor, adds nothing and leaves the plain
    // reach.
    if (CQelSobActor* target = manager ? AsActor(manager->GetSobObject(targetHandle)) : nullptr)
        reach += Logic_GetRadius(target);
    return reach;
}

namespace {
// A boundary of 255 is none: the object is reached at its radius.
float BoundaryReach(std::uint8_t boundary)
{
    return boundary == 255 ? 0.0f : static_cast<float>(boundary);
}

// With a radius of 1.5, a boundary of 2 gives 3.5, a boundary of 255 gives 1.5, and a missing
// record gives 4.5.
float TriggerObjectReach(CQelSobActor* actor)
{
    constexpr float kReachWithoutRecord = 3.0f;
    const auto* attr = dynamic_cast<CQelSobTriggerObjectAttr*>(actor->GetSobAttr());
    const auto* record = attr ? static_cast<const sOBJECT_TBLDAT*>(attr->m_pTriggerObjTbl) : nullptr;
    return Logic_GetRadius(actor) + (record ? BoundaryReach(record->byBoundaryDistance) : kReachWithoutRecord);
}

// Here a missing record adds nothing, whereas a trigger object without one still gets 3 beyond its
// radius.
float DynamicObjectReach(CQelSobActor* actor)
{
    const auto* attr = dynamic_cast<CQelSobDynamicObjectAttr*>(actor->GetSobAttr());
    const sDYNAMIC_OBJECT_TBLDAT* record = attr ? attr->GetDynamicObjectTbl() : nullptr;
    return Logic_GetRadius(actor) + (record ? BoundaryReach(record->byBoundaryDistance) : 0.0f);
}
} // namespace

// Which rule applies depends on the class id. Classes 23 and 26 take their distance from table
// records and grow with the actor's size; the others use fixed numbers.
float Logic_GetCommunityRange(CQelSobActor* actor)
{
    constexpr float kDefaultReach = 2.0f;
    if (!actor)
        return kDefaultReach;
    switch (actor->GetClassID()) {
    case 3: return Logic_IsBus(actor) ? 20.0f : 3.0f;
    case 6: return 1.0f;
    case 23: return TriggerObjectReach(actor);
    case 26: return DynamicObjectReach(actor);
    default: return kDefaultReach;
    }
}

// True as soon as either of the two effects has the code. Effects without a record are skipped, so
// even a code of 0 is matched only against records that exist.
bool Logic_IsSkillSystemEffectCode(unsigned int skillId, unsigned int code)
{
    const sSKILL_TBLDAT* record = Logic_GetSkillDataFromTable(skillId);
    if (!record)
        return false;
    for (std::uint32_t effectId : {record->dwSkill_Effect_1, record->dwSkill_Effect_2})
        if (const auto* effect = Logic_GetSystemEffectDataFromTable(effectId); effect && effect->effectCode == code)
            return true;
    return false;
}

// A skill that can dash reaches further by a fixed 25, the same number as the fallback dash speed:
// a table range of 10 becomes 35.
float Logic_GetSkillUseRange(const sSKILL_TBLDAT* skill)
{
    constexpr float kDashReach = 25.0f;
    if (!skill)
        return 0.0f;
    return skill->fUse_Range_Max + (skill->bDash_Able ? kDashReach : 0.0f);
}

// Searches the avatar's own skill slots and not the skill table, so a skill the avatar does not
// hold gives 0 even if the table knows it. Actors that are not the avatar get 0 as well.
float Logic_GetSkillApplyRange(CQelSobActor* actor, unsigned int skillTableId)
{
    auto* avatar = actor && actor->GetClassID() == 1 ? dynamic_cast<CQelSobAvatar*>(actor) : nullptr;
    if (!avatar)
        return 0.0f;
    const CQelSkillContainer* skills = avatar->GetSkillContainer();
    for (int slot = 0; slot < CQelSkillContainer::kSkillSlots; ++slot) {
        CQelSob* skill = skills->GetSkill(slot);
        const auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
        if (attr && attr->m_uiTblidx == skillTableId)
            return static_cast<float>(attr->GetSkillTbl()->byApply_Area_Size_1);
    }
    return 0.0f;
}

float Logic_GetCurrentCastingTime(CQelSobActor* actor)
{
    const CQelBeCharData* data = actor ? actor->GetBehaviorData() : nullptr;
    return data ? data->sSkillStuff.fCurrCastingTime : 0.0f;
}

float Logic_GetMaxCastingTime(CQelSobActor* actor)
{
    const CQelBeCharData* data = actor ? actor->GetBehaviorData() : nullptr;
    return data ? data->sSkillStuff.fMaxCastingTime : 0.0f;
}

// A distance in all three axes. A difference in height counts, so two points above each other are
// not at distance 0.
float Logic_GetRange(RwV3d& a, RwV3d& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

unsigned char Logic_GetServerState(CQelSobActor* actor)
{
    return actor ? actor->GetServerFullState()->byStateID : 0;
}

// The answer is the matching bits themselves and not 0 or 1. Keep it in 64 bits or test it against
// 0: bit 40 stored in a 32-bit variable would become 0.
std::uint64_t Logic_IsCondition(CQelSobActor* actor, std::uint64_t mask)
{
    // Departure [conditions-all-64-bits]: all 64 condition bits are tested, not only the low 32, so a
    // condition above bit 31 that a caller asks about is still seen.
    return actor ? actor->GetServerFullState()->qwCharCondition & mask : 0;
}

bool Logic_IsVehicleDriver(CQelSobActor* actor)
{
    return actor && (actor->GetClassID() == 1 || actor->GetClassID() == 2) && AspectOf(actor) == 5;
}

// The class test comes before the attribute and table lookups. An npc without a record is no bus
// and so gets the short community range of 3 instead of 20.
bool Logic_IsBus(CQelSobActor* actor)
{
    constexpr std::uint32_t kNpcClass = 3;
    if (!actor || actor->GetClassID() != kNpcClass)
        return false;
    const auto* attr = dynamic_cast<CQelSobNpcAttr*>(actor->GetSobAttr());
    const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
    return record && (record->dwFunc_Bit_Flag & NPC_FUNC_FLAG_BUS) != 0;
}

// Race and aspect have to match together, since the same aspect number on another race does not
// count. Logic_GetAttackRange uses the result to swap the attack range.
bool Logic_IsTransformGreatVurevo(CQelSobActor* actor)
{
    return IsPlayerOfRaceInAspect(actor, 1, 2);
}

bool Logic_IsTransformSpinAttack(CQelSobActor* actor)
{
    return IsPlayerOfRaceInAspect(actor, 2, 4);
}

bool Logic_IsTransformRollingAttack(CQelSobActor* actor)
{
    return IsPlayerOfRaceInAspect(actor, 2, 6);
}

// Clearing the request also resets its timer, so the next request starts at 0. Setting it while
// one is already pending leaves the elapsed time running.
void Logic_SetSkillReqFlag(int pending)
{
    CQelSobSkillIcon::m_bSkillRequest = pending != 0;
    if (!CQelSobSkillIcon::m_bSkillRequest)
        CQelSobSkillIcon::m_fSkillRequestTimeOut = 0.0f;
}

bool Logic_IsSkillReqFlag()
{
    return CQelSobSkillIcon::m_bSkillRequest;
}

// Adds up time while a request is pending and gives it up at 5: with steps of 0.5, the tenth call
// clears the flag and the timer. The elapsed time must be in the same unit as that 5.
void Logic_UpdateSkillResTimeOut(float elapsed)
{
    if (!CQelSobSkillIcon::m_bSkillRequest)
        return;
    CQelSobSkillIcon::m_fSkillRequestTimeOut += elapsed;
    if (CQelSobSkillIcon::m_fSkillRequestTimeOut >= 5.0f)
        Logic_SetSkillReqFlag(0);
}

bool Logic_IsDevUser()
{
    const SDevMasterInfo* info = API_GetSLDevMasterInformation();
    return info && info->bValid != 0;
}

bool Logic_IsUIDevInfoVisible()
{
    return true;
}

// Sets the limit as a side effect and returns its argument unchanged; the limit itself is read
// with Logic_GetLimitMemory. The bounds are 600 and 1100 MiB and each belongs to the tier above
// it, so exactly 600 MiB or 1 GiB gives 800.
unsigned long Logic_CalcLimitMemory(unsigned long bytes)
{
    if (bytes < 0x25800000ul)
        g_uiLimitMemory = 600;
    else if (bytes < 0x44C00000ul)
        g_uiLimitMemory = 800;
    else
        g_uiLimitMemory = 950;
    return bytes;
}

unsigned int Logic_GetLimitMemory()
{
    return g_uiLimitMemory;
}

namespace {
// The second test compares the byte index with the real size of the span, whatever count says:
// with 2 bytes, n = 16 is refused because 16 / 8 = 2 is not below 2.
bool FlagFits(std::size_t bytes, unsigned int n, unsigned int count)
{
    return n <= count && n / 8 < bytes;
}
} // namespace

void Logic_SetFlags(std::span<char> bytes, unsigned int n, unsigned int count)
{
    // The byte is n / 8 and the bit, counted from the lowest, n % 8: n = 11 sets bit 3 of byte 1,
    // mask 8. A number that does not fit is ignored without notice.
    if (!bytes.empty() && FlagFits(bytes.size(), n, count))
        bytes[n / 8] = static_cast<char>(bytes[n / 8] | (1 << (n % 8)));
}

void Logic_UnsetFlags(std::span<char> bytes, unsigned int n, unsigned int count)
{
    if (!bytes.empty() && FlagFits(bytes.size(), n, count))
        bytes[n / 8] = static_cast<char>(bytes[n / 8] & ~(1 << (n % 8)));
}

// A flag that does not fit reads as not set. Bit 7 works with a signed char too, because widening
// a negative value to int keeps that bit.
bool Logic_IsExistFlag(std::span<const char> bytes, unsigned int n, unsigned int count)
{
    return !bytes.empty() && FlagFits(bytes.size(), n, count) && (bytes[n / 8] & (1 << (n % 8))) != 0;
}

bool Logic_IsUsableIndex(unsigned int index, unsigned int limit)
{
    return index < limit;
}

bool Logic_IsUsableIndex(unsigned int index, unsigned int limit, unsigned int excluded)
{
    return index < limit && index != excluded;
}

// Picks a random direction on the ground plane and orders a move of the given distance along it.
// False means that nothing was sent: no actor, or a distance of 0.
bool Logic_RandomMove(CQelSobActor* actor, float distance)
{
    if (!actor || distance == 0.0f)
        return false;
    // Maps rand to a range from -1 up to about 1. The 1 is added after the cast to float, because
    // RAND_MAX + 1 can overflow an int.
    auto unit = [] { return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f) * 2.0f - 1.0f; };
    RwV3d dir{unit(), 0.0f, unit()};
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // Both draws at 0: no direction to walk in; the actor stays where it is.
    if (length > 0.0f) {
        // Dividing by the length makes the direction one unit long, so the distance walked does
        // not depend on the draws. A direction of (0.6, 0.8) with distance 10 moves 6 in x and 8
        // in z.
        dir.x /= length;
        dir.z /= length;
    }
    const RwV3d pos = actor->GetPosition();
    // The height is copied from the start; the ground at the destination is not looked up here.
    const RwV3d dest{pos.x + dir.x * distance, pos.y, pos.z + dir.z * distance};
    // The packet depends on a generator being present, but the event below is raised in either
    // case, and the result is true even if no packet went out.
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendMouseMove(pos, dest, actor->GetAvatarType());
    CQelSLEventGenerator::SobDestMove(actor->GetSerialID(), 0, pos, dest, 0, 0, nullptr);
    return true;
}

bool Logic_IsMovePatternApply(CQelSobActor* actor)
{
    return actor && actor->GetClassID() == 4;
}

// Despite its name it writes: the pattern id is stored in the monster's attribute. Unknown handles
// and objects of another class are ignored.
void Logic_GetMovePatternSync(unsigned int handle, unsigned char patternId)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* sob = manager ? manager->GetSobObject(handle) : nullptr;
    if (sob && sob->GetClassID() == 4)
        if (auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr()))
            attr->SetMovePatternId(patternId);
}

void Logic_SetActorAnimation(unsigned int handle, unsigned int animationId, int loop)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* sob = manager ? manager->GetSobObject(handle) : nullptr;
    if (sob && sob->GetSobProxy())
        sob->GetSobProxy()->SetBaseAnimation(animationId, loop, 0.0f);
}

namespace {
// One hit in this many gets an effect at a very low frame rate. It is used as a divisor and must
// not become 0.
unsigned int g_uiHitEffectRate = 6;
} // namespace

bool Logic_IsCreateHitEffect()
{
    // Below one frame a second only some hits get their effect.
    if (CQelTimer::GetFps() >= 1.0f)
        return true;
    return std::rand() % g_uiHitEffectRate == 0;
}

const char* Logic_GetVisualHitMark(CQelSobActor* target, EAttackType type, int critical, int power)
{
    struct SMarks {
        const char* critical;
        const char* power;
        const char* odd;
        const char* even;
    };
    // The first index is 0 for a target of class 4 and 1 for others; the second is the attack
    // type. This relies on ATTACK_TYPE_PHYSICAL and ATTACK_TYPE_ENERGY being 0 and 1, in that
    // order.
    static constexpr SMarks kMarks[2][2] = {
        {{"GME_Physical_Critical_Hit", "GME_Physical_Power_Hit", "GME_Physical_Hit", "GME_Physical_Hit_02"},
         {"GME_Energy_Critical_Hit", "GME_Energy_Power_Hit", "GME_Energy_Hit", "GME_Energy_Hit_02"}},
        {{"GME_Target_Physical_Critical_Hit", "GME_Target_Physical_Power_Hit", "GME_Target_Physical_Hit",
          "GME_Target_Physical_Hit_02"},
         {"GME_Target_Energy_Critical_Hit", "GME_Target_Energy_Power_Hit", "GME_Target_Energy_Hit",
          "GME_Target_Energy_Hit_02"}},
    };
    // Besides null this stops the other attack types, which would otherwise index past the two
    // columns of the table.
    if (!target || (type != ATTACK_TYPE_PHYSICAL && type != ATTACK_TYPE_ENERGY))
        return "GME_Target_Physical_Hit";
    const SMarks& marks = kMarks[target->GetClassID() == 4 ? 0 : 1][type];
    // Critical is asked first, so a hit that is both critical and powerful shows the critical
    // mark.
    if (critical)
        return marks.critical;
    if (power)
        return marks.power;
    // A plain hit picks one of two marks by the lowest random bit, so repeated hits do not all
    // look alike.
    return (std::rand() & 1) ? marks.odd : marks.even;
}

// A missing object or avatar gives 0, which cannot be told from standing on the spot; a caller for
// whom that matters must check first.
float Logic_GetQuestNpcDistanceFromAvatar(CQelSob* sob)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSob* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!sob || !avatar)
        return 0.0f;
    // Named copies are needed because Logic_GetRange takes references that are not const and could
    // not bind to temporaries.
    RwV3d a = avatar->GetPosition(), b = sob->GetPosition();
    return Logic_GetRange(a, b);
}

namespace {
// A static inside the function is built on first use, so it exists even if a sound is asked for
// while other globals are still being set up.
std::string& LastGuiSound()
{
    static std::string last;
    return last;
}
} // namespace

unsigned int Logic_PlaySound(int channelGroup, const char* file, const RwV3d& at, int bgmType, int loop)
{
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    if (!file || !*file || !sounds)
        return INVALID_SOUND_HANDLE;
    sQelSoundPlayParameta request;
    // Play gets the request by pointer and this field is what the function returns, so it starts
    // as invalid and stays so if Play does not fill it in.
    request.hHandle = INVALID_SOUND_HANDLE;
    request.iChannelGroup = channelGroup;
    request.pcFileName = file;
    request.eBGM_Type = bgmType;
    request.byFlag = 0;
    request.bLoop = static_cast<std::uint8_t>(loop);
    request.fVolume = 1.0f;
    request.fSecondFactor = 1.0f;
    request.fXPos = at.x;
    request.fYPos = at.y;
    request.fZPos = at.z;
    request.fMinDistance = 10.0f;
    request.fMaxDistance = 50.0f;
    sounds->Play(&request);
    return request.hHandle;
}

unsigned int Logic_PlayGUISound(const char* file)
{
    // The name is noted before the attempt to play, so it is kept even when there is no sound
    // manager. Null is noted as an empty name, since a string cannot be built from null.
    LastGuiSound() = file ? file : "";
    return Logic_PlaySound(CHANNEL_GROUP_UI_SOUND, file, RwV3d{0.0f, 0.0f, 0.0f});
}

unsigned int Logic_PlayEffectSound(const char* file, const RwV3d& at)
{
    return Logic_PlaySound(CHANNEL_GROUP_EFFECT_SOUND, file, at);
}

// A reference to the one shared string: its text changes with the next GUI sound, so copy it to
// compare later.
const std::string& Logic_GetLastGUISound()
{
    return LastGuiSound();
}

unsigned int Logic_GetAvatarTargetHandle()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    return avatar ? avatar->GetTargetID() : 0xFFFFFFFF;
}

bool Logic_I_am_GuildLeader()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    return avatar && info && avatar->GetGuild()->IsGuildMaster(info->sCharPf.charId);
}

// Moves the avatar's target and keeps four things in step: the animation sync list, the avatar's
// target id, the selection events and the packet. Assigning the target id directly would leave the
// others behind.
bool Logic_SobTarget(unsigned int handle, unsigned char mode)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSobStatusAnimSyncManager* sync = manager ? manager->GetStatusAnimSyncManager() : nullptr;
    if (!avatar || !sync)
        return false;
    const unsigned int old = avatar->GetTargetID();
    // The old target is released when there was one and it really changes. From 12 to 40, 12 is
    // released and taken off the sync list before 40 is added; from 12 to 12 nothing is released.
    if (old != INVALID_SERIAL_ID && old != handle) {
        CQelSLEventGenerator::SobTargetSelectRelease(old);
        sync->RemoveAnimSyncTarget(old);
    }
    // Mode 255 on the present target stops here and counts as success. Any other mode on the same
    // target goes on and sends the selection again.
    if (mode == 255 && old == handle)
        return true;
    sync->AddAnimSyncTarget(handle);
    // Set before the select event, so a listener that asks for the avatar's target finds the new
    // handle.
    avatar->SetTargetID(handle);
    CQelSLEventGenerator::SobTargetSelect(handle, mode == 1);
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharTargetSelect(handle);
    return true;
}

// The pointer leads into the avatar info itself and shows later changes to it; it is not a
// snapshot.
const sWORLD_INFO* Logic_GetActiveWorldInfo()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    return info ? &info->sWorldInfo : nullptr;
}

// The height is meaningful only when the result is true, since without a position or a scene
// manager it is not written.
bool Logic_GetWorldHeight(const RwV3d* pos, float& height, RwV3d* normal)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return pos && scene && scene->GetWorldHeight(pos, height, normal, 1000.0f) != 0;
}

void Logic_FaceTowards(CQelSob* actor, const RwV3d& point)
{
    if (!actor)
        return;
    const RwV3d from = actor->GetPosition();
    // The height difference is dropped, so the object turns around the vertical axis and does not
    // tilt towards a higher or lower point.
    RwV3d dir{point.x - from.x, 0.0f, point.z - from.z};
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // A point straight above, below or at the object gives no direction. The old one is kept, and
    // the division by 0 below is avoided.
    if (length <= 0.0f)
        return;
    dir = {dir.x / length, 0.0f, dir.z / length};
    actor->SetDirection(&dir);
}

// Unlike Logic_GetName this does not return null: without an avatar or a name attribute the text
// is empty, so the result can be used as a string directly.
const wchar_t* Logic_GetAvatarName()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    const wchar_t* name = avatar ? Logic_GetName(avatar) : nullptr;
    return name ? name : L"";
}

namespace {
bool IsAvatarActor(const CQelSobActor* actor)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Compares the object itself and not its class id. The cast brings the actor to the base class
    // so that pointers of the same object compare equal.
    return actor && global && static_cast<const CQelSob*>(actor) == global->GetSobAvatar();
}
} // namespace

// Opens for the avatar alone, and only if the target is a player that still exists; otherwise
// nothing happens. The sandbag variant below has no target to check.
void Logic_ShowQZBRPSelectGui(CQelSobActor* actor, unsigned int targetHandle)
{
    if (!IsAvatarActor(actor))
        return;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* target = manager ? manager->GetSobObject(targetHandle) : nullptr;
    if (target && target->GetClassID() == 2) // a player
        CQelSLEventGenerator::QZBRPStock();
}

void Logic_ShowSandBagRPSelectGUI(CQelSobActor* actor)
{
    if (IsAvatarActor(actor))
        CQelSLEventGenerator::QZBRPStock();
}

// Null and empty texts are dropped, so they raise no event; the null test has to come first
// because the second test reads the text.
void Logic_SkillInfoText(const wchar_t* text, unsigned int color, unsigned char kind)
{
    if (text && text[0] != L'\0')
        CQelSLEventGenerator::SobSkillInfoText(text, color, kind);
}

// The result is not null: without a camera or a frame it points to a fixed (1, 1, 1). Otherwise it
// leads into the frame's matrix and changes when that matrix does, so copy it to keep a position.
const RwV3d* Logic_GetCameraPos(const RwCamera* camera)
{
    static const RwV3d g_v3Default{1.0f, 1.0f, 1.0f};
    RwFrame* frame = camera ? RwCameraGetFrame(camera) : nullptr;
    return frame ? &RwFrameGetMatrix(frame)->pos : &g_v3Default;
}
