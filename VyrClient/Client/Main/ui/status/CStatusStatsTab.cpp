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

using V = CQelSobAvatarAttr;

// The field a line shows: one of four widths, reals with two decimals.
struct SStatLine {
    const char* name;
    // B, W, D and R each set one of these four pointers and leave the rest null, and FormatValue
    // finds the field's type by looking for the one that is set.
    std::uint8_t V::*pByte = nullptr;
    std::uint16_t V::*pWord = nullptr;
    std::uint32_t V::*pDword = nullptr;
    float V::*pReal = nullptr;
};

// The parameter type ties each helper to one width, so a table line that names a field of another
// type does not compile.
constexpr SStatLine B(const char* name, std::uint8_t V::*f)
{
    return {name, f, nullptr, nullptr, nullptr};
}
constexpr SStatLine W(const char* name, std::uint16_t V::*f)
{
    return {name, nullptr, f, nullptr, nullptr};
}
constexpr SStatLine D(const char* name, std::uint32_t V::*f)
{
    return {name, nullptr, nullptr, f, nullptr};
}
constexpr SStatLine R(const char* name, float V::*f)
{
    return {name, nullptr, nullptr, nullptr, f};
}

// The order here is the order on screen. Create adds the names and UpdateStatData the values by
// walking this same table, so row n of both columns comes from entry n. The size has to follow
// kLines, now 89: one entry more does not compile, and one too few leaves a last entry with a null
// name that Create would still add. The labels are shown as written, not looked up through
// DisplayText.
constexpr SStatLine kStatLines[CStatusStatsTab::kLines] = {
    W("STR:", &V::m_wStr),
    W("CON:", &V::m_wCon),
    W("FOC:", &V::m_wFoc),
    W("DEX:", &V::m_wDex),
    W("SOL:", &V::m_wSol),
    W("ENG:", &V::m_wEng),
    W("LP Regen:", &V::m_wLpRegen),
    W("LP Sitdown Regen:", &V::m_wLpSitdownRegen),
    W("LP Battle Regen:", &V::m_wLpBattleRegen),
    W("EP Regen:", &V::m_wEpRegen),
    W("EP Sitdown Regen:", &V::m_wEpSitdownRegen),
    W("EP Battle Regen:", &V::m_wEpBattleRegen),
    W("AP Regen:", &V::m_wApRegen),
    W("AP Sitdown Regen:", &V::m_wApSitdownRegen),
    W("AP Diminution:", &V::m_wApDiminution),
    W("RP Charge Speed:", &V::m_wRpChargeRate),
    W("RP Diminution:", &V::m_wRpDiminution),
    W("Physical Offence:", &V::m_wPhysicalOffence),
    W("Physical Defence:", &V::m_wPhysicalDefence),
    W("Energy Offence:", &V::m_wEnergyOffence),
    W("Energy Defence:", &V::m_wEnergyDefence),
    R("Physical Armor Pen. Rate:", &V::m_fPhysicalArmorPenRate),
    R("Energy Armor Pen. Rate:", &V::m_fEnergyArmorPenRate),
    W("Hit Rate:", &V::m_wAttackRate),
    W("Dodge Rate:", &V::m_wDodgeRate),
    W("Block Rate:", &V::m_wBlockRate),
    W("Block Damage Rate:", &V::m_wBlockDamageRate),
    W("Curse Success Rate:", &V::m_wCurseSuccessRate),
    W("Curse Tolerance Rate:", &V::m_wCurseToleranceRate),
    W("Physical Critical Rate:", &V::m_wPhysicalCriticalRate),
    W("Energy Critical Rate:", &V::m_wEnergyCriticalRate),
    R("Physical Critical Damage Rate:", &V::m_fPhysicalCriticalDamageRate),
    R("Energy Critical Damage Rate:", &V::m_fEnergyCriticalDamageRate),
    R("Walk Speed:", &V::m_fWalkSpeed),
    R("Run Speed:", &V::m_fRunSpeed),
    R("Fly Speed:", &V::m_fFlySpeed),
    R("Flying Dash Speed:", &V::m_fFlyDashSpeed),
    R("Flying Accel Speed:", &V::m_fFlyAccelSpeed),
    W("Attack Speed:", &V::m_wAttackSpeedRate),
    R("Attack Range:", &V::m_fAttackRange),
    R("Change Casting Time ", &V::m_fCastingTimeChangePercent),
    R("Change Cool Time ", &V::m_fCoolingTimeChangePercent),
    R("Keep Time: ", &V::m_fKeepingTimeChangePercent),
    R("DOT Time Change:", &V::m_fDotTimeChangeAbsolute),
    R("Change Required EP: ", &V::m_fRequiredEpChangePercent),
    R("Physical Reflection:", &V::m_fPhysicalReflection),
    R("Energy Diminution:", &V::m_fEnergyDiminution),
    W("Paralyze Tolerance Rate:", &V::m_wParalyzeToleranceRate),
    W("Terror Tolerance Rate:", &V::m_wTerrorToleranceRate),
    W("Confusion Tolerance Rate:", &V::m_wConfusionToleranceRate),
    W("Stone Tolerance Rate:", &V::m_wStoneToleranceRate),
    W("Candy Tolerance Rate:", &V::m_wCandyToleranceRate),
    R("Paralyze Time Down:", &V::m_fParalyzeTimeDown),
    R("Terror Time Down:", &V::m_fTerrorTimeDown),
    R("Confusion Time Down:", &V::m_fConfusionTimeDown),
    R("Stone Time Down:", &V::m_fStoneTimeDown),
    R("Candy Time Down:", &V::m_fCandyTimeDown),
    R("Bleed Time Down:", &V::m_fBleedTimeDown),
    R("Poison Time Down:", &V::m_fPoisonTimeDown),
    R("Stomachache Time Down:", &V::m_fStomachacheTimeDown),
    R("Block Critical Rate %:", &V::m_fBlockCriticalRate),
    D("LP Recover On Hit:", &V::m_uiLpRecoverOnHit),
    R("LP Recover On Hit %:", &V::m_fLpRecoverOnHitPercent),
    D("EP Recover On Hit:", &V::m_uiEpRecoverOnHit),
    R("EP Recover On Hit %:", &V::m_fEpRecoverOnHitPercent),
    W("Stomachache Defence:", &V::m_wStomachacheDefence),
    W("Poison Defence:", &V::m_wPoisonDefence),
    W("Bleed Defence:", &V::m_wBleedDefence),
    W("Burn Defence:", &V::m_wBurnDefence),
    R("Mind Curse Immunity %:", &V::m_fMindCurseImmunity),
    R("Body Curse Immunity %:", &V::m_fBodyCurseImmunity),
    R("Change Curse Immunity %:", &V::m_fChangeCurseImmunity),
    R("Skill Animation Speed %:", &V::m_fSkillAnimSpeed),
    D("Weight Limit:", &V::m_uiWeightLimit),
    R("Aggro Bonus:", &V::m_fAggroBonus),
    R("Aggro Bonus %:", &V::m_fAggroBonusPercent),
    R("Heal Bonus:", &V::m_fHealBonus),
    R("Heal Bonus %:", &V::m_fHealBonusPercent),
    R("Heal over Time Bonus:", &V::m_fHealOverTimeBonus),
    R("Heal over Time Bonus %:", &V::m_fHealOverTimeBonusPercent),
    R("Damage over Time Bonus %:", &V::m_fDotValueChangePercent),
    W("Guard Rate:", &V::m_wGuardRate),
    R("Block Skill Damage %:", &V::m_fBlockSkillDamage),
    R("Block Curse Success %:", &V::m_fBlockCurseSuccess),
    R("Block Knockdown Success %:", &V::m_fBlockKnockdownSuccess),
    R("Block QZB Success %:", &V::m_fBlockQzbSuccess),
    R("Item Upgrade Rate %:", &V::m_fItemUpgradeRate),
    B("EXP Boost %:", &V::m_byExpBoost),
    B("Quest Drop Rate %:", &V::m_byQuestDropRate),
};

