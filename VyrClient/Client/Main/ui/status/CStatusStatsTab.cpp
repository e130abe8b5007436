// The stats tab: the list is made again whenever the tab is selected.
#include "VyrClient/Client/Main/ui/status/CStatusStatsTab.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CScrollBar.h"

#include <cstdio>
#include <cwchar>
#include <iterator>

namespace cstatusstatstab_detail {

// The value each line shows: one the attributes keep, or a kind of value
// the client does not keep yet (shown as nothing gained).
enum class EStat {
    Str, Con, Foc, Dex, Sol, Eng, PhysicalOffence, PhysicalDefence, EnergyOffence, EnergyDefence, HitRate,
    DodgeRate, PhysicalCritical, EnergyCritical, WalkSpeed, RunSpeed, FlySpeed, FlyDashSpeed, FlyAccelSpeed,
    AttackSpeed, AttackRange, CastingTime, CoolTime, KeepTime, DotTime, RequiredEp, SkillAnimSpeed, NotKept,
    NotKeptReal,
};

struct SStatLine {
    const char* name;
    EStat stat;
};

constexpr SStatLine kStatLines[CStatusStatsTab::kLines] = {
    {"STR:", EStat::Str}, {"CON:", EStat::Con}, {"FOC:", EStat::Foc}, {"DEX:", EStat::Dex}, {"SOL:", EStat::Sol},
    {"ENG:", EStat::Eng}, {"LP Regen:", EStat::NotKept}, {"LP Sitdown Regen:", EStat::NotKept},
    {"LP Battle Regen:", EStat::NotKept}, {"EP Regen:", EStat::NotKept}, {"EP Sitdown Regen:", EStat::NotKept},
    {"EP Battle Regen:", EStat::NotKept}, {"AP Regen:", EStat::NotKept}, {"AP Sitdown Regen:", EStat::NotKept},
    {"AP Diminution:", EStat::NotKept}, {"RP Charge Speed:", EStat::NotKept}, {"RP Diminution:", EStat::NotKept},
    {"Physical Offence:", EStat::PhysicalOffence}, {"Physical Defence:", EStat::PhysicalDefence},
    {"Energy Offence:", EStat::EnergyOffence}, {"Energy Defence:", EStat::EnergyDefence},
    {"Physical Armor Pen. Rate:", EStat::NotKeptReal}, {"Energy Armor Pen. Rate:", EStat::NotKeptReal},
    {"Hit Rate:", EStat::HitRate}, {"Dodge Rate:", EStat::DodgeRate}, {"Block Rate:", EStat::NotKept},
    {"Block Damage Rate:", EStat::NotKept}, {"Curse Success Rate:", EStat::NotKept},
    {"Curse Tolerance Rate:", EStat::NotKept}, {"Physical Critical Rate:", EStat::PhysicalCritical},
    {"Energy Critical Rate:", EStat::EnergyCritical}, {"Physical Critical Damage Rate:", EStat::NotKeptReal},
    {"Energy Critical Damage Rate:", EStat::NotKeptReal}, {"Walk Speed:", EStat::WalkSpeed},
    {"Run Speed:", EStat::RunSpeed}, {"Fly Speed:", EStat::FlySpeed}, {"Flying Dash Speed:", EStat::FlyDashSpeed},
    {"Flying Accel Speed:", EStat::FlyAccelSpeed}, {"Attack Speed:", EStat::AttackSpeed},
    {"Attack Range:", EStat::AttackRange}, {"Change Casting Time ", EStat::CastingTime},
    {"Change Cool Time ", EStat::CoolTime}, {"Keep Time: ", EStat::KeepTime}, {"DOT Time Change:", EStat::DotTime},
    {"Change Required EP: ", EStat::RequiredEp}, {"Physical Reflection:", EStat::NotKeptReal},
    {"Energy Diminution:", EStat::NotKeptReal}, {"Paralyze Tolerance Rate:", EStat::NotKept},
    {"Terror Tolerance Rate:", EStat::NotKept}, {"Confusion Tolerance Rate:", EStat::NotKept},
    {"Stone Tolerance Rate:", EStat::NotKept}, {"Candy Tolerance Rate:", EStat::NotKept},
    {"Paralyze Time Down:", EStat::NotKeptReal}, {"Terror Time Down:", EStat::NotKeptReal},
    {"Confusion Time Down:", EStat::NotKeptReal}, {"Stone Time Down:", EStat::NotKeptReal},
    {"Candy Time Down:", EStat::NotKeptReal}, {"Bleed Time Down:", EStat::NotKeptReal},
    {"Poison Time Down:", EStat::NotKeptReal}, {"Stomachache Time Down:", EStat::NotKeptReal},
    {"Block Critical Rate %:", EStat::NotKeptReal}, {"LP Recover On Hit:", EStat::NotKept},
    {"LP Recover On Hit %:", EStat::NotKeptReal}, {"EP Recover On Hit:", EStat::NotKept},
    {"EP Recover On Hit %:", EStat::NotKeptReal}, {"Stomachache Defence:", EStat::NotKept},
    {"Poison Defence:", EStat::NotKept}, {"Bleed Defence:", EStat::NotKept}, {"Burn Defence:", EStat::NotKept},
    {"Mind Curse Immunity %:", EStat::NotKeptReal}, {"Body Curse Immunity %:", EStat::NotKeptReal},
    {"Change Curse Immunity %:", EStat::NotKeptReal}, {"Skill Animation Speed %:", EStat::SkillAnimSpeed},
    {"Weight Limit:", EStat::NotKept}, {"Aggro Bonus:", EStat::NotKeptReal}, {"Aggro Bonus %:", EStat::NotKeptReal},
    {"Heal Bonus:", EStat::NotKeptReal}, {"Heal Bonus %:", EStat::NotKeptReal},
    {"Heal over Time Bonus:", EStat::NotKeptReal}, {"Heal over Time Bonus %:", EStat::NotKeptReal},
    {"Damage over Time Bonus %:", EStat::NotKeptReal}, {"Guard Rate:", EStat::NotKept},
    {"Block Skill Damage %:", EStat::NotKeptReal}, {"Block Curse Success %:", EStat::NotKeptReal},
    {"Block Knockdown Success %:", EStat::NotKeptReal}, {"Block QZB Success %:", EStat::NotKeptReal},
    {"Item Upgrade Rate %:", EStat::NotKeptReal}, {"EXP Boost %:", EStat::NotKept},
    {"Quest Drop Rate %:", EStat::NotKept},
};

// A whole value, or a real one with two decimals.
struct SStatValue {
    bool bReal;
    double dValue;
};

SStatValue ValueOf(const CQelSobAvatarAttr& a, EStat stat)
{
    switch (stat) {
    case EStat::Str: return {false, double(a.m_wStr)};
    case EStat::Con: return {false, double(a.m_wCon)};
    case EStat::Foc: return {false, double(a.m_wFoc)};
    case EStat::Dex: return {false, double(a.m_wDex)};
    case EStat::Sol: return {false, double(a.m_wSol)};
    case EStat::Eng: return {false, double(a.m_wEng)};
    case EStat::PhysicalOffence: return {false, double(a.m_wPhysicalOffence)};
    case EStat::PhysicalDefence: return {false, double(a.m_wPhysicalDefence)};
    case EStat::EnergyOffence: return {false, double(a.m_wEnergyOffence)};
    case EStat::EnergyDefence: return {false, double(a.m_wEnergyDefence)};
    case EStat::HitRate: return {false, double(a.m_wAttackRate)};
    case EStat::DodgeRate: return {false, double(a.m_wDodgeRate)};
    case EStat::PhysicalCritical: return {false, double(a.m_wPhysicalCriticalRate)};
    case EStat::EnergyCritical: return {false, double(a.m_wEnergyCriticalRate)};
    case EStat::WalkSpeed: return {true, a.m_fWalkSpeed};
    case EStat::RunSpeed: return {true, a.m_fRunSpeed};
    case EStat::FlySpeed: return {true, a.m_fFlySpeed};
    case EStat::FlyDashSpeed: return {true, a.m_fFlyDashSpeed};
    case EStat::FlyAccelSpeed: return {true, a.m_fFlyAccelSpeed};
    case EStat::AttackSpeed: return {false, double(a.m_wAttackSpeedRate)};
    case EStat::AttackRange: return {true, a.m_fAttackRange};
    case EStat::CastingTime: return {true, a.m_fCastingTimeChangePercent};
    case EStat::CoolTime: return {true, a.m_fCoolingTimeChangePercent};
    case EStat::KeepTime: return {true, a.m_fKeepingTimeChangePercent};
    case EStat::DotTime: return {true, a.m_fDotTimeChangeAbsolute};
    case EStat::RequiredEp: return {true, a.m_fRequiredEpChangePercent};
    case EStat::SkillAnimSpeed: return {true, a.m_fSkillAnimSpeed};
    case EStat::NotKeptReal: return {true, 0.0};
    case EStat::NotKept: break;
    }
    return {false, 0.0};
}

} // namespace cstatusstatstab_detail

