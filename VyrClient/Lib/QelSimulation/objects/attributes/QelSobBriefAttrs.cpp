// Other players', monsters' and NPCs' values from the brief the server sends
// when they come into view, and from their table records.
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelMobBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelNpcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"

#include <cstring>
#include <string>

namespace qelsobbriefattrs_detail {

// The brief of a creation message, copied out: it may sit on any byte.
template <typename Brief>
bool BriefOf(const RWS::CMsg& msg, Brief& brief)
{
    if (msg.Id != g_EventSobCreate || !msg.pData)
        return false;
    const void* source = static_cast<const SQelEventSobCharacterCreate*>(msg.pData)->pBrief;
    if (!source)
        return false;
    std::memcpy(&brief, source, sizeof brief);
    return true;
}

// A name of N units at `field`, which in a packed record may sit on an odd byte.
template <std::size_t N>
std::wstring Widen(const void* field)
{
    char16_t units[N];
    std::memcpy(units, field, sizeof units);
    std::wstring out;
    for (std::size_t i = 0; i < N && units[i] != 0; ++i)
        out.push_back(static_cast<wchar_t>(units[i]));
    return out;
}

template <typename Record>
Record* Find(CTable* table, std::uint32_t index)
{
    return table ? static_cast<Record*>(table->FindData(index)) : nullptr;
}

CTableContainer* Tables()
{
    return API_GetTableContainer();
}

// The values a monster's and an NPC's brief share.
template <typename Brief>
void FillBotValues(CQelSobBattleAttr& attr, const Brief& brief, float walk, float run)
{
    attr.m_uiLp = brief.dwCurLP;
    attr.m_uiMaxLp = brief.dwMaxLP;
    attr.m_fDefaultWalkSpeed = attr.m_fWalkSpeed = walk;
    attr.m_fDefaultRunSpeed = attr.m_fRunSpeed = run;
    attr.m_wAttackSpeedRate = brief.wAttackSpeedRate;
    if (brief.wAttackSpeedRate != 0)
        attr.m_fAttackAnimSpeed = 1000.0f / brief.wAttackSpeedRate;
}

void FillBotBody(CQelSobBattleAttr& attr, const sBOT_TBLDAT& record)
{
    attr.m_byLevel = record.byLevel;
    attr.m_strModelName = record.szModel;
    attr.m_fScale = record.fScale > 0.0f ? record.fScale : 1.0f;
    if (record.fRun_Speed_Origin > 0.0f)
        attr.SetRunAnimSpeed(record.fRun_Speed / record.fRun_Speed_Origin);
}

// The flag a creation carries after its brief: a monster's "no name", an NPC's "show the name".
std::int32_t CreateFlag(const RWS::CMsg& msg)
{
    return static_cast<const SQelEventSobCharacterCreate*>(msg.pData)->bFlag;
}

constexpr int kMobTexts = 5;
constexpr unsigned int kMobNameColor = 0x00FFFF;

constexpr int kNpcTexts = 6;
constexpr unsigned int kNpcNameColor = 0xFFFFFF;

// An NPC's or a pet's body and its name in the NPC texts; false when the text is missing.
bool FillNpcRecord(CQelSobBattleAttr& attr, const sBOT_TBLDAT& record)
{
    FillBotBody(attr, record);
    attr.m_uiNameColor = kNpcNameColor;
    std::wstring name;
    const bool found = Logic_GetTableText(kNpcTexts, record.Name, name);
    attr.m_wstrName = found ? name : std::wstring{};
    return found;
}
constexpr std::uint8_t kNamedNickNameJob = 34;
constexpr std::uint32_t kNamedNickNameColor = 0x5AFEB0, kJobNickNameColor = 0x68FFFF;

std::wstring NpcText(std::uint32_t id)
{
    CTableContainer* tables = Tables();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(kNpcTexts) : nullptr;
    std::wstring text;
    if (texts && texts->GetText(id, &text))
        return text;
    return {};
}

// The nickname line under an NPC's name: a named one for its job, else the job's name.
void SetNickName(CQelSobNpcAttr& attr, const sNPC_TBLDAT& record, std::uint32_t textId)
{
    if (record.byJob == kNamedNickNameJob) {
        attr.m_wstrNickName = NpcText(textId);
        attr.m_uiNickNameColor = kNamedNickNameColor;
    } else {
        const wchar_t* job = Logic_GetSLNPCJobName(record.byJob);
        attr.m_wstrNickName = job ? job : L"";
        attr.m_uiNickNameColor = kJobNickNameColor;
    }
}

} // namespace qelsobbriefattrs_detail

using namespace qelsobbriefattrs_detail;

