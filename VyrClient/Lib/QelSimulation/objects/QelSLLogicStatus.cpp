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

constexpr std::uint32_t kUpdateStatus = 1;

// Where an attribute value of the record lives in the character's attribute.
template <typename Wire, typename Field>
struct SStatusField {
    std::uint32_t dwOffset;
    Field CQelSobBattleAttr::*pField;
};

template <typename Wire, typename Field>
void Fill(sAVATAR_ATTRIBUTE& record, const CQelSobBattleAttr& attr, SStatusField<Wire, Field> f)
{
    const Wire value = static_cast<Wire>(attr.*(f.pField));
    std::memcpy(record.abyData + f.dwOffset, &value, sizeof value);
}

template <typename Wire, typename Field>
void Apply(const sAVATAR_ATTRIBUTE& record, CQelSobBattleAttr& attr, SStatusField<Wire, Field> f)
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
                          {94, &A::m_wAttackSpeedRate}};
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
constexpr SStatusField<std::int32_t, std::uint32_t> kMaxLp{12, &A::m_uiMaxLp};
constexpr SStatusField<std::uint16_t, std::uint32_t> kMaxEp{16, &A::m_uiMaxEp};
constexpr SStatusField<std::uint16_t, std::uint32_t> kMaxRp{22, &A::m_uiMaxRp};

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
    if (attr.m_wAttackSpeedRate != 0)
        attr.m_fAttackAnimSpeed = 1000.0f / attr.m_wAttackSpeedRate;
}

// Where the avatar-only values lie in the record: five words from here.
constexpr std::size_t kAvatarOnlyOffset = 36;

void FillAvatarOnly(sAVATAR_ATTRIBUTE& record, const CQelSobAvatarAttr& attr)
{
    std::memcpy(record.abyData + kAvatarOnlyOffset, attr.m_awAvatarOnlyStatus, sizeof attr.m_awAvatarOnlyStatus);
}

void ApplyAvatarOnly(const sAVATAR_ATTRIBUTE& record, CQelSobAvatarAttr& attr)
{
    std::memcpy(attr.m_awAvatarOnlyStatus, record.abyData + kAvatarOnlyOffset, sizeof attr.m_awAvatarOnlyStatus);
}

} // namespace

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
    auto* avatarAttr = classId == 1 ? dynamic_cast<CQelSobAvatarAttr*>(attr) : nullptr;
    sAVATAR_ATTRIBUTE record{};
    FillRecord(record, *attr);
    if (avatarAttr)
        FillAvatarOnly(record, *avatarAttr);
    if (!CQelAvatar::UpdateAvatarAttribute(count, data, length, &record))
        return;
    ApplyRecord(record, *attr);
    if (avatarAttr)
        ApplyAvatarOnly(record, *avatarAttr);
    if (classId == 1)
        CQelSLEventGenerator::SobUpdate(sob->GetSerialID(), kUpdateStatus, 0);
}