using namespace cstatusstatstab_detail;

CStatusStatsTab::~CStatusStatsTab()
{
    // The GUI manager must not call a freed tab on the next wheel.
    m_vecSlots.clear();
}

bool CStatusStatsTab::Create(CQelPLGui* owner)
{
    m_pRoot = owner->GetComponent("dlgStats");
    m_pNames = dynamic_cast<gui::COutputBox*>(owner->GetComponent("outputDisplayStatsName"));
    m_pValues = dynamic_cast<gui::COutputBox*>(owner->GetComponent("outputDisplayStatsValue"));
    if (!m_pRoot || !m_pNames || !m_pValues)
        return false;
    for (gui::COutputBox* box : {m_pNames, m_pValues}) {
        box->SetLineSpace(3);
        box->SetMaxLine(94);
    }
    m_pNames->ShowScrollBar(false);
    m_pNames->Clear();
    for (const SStatLine& line : kStatLines)
        m_pNames->AddText(line.name);
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureWheelMove().Connect(
        this, &CStatusStatsTab::OnCaptureWheelMove));
    // A box lays its lines out at its paint and then shows the last ones.
    m_vecSlots.push_back(m_pNames->SigPaint().Connect(this, &CStatusStatsTab::OnNamesPainted));
    m_vecSlots.push_back(m_pValues->SigPaint().Connect(this, &CStatusStatsTab::OnValuesPainted));
    if (gui::CScrollBar* scroll = m_pValues->GetVerticalScrollBar()) {
        m_vecSlots.push_back(scroll->SigValueChanged().Connect(this, &CStatusStatsTab::OnScrollChanged));
        m_vecSlots.push_back(scroll->SigSliderMoved().Connect(this, &CStatusStatsTab::OnScrollChanged));
    }
    return true;
}