void CQelSobPlayerAttr::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.pData && (msg.Id == g_EventSobConvertClass || msg.Id == g_EventSobChangeAdult)) {
        ChangeForm(msg);
        return;
    }
    sPC_BRIEF brief;
    if (!BriefOf(msg, brief))
        return;
    m_byLevel = brief.byLevel;
    m_uiLp = brief.dwCurLP;
    m_uiMaxLp = brief.dwMaxLP;
    m_uiEp = brief.wCurEP;
    m_uiMaxEp = brief.wMaxEP;
    m_wstrName = Widen<sizeof brief.awchName / sizeof(char16_t)>(reinterpret_cast<const char*>(&brief) +
                                                                 offsetof(sPC_BRIEF, awchName));
    m_fRunSpeed = brief.fSpeed;
    m_fFlySpeed = brief.fFlySpeed;
    m_fFlyDashSpeed = brief.fFlyDashSpeed;
    m_fFlyAccelSpeed = brief.fFlyAccelSpeed;
    m_wAttackSpeedRate = brief.wAttackSpeedRate;
    if (brief.wAttackSpeedRate != 0)
        m_fAttackAnimSpeed = 1000.0f / brief.wAttackSpeedRate;
    m_bAdult = brief.bIsAdult;
    m_byFace = brief.byFace;
    m_byHair = brief.byHair;
    m_byHairColor = brief.byHairColor;
    m_bySkinColor = brief.bySkinColor;
    CTableContainer* tables = Tables();
    auto* record = Find<sPC_TBLDAT>(tables ? tables->GetPcTable() : nullptr, brief.tblidx);
    m_pPcTbl = record;
    if (record)
        FillFromPcRecord(*record);
}

// A new class or the change to or from the adult form: the PC record of the new form gives the model,
// race, class, gender and run speeds again.
void CQelSobPlayerAttr::ChangeForm(const RWS::CMsg& msg)
{
    std::uint8_t pcClass = m_byClass;
    if (msg.Id == g_EventSobConvertClass)
        pcClass = static_cast<const SQelEventSobConvertClass*>(msg.pData)->byClass;
    else
        m_bAdult = static_cast<const SqelEventSobChangeAdult*>(msg.pData)->bAdult != 0 ? 1 : 0;
    CTableContainer* tables = Tables();
    CPCTable* pcs = tables ? tables->GetPcTable() : nullptr;
    sPC_TBLDAT* record = pcs ? pcs->GetPcTbldat(m_byRace, pcClass, m_byGender) : nullptr;
    if (!record)
        return;
    m_pPcTbl = record;
    FillFromPcRecord(*record);
}

void CQelSobPlayerAttr::FillFromPcRecord(const sPC_TBLDAT& record)
{
    m_strModelName = m_bAdult ? record.szModel_Adult : record.szModel_Child;
    m_byRace = record.byRace;
    m_byClass = record.byClass;
    m_byGender = record.byGender;
    const float run = m_bAdult ? record.fAdult_Run_Speed : record.fChild_Run_Speed;
    const float origin = m_bAdult ? record.fAdult_Run_Speed_Origin : record.fChild_Run_Speed_Origin;
    m_fDefaultRunSpeed = run;
    // A record without an origin speed leaves the animation at its own pace.
    if (origin > 0.0f)
        SetRunAnimSpeed(run / origin);
}

void CQelSobMonsterAttr::HandleEvents(RWS::CMsg& msg)
{
    sMOB_BRIEF brief;
    if (!BriefOf(msg, brief))
        return;
    FillBotValues(*this, brief, brief.fLastWalkingSpeed, brief.fLastRunningSpeed);
    m_uiEp = brief.wCurEP;
    m_uiMaxEp = brief.wMaxEP;
    m_bHaveWishgem = brief.bHaveWishgem;
    m_uiMobTblIdx = brief.tblidx;
    CTableContainer* tables = Tables();
    if (const auto* record = Find<sMOB_TBLDAT>(tables ? tables->GetMobTable() : nullptr, brief.tblidx)) {
        FillBotBody(*this, *record);
        // The name is the monster text table's, as every window that names the monster reads it; a
        // monster created nameless, or whose text is missing, gets no head name at all.
        std::wstring name;
        if (!CreateFlag(msg) && Logic_GetTableText(kMobTexts, record->Name, name)) {
            m_wstrName = name;
            m_uiNameColor = kMobNameColor;
        } else {
            m_bNameCreate = 0;
        }
        m_bNameShown = record->bShow_Name;
    }
}

void CQelSobNpcAttr::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventChangeNickName && msg.pData) {
        if (m_pNpcTbl)
            SetNickName(*this, *m_pNpcTbl, static_cast<const SQelEventChangeNickName*>(msg.pData)->uiNickNameTblidx);
        return;
    }
    sNPC_BRIEF brief;
    if (!BriefOf(msg, brief))
        return;
    FillBotValues(*this, brief, brief.fLastWalkingSpeed, brief.fLastRunningSpeed[0]);
    CTableContainer* tables = Tables();
    auto* record = Find<sNPC_TBLDAT>(tables ? tables->GetNpcTable() : nullptr, brief.tblidx);
    if (!record) {
        RWS_ASSERT(false, "NPC Table is Not Exist. ID - " << brief.tblidx);
        return;
    }
    SetNpcTbl(record);
    // Only an NPC created to show its name and whose name text exists gets a head name.
    const bool named = FillNpcRecord(*this, *record);
    m_bNameCreate = named && CreateFlag(msg) ? 1 : 0;
    SetNickName(*this, *record, brief.dwNickName);
}