// A real is tested for first and printed rounded, so 7.456 becomes 7.46; a word of 120 becomes
// 120. The caller's 64 characters are enough even for the largest float, which takes 39 digits,
// the point and two decimals, 42 in all.
void FormatValue(const CQelSobAvatarAttr& a, const SStatLine& line, wchar_t* text, std::size_t size)
{
    if (line.pReal) {
        std::swprintf(text, size, L"%.2f", static_cast<double>(a.*line.pReal));
        return;
    }
    // Bytes and words widen to unsigned int, so one %u serves the three integer widths. An entry
    // with no pointer set would print 0.
    unsigned int value = 0;
    if (line.pByte)
        value = a.*line.pByte;
    else if (line.pWord)
        value = a.*line.pWord;
    else if (line.pDword)
        value = a.*line.pDword;
    std::swprintf(text, size, L"%u", value);
}

} // namespace cstatusstatstab_detail

using namespace cstatusstatstab_detail;

CStatusStatsTab::~CStatusStatsTab()
{
    // The GUI manager must not call a freed tab on the next wheel.
    m_vecSlots.clear();
}

// Fills the names once, since they do not change; the values wait for UpdateStatData. If a widget
// is missing it returns false before it connects or writes anything.
bool CStatusStatsTab::Create(CQelPLGui* owner)
{
    m_pRoot = owner->GetComponent("dlgStats");
    m_pNames = dynamic_cast<gui::COutputBox*>(owner->GetComponent("outputDisplayStatsName"));
    m_pValues = dynamic_cast<gui::COutputBox*>(owner->GetComponent("outputDisplayStatsValue"));
    if (!m_pRoot || !m_pNames || !m_pValues)
        return false;
    // Both boxes get the same line spacing, or the rows of the two columns would drift apart. The
    // limit of 94 lies above the 89 lines of the table and has to stay there when the table grows.
    for (gui::COutputBox* box : {m_pNames, m_pValues}) {
        box->SetLineSpace(3);
        box->SetMaxLine(94);
    }
    // The names have no bar of their own to drag; they follow the bar of the values through
    // OnScrollChanged.
    m_pNames->ShowScrollBar(false);
    m_pNames->Clear();
    for (const SStatLine& line : kStatLines)
        m_pNames->AddText(line.name);
    // This signal belongs to the GUI manager and not to the dialog, so the handler itself has to
    // check that the tab is shown and that the pointer is over it.
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureWheelMove().Connect(
        this, &CStatusStatsTab::OnCaptureWheelMove));
    // A box lays its lines out at its paint and then shows the last ones.
    m_vecSlots.push_back(m_pNames->SigPaint().Connect(this, &CStatusStatsTab::OnNamesPainted));
    m_vecSlots.push_back(m_pValues->SigPaint().Connect(this, &CStatusStatsTab::OnValuesPainted));
    // Without a bar on the values box the tab still works, and the wheel then moves both columns.
    if (gui::CScrollBar* scroll = m_pValues->GetVerticalScrollBar()) {
        // Both signals lead to the same handler, so the names follow while the slider is dragged
        // as well as when the value changes.
        m_vecSlots.push_back(scroll->SigValueChanged().Connect(this, &CStatusStatsTab::OnScrollChanged));
        m_vecSlots.push_back(scroll->SigSliderMoved().Connect(this, &CStatusStatsTab::OnScrollChanged));
    }
    return true;
}