void CStatusStatsTab::UpdateStatData()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    auto* attr = avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
    if (!attr)
        return;
    m_pValues->Clear();
    for (const SStatLine& line : kStatLines) {
        const SStatValue value = ValueOf(*attr, line.stat);
        wchar_t text[64];
        if (value.bReal)
            std::swprintf(text, std::size(text), L"%.2f", value.dValue);
        else
            std::swprintf(text, std::size(text), L"%u", static_cast<unsigned int>(value.dValue));
        m_pValues->AddText(text);
    }
}

void CStatusStatsTab::OnCaptureWheelMove(int, short delta, CPos& point)
{
    if (!m_pRoot->IsVisibleTruly())
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    if (point.x < screen.left || point.x >= screen.right || point.y < screen.top || point.y >= screen.bottom)
        return;
    for (gui::COutputBox* box : {m_pNames, m_pValues}) {
        if (delta < 0)
            box->NextLine();
        else
            box->PrevLine();
    }
}

void CStatusStatsTab::OnScrollChanged(int line)
{
    m_pNames->SetLine(line);
}

void CStatusStatsTab::ShowFirstLine()
{
    m_pNames->FirstLine();
    m_pValues->FirstLine();
    m_pNames->SetLine(0);
    m_pValues->SetLine(0);
    m_bNamesToTop = m_bValuesToTop = true;
}

void CStatusStatsTab::OnNamesPainted()
{
    if (!m_bNamesToTop || m_pNames->GetLineCount() == 0)
        return;
    m_bNamesToTop = false;
    m_pNames->SetLine(0);
}

void CStatusStatsTab::OnValuesPainted()
{
    if (!m_bValuesToTop || m_pValues->GetLineCount() == 0)
        return;
    m_bValuesToTop = false;
    m_pValues->FirstLine();
    m_pValues->SetLine(0);
}