// The avatar's own pet: its life, energy, speeds and battle values, and its NPC record, model and name.
void CQelSobPetAttr::FillOwnPet(const void* profileData)
{
    SPetProfileRecord record;
    Vyr_ReadRecord(record, profileData, SPetProfileRecord::kBytes);
    sPET_PROFILE profile{};
    profile.byPetKind = record.sHead.byPetKind;
    profile.dwPetId = record.sHead.dwPetId;
    profile.npcTblidx = record.sHead.npcTblidx;
    profile.hOwner = record.sHead.hOwner;
    profile.dwCurLP = record.dwCurLP;
    profile.dwMaxLP = record.dwMaxLP;
    profile.wCurEP = record.wCurEP;
    profile.wMaxEP = record.wMaxEP;
    profile.fWalkSpeed = record.fWalkSpeed;
    profile.fRunSpeed = record.fRunSpeed;
    profile.fSkillAnimationSpeedModifier = record.fSkillAnimationSpeedModifier;
    profile.wAttackSpeedRate = record.wAttackSpeedRate;
    profile.fAttackRange = record.fAttackRange;
    profile.wPhysicalOffence = record.wPhysicalOffence;
    profile.wPhysicalDefence = record.wPhysicalDefence;
    profile.wEnergyOffence = record.wEnergyOffence;
    profile.wEnergyDefence = record.wEnergyDefence;
    profile.wAttackRate = record.wAttackRate;
    profile.wDodgeRate = record.wDodgeRate;
    m_byPetKind = profile.byPetKind;
    m_uiPetId = profile.dwPetId;
    m_uiLp = profile.dwCurLP;
    m_uiMaxLp = profile.dwMaxLP;
    m_uiEp = profile.wCurEP;
    m_uiMaxEp = profile.wMaxEP;
    // A speed the profile leaves at 0 keeps the default: a pet that cannot move could not follow its owner.
    if (profile.fWalkSpeed > 0.0f)
        m_fDefaultWalkSpeed = m_fWalkSpeed = profile.fWalkSpeed;
    if (profile.fRunSpeed > 0.0f)
        m_fDefaultRunSpeed = m_fRunSpeed = profile.fRunSpeed;
    if (profile.fSkillAnimationSpeedModifier > 0.0f)
        m_fSkillAnimSpeed = profile.fSkillAnimationSpeedModifier;
    m_wAttackSpeedRate = profile.wAttackSpeedRate;
    if (profile.wAttackSpeedRate != 0)
        m_fAttackAnimSpeed = 1000.0f / profile.wAttackSpeedRate;
    m_fAttackRange = profile.fAttackRange;
    m_wPhysicalOffence = profile.wPhysicalOffence;
    m_wPhysicalDefence = profile.wPhysicalDefence;
    m_wEnergyOffence = profile.wEnergyOffence;
    m_wEnergyDefence = profile.wEnergyDefence;
    m_wAttackRate = profile.wAttackRate;
    m_wDodgeRate = profile.wDodgeRate;
    CTableContainer* tables = Tables();
    m_pNpcTbl = Find<sNPC_TBLDAT>(tables ? tables->GetNpcTable() : nullptr, profile.npcTblidx);
    if (!m_pNpcTbl) {
        RWS_ASSERT(false, "NPC Table is Not Exist. ID - " << profile.npcTblidx);
        return;
    }
    FillNpcRecord(*this, *m_pNpcTbl);
}

// The avatar's own pet arrives with the kept profile; another player's with its brief.
void CQelSobPetAttr::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobPetCreate*>(msg.pData);
    if (!create.uPetData)
        return;
    m_hOwnerSerial = PetDataOwner(create.uPetData, create.bOwnerAvatar != 0);
    if (create.bOwnerAvatar) {
        FillOwnPet(create.uPetData);
        return;
    }
    const auto& brief = *static_cast<const sSUMMON_PET_BRIEF*>(create.uPetData);
    m_byPetKind = brief.byPetKind;
    m_uiPetId = brief.dwPetId;
    m_uiLp = brief.dwCurLP;
    m_uiMaxLp = brief.dwMaxLP;
    m_uiEp = brief.wCurEP;
    m_uiMaxEp = brief.wMaxEP;
    m_fDefaultRunSpeed = m_fRunSpeed = brief.fLastRunningSpeed;
    m_fSkillAnimSpeed = brief.fSkillAnimationSpeedModifier;
    m_wAttackSpeedRate = brief.wAttackSpeedRate;
    if (brief.wAttackSpeedRate != 0)
        m_fAttackAnimSpeed = 1000.0f / brief.wAttackSpeedRate;
    CTableContainer* tables = Tables();
    m_pNpcTbl = Find<sNPC_TBLDAT>(tables ? tables->GetNpcTable() : nullptr, brief.npcTblidx);
    if (!m_pNpcTbl) {
        RWS_ASSERT(false, "NPC Table is Not Exist. ID - " << brief.npcTblidx);
        return;
    }
    FillNpcRecord(*this, *m_pNpcTbl);
}
