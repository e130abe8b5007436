// The bulk attribute update of a character: the server's packed block applied
// through the shared attribute record.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBattleAttr.h"
#include "shared/rules/QelAvatar.h"

#include <cstring>

namespace {

// Applies a packed server update by way of a byte record instead of writing to the character
// directly. Logic_SetStatus fills the record from the character's current attributes, lets
// CQelAvatar::UpdateAvatarAttribute change it, and copies it back only if that succeeds. The
// offset tables drive both directions, so one entry is enough to make a value travel out and back.
// Classes 1, 2 and 5 share the battle attribute tables, and class 1 adds the avatar tables and an
// update event.
constexpr std::uint32_t kUpdateStatus = 1;

// Where an attribute value of the record lives in the character's attribute.
template <typename Wire, typename Field, typename Owner = CQelSobBattleAttr>
struct SStatusField {
    // Counted in bytes from the start of abyData. It need not be a multiple of the value's size:
    // the float at 78 is not aligned to 4, which is why Fill and Apply use memcpy and not a cast
    // pointer.
    std::uint32_t dwOffset;
    // The member's own type may be wider than its type in the record, as with kMaxEp.
    Field Owner::*pField;
};

template <typename Wire, typename Field, typename Owner>
void Fill(sAVATAR_ATTRIBUTE& record, const Owner& attr, SStatusField<Wire, Field, Owner> f)
{
    // Converting before the copy makes exactly sizeof(Wire) bytes go out, so a 32-bit member
    // stored as 16 bits does not run into the value after it.
    const Wire value = static_cast<Wire>(attr.*(f.pField));
    std::memcpy(record.abyData + f.dwOffset, &value, sizeof value);
}

template <typename Wire, typename Field, typename Owner>
void Apply(const sAVATAR_ATTRIBUTE& record, Owner& attr, SStatusField<Wire, Field, Owner> f)
{
    Wire value;
    std::memcpy(&value, record.abyData + f.dwOffset, sizeof value);
    attr.*(f.pField) = static_cast<Field>(value);
}

using A = CQelSobBattleAttr;
using U16 = SStatusField<std::uint16_t, std::uint16_t>;
using F32 = SStatusField<float, float>;

// The record's values that a character attribute holds, by their offset.
constexpr U16 kWords[] = {{0, &A::m_wStr},
                          {2, &A::m_wCon},
                          {4, &A::m_wFoc},
                          {6, &A::m_wDex},
                          {8, &A::m_wSol},
                          {10, &A::m_wEng},
                          {46, &A::m_wPhysicalOffence},
                          {48, &A::m_wPhysicalDefence},
                          {50, &A::m_wEnergyOffence},
                          {52, &A::m_wEnergyDefence},
                          {54, &A::m_wAttackRate},
                          {56, &A::m_wDodgeRate},
                          {66, &A::m_wPhysicalCriticalRate},
                          {68, &A::m_wEnergyCriticalRate},
                          {94, &A::m_wAttackSpeedRate}};
// Kept apart from the words because each table has a single value type. The offsets interleave
// with them: the word at 94 lies between the floats at 90 and 96.
constexpr F32 kFloats[] = {{78, &A::m_fRunSpeed},
                           {82, &A::m_fFlySpeed},
                           {86, &A::m_fFlyDashSpeed},
                           {90, &A::m_fFlyAccelSpeed},
                           {96, &A::m_fAttackRange},
                           {100, &A::m_fCastingTimeChangePercent},
                           {104, &A::m_fCoolingTimeChangePercent},
                           {108, &A::m_fKeepingTimeChangePercent},
                           {112, &A::m_fDotTimeChangeAbsolute},
                           {116, &A::m_fRequiredEpChangePercent},
                           {242, &A::m_fDotValueChangePercent}};
// Takes bytes 12 to 15, right before kMaxEp at 16. The record's type is signed and the member
// unsigned, so the cast in Apply would turn -1 into 4294967295.
constexpr SStatusField<std::int32_t, std::uint32_t> kMaxLp{12, &A::m_uiMaxLp};
// Two bytes in the record against four in the attribute, so only values up to 65535 survive the
// trip; the same holds for kMaxRp.
constexpr SStatusField<std::uint16_t, std::uint32_t> kMaxEp{16, &A::m_uiMaxEp};
constexpr SStatusField<std::uint16_t, std::uint32_t> kMaxRp{22, &A::m_uiMaxRp};

// Must cover the same tables as ApplyRecord: a value applied but not filled would be reset to the
// record's initial zero whenever an update leaves it out.
void FillRecord(sAVATAR_ATTRIBUTE& record, const CQelSobBattleAttr& attr)
{
    for (const U16& f : kWords)
        Fill(record, attr, f);
    for (const F32& f : kFloats)
        Fill(record, attr, f);
    Fill(record, attr, kMaxLp);
    Fill(record, attr, kMaxEp);
    Fill(record, attr, kMaxRp);
}

void ApplyRecord(const sAVATAR_ATTRIBUTE& record, CQelSobBattleAttr& attr)
{
    for (const U16& f : kWords)
        Apply(record, attr, f);
    for (const F32& f : kFloats)
        Apply(record, attr, f);
    Apply(record, attr, kMaxLp);
    Apply(record, attr, kMaxEp);
    Apply(record, attr, kMaxRp);
    // The animation speed is derived, not sent: a rate of 1000 gives 1.0 and 800 gives 1.25. A
    // rate of 0 keeps the previous speed and avoids a division by zero.
    if (attr.m_wAttackSpeedRate != 0)
        attr.m_fAttackAnimSpeed = 1000.0f / attr.m_wAttackSpeedRate;
}

using V = CQelSobAvatarAttr;
using VU8 = SStatusField<std::uint8_t, std::uint8_t, V>;
using VU16 = SStatusField<std::uint16_t, std::uint16_t, V>;
using VU32 = SStatusField<std::uint32_t, std::uint32_t, V>;
using VF32 = SStatusField<float, float, V>;

// The values only the avatar's own attribute has room for, by their offset.
constexpr VU16 kAvatarWords[] = {
    {24, &V::m_wLpRegen},
    {26, &V::m_wLpSitdownRegen},
    {28, &V::m_wLpBattleRegen},
    {30, &V::m_wEpRegen},
    {32, &V::m_wEpSitdownRegen},
    {34, &V::m_wEpBattleRegen},
    {36, &V::m_wApRegen},
    {38, &V::m_wApSitdownRegen},
    {40, &V::m_wApDiminution},
    {42, &V::m_wRpChargeRate},
    {44, &V::m_wRpDiminution},
    {58, &V::m_wBlockRate},
    {60, &V::m_wBlockDamageRate},
    {62, &V::m_wCurseSuccessRate},
    {64, &V::m_wCurseToleranceRate},
    {128, &V::m_wParalyzeToleranceRate},
    {130, &V::m_wTerrorToleranceRate},
    {132, &V::m_wConfusionToleranceRate},
    {134, &V::m_wStoneToleranceRate},
    {136, &V::m_wCandyToleranceRate},
    {190, &V::m_wStomachacheDefence},
    {192, &V::m_wPoisonDefence},
    {194, &V::m_wBleedDefence},
    {196, &V::m_wBurnDefence},
    {254, &V::m_wGuardRate},
};
// Each entry takes four bytes, so the jump from 170 to 178 leaves room for the dword at 174.
constexpr VF32 kAvatarFloats[] = {
    {70, &V::m_fPhysicalCriticalDamageRate},
    {74, &V::m_fEnergyCriticalDamageRate},
    {120, &V::m_fPhysicalReflection},
    {124, &V::m_fEnergyDiminution},
    {138, &V::m_fParalyzeTimeDown},
    {142, &V::m_fTerrorTimeDown},
    {146, &V::m_fConfusionTimeDown},
    {150, &V::m_fStoneTimeDown},
    {154, &V::m_fCandyTimeDown},
    {158, &V::m_fBleedTimeDown},
    {162, &V::m_fPoisonTimeDown},
    {166, &V::m_fStomachacheTimeDown},
    {170, &V::m_fBlockCriticalRate},
    {178, &V::m_fLpRecoverOnHitPercent},
    {186, &V::m_fEpRecoverOnHitPercent},
    {198, &V::m_fMindCurseImmunity},
    {202, &V::m_fBodyCurseImmunity},
    {206, &V::m_fChangeCurseImmunity},
    {210, &V::m_fSkillAnimSpeed},
    {218, &V::m_fAggroBonus},
    {222, &V::m_fAggroBonusPercent},
    {226, &V::m_fHealBonus},
    {230, &V::m_fHealBonusPercent},
    {234, &V::m_fHealOverTimeBonus},
    {238, &V::m_fHealOverTimeBonusPercent},
    {256, &V::m_fBlockSkillDamage},
    {260, &V::m_fBlockCurseSuccess},
    {264, &V::m_fBlockKnockdownSuccess},
    {268, &V::m_fBlockQzbSuccess},
    {272, &V::m_fItemUpgradeRate},
};
// These sit among the floats: 174 after 170, 182 after 178 and 214 after 210. Putting one into the
// float table would reinterpret its bits.
constexpr VU32 kAvatarDwords[] = {
    {174, &V::m_uiLpRecoverOnHit},
    {182, &V::m_uiEpRecoverOnHit},
    {214, &V::m_uiWeightLimit},
};
constexpr VU8 kAvatarBytes[] = {
    {276, &V::m_byExpBoost},
    {277, &V::m_byQuestDropRate},
};

// Runs after FillRecord on the same record. The two groups use separate offsets, so neither
// overwrites the other's values.
void FillAvatarOnly(sAVATAR_ATTRIBUTE& record, const CQelSobAvatarAttr& attr)
{
    for (const VU16& f : kAvatarWords)
        Fill(record, attr, f);
    for (const VF32& f : kAvatarFloats)
        Fill(record, attr, f);
    for (const VU32& f : kAvatarDwords)
        Fill(record, attr, f);
    for (const VU8& f : kAvatarBytes)
        Fill(record, attr, f);
}

void ApplyAvatarOnly(const sAVATAR_ATTRIBUTE& record, CQelSobAvatarAttr& attr)
{
    for (const VU16& f : kAvatarWords)
        Apply(record, attr, f);
    for (const VF32& f : kAvatarFloats)
        Apply(record, attr, f);
    for (const VU32& f : kAvatarDwords)
        Apply(record, attr, f);
    for (const VU8& f : kAvatarBytes)
        Apply(record, attr, f);
}

} // namespace