// The avatar and its attributes are looked up on each call and not kept. If either is absent the
// old values stay, because Clear comes only after the test. This does not scroll; going to the top
// is left to ShowFirstLine.
void CStatusStatsTab::UpdateStatData()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    auto* attr = avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
    if (!attr)
        return;
    m_pValues->Clear();
    for (const SStatLine& line : kStatLines) {
        wchar_t text[64];
        FormatValue(*attr, line, text, std::size(text));
        m_pValues->AddText(text);
    }
}

// Moves both columns by one line per wheel message, whatever the size of delta: -120 and -240 both
// go one line down. The area is the whole dialog, so the pointer may be over either column.
void CStatusStatsTab::OnCaptureWheelMove(int, short delta, CPos& point)
{
    if (!m_pRoot->IsVisibleTruly())
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The right and bottom edges are outside: with left at 100 and right at 300, x = 299 counts
    // and x = 300 does not.
    if (point.x < screen.left || point.x >= screen.right || point.y < screen.top || point.y >= screen.bottom)
        return;
    for (gui::COutputBox* box : {m_pNames, m_pValues}) {
        if (delta < 0)
            box->NextLine();
        else
            box->PrevLine();
    }
}

// Takes the line as an absolute position, so the names end up beside the values even if the two
// had come apart. Nothing is connected the other way round.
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
    // Each box has its own flag, because each has its own paint handler, which takes down only the
    // flag of its box.
    m_bNamesToTop = m_bValuesToTop = true;
}

// A paint that finds no lines leaves the flag up for a later one. The first paint with lines goes
// to the top and takes the flag down, so later paints do not undo the player's scrolling.
void CStatusStatsTab::OnNamesPainted()
{
    if (!m_bNamesToTop || m_pNames->GetLineCount() == 0)
        return;
    // Taken down before the move, so that a paint set off by SetLine would not move the box again.
    m_bNamesToTop = false;
    m_pNames->SetLine(0);
}

// Works as for the names. As long as UpdateStatData has found no attributes the box may be empty,
// and the flag then waits until values are there.
void CStatusStatsTab::OnValuesPainted()
{
    if (!m_bValuesToTop || m_pValues->GetLineCount() == 0)
        return;
    m_bValuesToTop = false;
    m_pValues->FirstLine();
    m_pValues->SetLine(0);
}
