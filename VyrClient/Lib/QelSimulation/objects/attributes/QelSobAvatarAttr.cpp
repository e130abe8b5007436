// The character attributes' pools and the avatar attribute's fill from the
// world-entry information.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"

#include "VyrShared/VyrWire/VyrWireText.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"

#include <iterator>

// Defines the pools of five character attribute classes and fills the avatar's values. On the
// create event HandleEvents calls FillFromAvatarInfo, which copies the profile held by
// CQelSLGlobal and then adds what the avatar's table record supplies; other messages go on to the
// player attribute. GetAP computes the power level afresh from the stored values at each call, so
// it follows later changes to them.
QEL_DEFINE_FREELIST(CQelSobPlayerAttr)
QEL_DEFINE_FREELIST(CQelSobAvatarAttr)
QEL_DEFINE_FREELIST(CQelSobNpcAttr)
QEL_DEFINE_FREELIST(CQelSobMonsterAttr)
QEL_DEFINE_FREELIST(CQelSobPetAttr)

namespace {

constexpr std::uint32_t kAvatarNameColor = 0x53B9FF;

// UTF-16 up to the first NUL (or the end of the field) as wide text; a lone
// half of a pair shows as U+FFFD rather than ending the name.
std::wstring WidenName(const char16_t* units, std::size_t count)
{
    // The count is in UTF-16 units while the decoder takes bytes, hence the doubling: a field of
    // 10 units is passed as 20 bytes.
    return vyr_wire::DecodeText({reinterpret_cast<const std::uint8_t*>(units), 2 * count},
                                vyr_wire::eLoneSurrogate::Replace);
}

} // namespace

// The power level shown for the avatar; max LP and max EP count as 16-bit values.
std::uint32_t CQelSobAvatarAttr::GetAP() const
{
    // The casts keep the low 16 bits, so a max LP of 70000 enters the formula as 4464. The curse
    // rates are not part of the profile fill below and count as 0 until something else sets them.
    return Vyr_CalculatePowerLevel(m_wPhysicalOffence, m_wPhysicalDefence, m_wEnergyOffence, m_wEnergyDefence,
                                   m_wAttackRate, m_wDodgeRate, m_wCurseSuccessRate, m_wCurseToleranceRate,
                                   m_wPhysicalCriticalRate, m_wEnergyCriticalRate, m_wAttackSpeedRate,
                                   static_cast<std::uint16_t>(m_uiMaxLp), static_cast<std::uint16_t>(m_uiMaxEp),
                                   m_byLevel, 0);
}

int CQelSobAvatarAttr::Create()
{
    // The same id under which the attribute factory makes this class.
    m_uiClassId = 1;
    return 1;
}

void CQelSobAvatarAttr::HandleEvents(RWS::CMsg& msg)
{
    // The create event is not passed to the base: the avatar's values come from the world-entry
    // information, and the message's own data is not read.
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate)
        FillFromAvatarInfo();
    else
        CQelSobPlayerAttr::HandleEvents(msg);
}

void CQelSobAvatarAttr::FillFromAvatarInfo()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    // Without the global object every member keeps its present value.
    if (!global)
        return;
    // A reference into the global's data, used only during this call; the avatar information must
    // already be there, as the pointer is followed untested.
    const sPC_PROFILE& profile = global->GetAvatarInfo()->sCharPf;
    CTableContainer* tables = API_GetTableContainer();
    CPCTable* pcTable = tables ? tables->GetPcTable() : nullptr;
    // A missing container, table or row only leaves the record null; the profile values are still
    // copied below.
    auto* record = pcTable ? static_cast<sPC_TBLDAT*>(pcTable->FindData(profile.tblidx)) : nullptr;

    m_byLevel = profile.byLevel;
    m_uiLp = profile.dwCurLP;
    m_uiMaxLp = profile.dwMaxLP;
    m_uiEp = profile.dwCurEP;
    m_uiMaxEp = profile.dwMaxEP;
    m_iAp = profile.iCurAP;
    m_iMaxAp = profile.iMaxAP;
    m_uiMaxRp = profile.dwMaxRP;

    // This points at the table's own row and may be null, so readers must test it.
    m_pPcTbl = record;
    m_bAdult = profile.bIsAdult;
    m_byFace = profile.byFace;
    m_byHair = profile.byHair;
    m_byHairColor = profile.byHairColor;
    m_bySkinColor = profile.bySkinColor;
    m_wstrName = WidenName(profile.awchName, std::size(profile.awchName));
    m_uiNameColor = kAvatarNameColor;
    m_uiReputation = profile.dwReputation;

    m_uiExp = profile.dwExp;
    m_uiMaxExp = profile.dwMaxExp;
    m_uiKolda = profile.dwKolda;
    m_uiSp = profile.dwSpPoint;
    m_uiTrevikPoint = profile.dwTrevikPoint;
    m_uiZinTor = profile.dwZinTor;
    m_uiQmxCash = profile.dwQmxCash;

    m_wStr = profile.wStr;
    m_wCon = profile.wCon;
    m_wFoc = profile.wFoc;
    m_wDex = profile.wDex;
    m_wSol = profile.wSol;
    m_wEng = profile.wEng;
    m_wAttackSpeedRate = profile.wAttackSpeedRate;
    m_wPhysicalOffence = profile.wPhysicalOffence;
    m_wPhysicalDefence = profile.wPhysicalDefence;
    m_wEnergyOffence = profile.wEnergyOffence;
    m_wEnergyDefence = profile.wEnergyDefence;
    m_fAttackRange = profile.fAttackRange;
    m_fCastingTimeChangePercent = profile.fCastingTimeChangePercent;
    m_fCoolingTimeChangePercent = profile.fCoolTimeChangePercent;
    m_fKeepingTimeChangePercent = profile.fKeepTimeChangePercent;
    m_fDotValueChangePercent = profile.fDotValueChangePercent;
    m_fDotTimeChangeAbsolute = profile.fDotTimeChangeAbsolute;
    m_fRequiredEpChangePercent = profile.fRequiredEpChangePercent;
    // The rate acts as a time per attack, so a larger one means a slower animation: 1000 gives 1.0
    // and 500 gives 2.0. A rate of 0 would divide by zero, so the former speed is kept.
    if (m_wAttackSpeedRate != 0)
        m_fAttackAnimSpeed = 1000.0f / m_wAttackSpeedRate;
    m_fWalkSpeed = profile.fWalkSpeed;
    m_fRunSpeed = profile.fRunSpeed;
    m_fFlySpeed = profile.fFlySpeed;
    m_fFlyDashSpeed = profile.fFlyDashSpeed;
    m_fFlyAccelSpeed = profile.fFlyAccelSpeed;

    // Only the scale, the class flag and the values of FillFromPcRecord depend on the record, so
    // leaving here still gives a filled avatar.
    if (!record)
        return;
    m_fPcValue = record->fScale;
    m_uiClassFlag = record->dwClass_Bit_Flag;
    // Runs last, so any value it sets replaces the one copied from the profile.
    FillFromPcRecord(*record);
}