// Does nothing for a null object, another class or an object without a battle attribute. The work
// happens on a copy, so the character is either updated as a whole or left as it was.
void Logic_SetStatus(CQelSob* sob, unsigned char count, const unsigned char* data, std::size_t length)
{
    if (!sob)
        return;
    const std::uint32_t classId = sob->GetClassID();
    if (classId != 1 && classId != 2 && classId != 5)
        return;
    auto* attr = dynamic_cast<CQelSobBattleAttr*>(sob->GetSobAttr());
    if (!attr)
        return;
    // Null for classes 2 and 5, which then skip both avatar-only steps.
    auto* avatarAttr = classId == 1 ? dynamic_cast<CQelSobAvatarAttr*>(attr) : nullptr;
    // Starts zeroed because some bytes have no table entry, such as 18 to 21 and 246 to 253. They
    // enter the update as 0, and whatever it puts there is not copied back.
    sAVATAR_ATTRIBUTE record{};
    // Has to come before the update, so that values the update does not touch return to the
    // attribute unchanged.
    FillRecord(record, *attr);
    if (avatarAttr)
        FillAvatarOnly(record, *avatarAttr);
    // A failed update may have changed part of the record; leaving here drops it before anything
    // reaches the character.
    if (!CQelAvatar::UpdateAvatarAttribute(count, data, length, &record))
        return;
    ApplyRecord(record, *attr);
    if (avatarAttr)
        ApplyAvatarOnly(record, *avatarAttr);
    // Raised after both apply steps, so a listener that reads the attribute finds the new values.
    if (classId == 1)
        CQelSLEventGenerator::SobUpdate(sob->GetSerialID(), kUpdateStatus, 0);
}
