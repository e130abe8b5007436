// The display keeps the measured target by serial; results for any other
// object are ignored. It opens and closes through the dialog manager, so a
// new use of the device always starts from a closed display.
#include "VyrClient/Client/Main/ui/status/CGaugelMeasureDlgGui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"

namespace cgaugelmeasure_detail {
// Runs the measuring display that floats over a targeted object. A use event leads to
// StartMeasure, which checks the worn device, records the target, sends the request and asks for
// the dialog to open; a matching result goes to MeasurePower_Display, which stores the power and
// fills the detail boxes, and OnPaint draws the numbers at the target's place on screen. m_hTarget
// ties these together, with INVALID_SERIAL meaning that no measuring is under way. The outline
// must be switched off while m_hTarget is still set, so it comes before ResetMeasure.
constexpr std::uint32_t kAvatarClass = 1, kPlayerClass = 2, kNpcClass = 3, kMonsterClass = 4, kPetClass = 5;
constexpr int kDeviceSlot = 5, kDetailEffect = 321, kTutorialGauge = 16;
constexpr int kStart = 0, kUse = 1, kResult = 2, kRefused = 3, kClose = 4, kCloseAll = 5;

// Looked up afresh at each call, so no pointer to the item outlives a change of equipment. Gives
// null without an avatar or inventory, or when the object found in the slot is not an item.
CQelSobItem* Device()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelInventory* inventory = avatar ? avatar->GetInventory() : nullptr;
    return inventory ? dynamic_cast<CQelSobItem*>(CQelSobManager::Find(inventory->GetEquipItem(kDeviceSlot))) : nullptr;
}

// The caller must pass a real object. An object without monster attributes gives null through the
// cast, so other classes may be passed too.
const sMOB_TBLDAT* MobRecord(CQelSob* sob)
{
    auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr());
    CTableContainer* tables = API_GetTableContainer();
    CMobTable* mobs = tables ? tables->GetMobTable() : nullptr;
    return attr && mobs ? static_cast<const sMOB_TBLDAT*>(mobs->FindData(attr->GetMobTblIdx())) : nullptr;
}

// A share in per cent, rounded, as the boxes show it.
std::wstring Percent(float share)
{
    wchar_t text[16];
    // Adding a half before the cut rounds to the nearest whole for shares of zero and up: 66.7
    // becomes 67 and 33.3 becomes 33.
    std::swprintf(text, std::size(text), L"%d%%", static_cast<int>(share + 0.5f));
    return text;
}

// Each digit's sprite is the prefix followed by the digit, so a colour or size of number needs ten
// surfaces named this way.
void Digits(CNumberGui& number, const char* prefix, int gap, float rate)
{
    number.Create(0, 0, gap, 0, 1);
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int digit = 0; digit < 10; ++digit)
        number.Glyph(digit).SetSurface(surfaces->GetSurface("CommonNumber3.srf", prefix + std::to_string(digit)));
    if (rate != 1.0f)
        number.SetRate(rate);
}
} // namespace cgaugelmeasure_detail

CGaugelMeasureDlgGui::CGaugelMeasureDlgGui(const char* name) : CQelPLGui(name) {}

CGaugelMeasureDlgGui::~CGaugelMeasureDlgGui()
{
    // Destroy returns at once if the pages were not made or are already gone, so an earlier
    // explicit call does no harm here.
    Destroy();
}

bool CGaugelMeasureDlgGui::Create()
{
    using namespace cgaugelmeasure_detail;
    // Set before the components are checked, so that Destroy still cleans up after a Create that
    // fails further down.
    m_bPagesMade = CQelPLGui::Create("", "gui\\GaugelMeasureDlg.srf", "gui\\GaugelMeasureDlg.frm") != 0;
    if (!m_bPagesMade)
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pScanBack = dynamic_cast<gui::CFlash*>(GetComponent("flaMeasureBg"));
    m_pScanDirect = dynamic_cast<gui::CFlash*>(GetComponent("flaMeasureDirect"));
    m_pAttackRateLabel = GetComponent("Pn_AttackRate");
    m_pDodgeRateLabel = GetComponent("Pn_DodgeRate");
    m_pDetailBox = GetComponent("dlgPhysicalEnergy");
    m_pOffenceSplit = dynamic_cast<gui::CProgressBar*>(GetComponent("Pgb_PhysicalOffence"));
    m_pDefenceSplit = dynamic_cast<gui::CProgressBar*>(GetComponent("Pgb_PhysicalDefence"));
    m_pPhysicalOffence = dynamic_cast<gui::CStaticBox*>(GetComponent("Stb_PhysicalOffence"));
    m_pEnergyOffence = dynamic_cast<gui::CStaticBox*>(GetComponent("Stb_EnergyOffece"));
    m_pPhysicalDefence = dynamic_cast<gui::CStaticBox*>(GetComponent("Stb_PhysicalDefence"));
    m_pEnergyDefence = dynamic_cast<gui::CStaticBox*>(GetComponent("Stb_EnergyDefence"));
    // The other methods use these pointers without testing them, so a layout lacking any one of
    // them, or having it as another widget type, fails here.
    if (!m_pRoot || !m_pScanBack || !m_pScanDirect || !m_pAttackRateLabel || !m_pDodgeRateLabel || !m_pDetailBox ||
        !m_pOffenceSplit || !m_pDefenceSplit || !m_pPhysicalOffence || !m_pEnergyOffence || !m_pPhysicalDefence ||
        !m_pEnergyDefence)
        return false;
    m_pRoot->SetPriority(0);
    m_pScanBack->PlayMovie(0);
    m_pScanDirect->PlayMovie(0);
    Digits(m_numPower[POWER_RED], "srfGaugelMeasureRed_", -5, 1.0f);
    Digits(m_numPower[POWER_YELLOW], "srfGaugelMeasureYellow_", -5, 1.0f);
    Digits(m_numPower[POWER_WHITE], "srfGaugelMeasureWhite_", -5, 1.0f);
    Digits(m_numDistance, "srfGaugelUnitNum_", -4, 0.8f);
    Digits(m_numAttackRate, "srfGaugelEtcNum_", -4, 0.9f);
    Digits(m_numDodgeRate, "srfGaugelEtcNum_", -4, 0.9f);
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_surDistanceMark.SetSurface(surfaces->GetSurface("CommonNumber3.srf", "srfGaugelDistanceMark"));
    m_surDistanceUnit.SetSurface(surfaces->GetSurface("CommonNumber3.srf", "srfGaugelDistanceUnit"));
    guis->AddUpdateFunc(this);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CGaugelMeasureDlgGui::OnPaint);
    LinkMsg(g_EventGaugel, nullptr, 0x8000);
    LinkMsg(g_EventCharObjDelete, nullptr, 0x8000);
    LinkMsg(g_EventSobTargetSelectRelease, nullptr, 0x8000);
    // Kept apart from m_bPagesMade because Create can fail after the pages are made but before the
    // messages are linked.
    m_bLinked = true;
    Show(false);
    return true;
}

void CGaugelMeasureDlgGui::Destroy()
{
    if (!m_bPagesMade)
        return;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    // Needs m_hTarget, which the next call clears; in the other order the outline would stay on
    // the target.
    TargetEdgeEffect(false);
    ResetMeasure();
    if (m_bLinked) {
        UnLinkMsg(g_EventGaugel);
        UnLinkMsg(g_EventCharObjDelete);
        UnLinkMsg(g_EventSobTargetSelectRelease);
        m_bLinked = false;
    }
    m_slotPaint = gui::CSlot();
    // Cleared so that the destructor's call does not tear things down a second time.
    m_bPagesMade = false;
    DestroyComponents();
    m_pRoot = nullptr;
    CQelPLGui::Destroy();
}

// Forgets the target but does not touch its outline. Setting m_iResults to 0 makes the next
// accepted result count as a first one, with its one-time events.
void CGaugelMeasureDlgGui::ResetMeasure()
{
    m_hTarget = INVALID_SERIAL;
    m_pTarget = nullptr;
    m_fElapsed = 0.0f;
    m_uiPower = 0;
    m_iResults = 0;
    m_bDetail = false;
}

int CGaugelMeasureDlgGui::SwitchDialog(bool open)
{
    // Only closing clears the state. On opening, MeasurePower_Init has already stored the new
    // target, and a reset here would lose it before the answer comes.
    if (!open) {
        TargetEdgeEffect(false);
        ResetMeasure();
    }
    Show(open);
    return 1;
}

// Only asks the dialog manager; the target and the reading are cleared in SwitchDialog.
void CGaugelMeasureDlgGui::Close()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CGaugelMeasureDlgGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    m_pScanBack->Update(elapsed);
    m_pScanDirect->Update(elapsed);
    // Time runs from the opening and not from the answer, and a later result does not extend it.
    m_fElapsed += elapsed;
    if (m_fElapsed >= kShownSeconds)
        Close();
}

void CGaugelMeasureDlgGui::StartMeasure()
{
    CQelSobItem* device = cgaugelmeasure_detail::Device();
    // A missing or worn-out device ends the attempt silently, before any target is looked at.
    if (!device || !device->GetItemAttr() || device->GetItemAttr()->m_byDurability == 0)
        return;
    if (MeasurePower_Init())
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->OpenDialog(kDialogId, INVALID_SERIAL, 1);
}

// Returns true only when a new target was taken, which is the sign for StartMeasure to open the
// dialog. Each refusal leaves the held target as it was.
bool CGaugelMeasureDlgGui::MeasurePower_Init()
{
    using namespace cgaugelmeasure_detail;
    const std::uint32_t target = Logic_GetAvatarTargetHandle();
    if (target == INVALID_SERIAL) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_TARGET_NONE");
        return false;
    }
    // The object is already being measured, so no second request is sent and the movies are not
    // restarted.
    if (target == m_hTarget)
        return false;
    CQelSob* sob = CQelSobManager::Find(target);
    if (!sob) {
        RWS_ASSERT(false, "CGaugelMeasureDlgGui::MeasurePower_Init, Not exist target of handle " << target);
        return false;
    }
    const std::uint32_t kind = sob->GetClassID();
    // The range test relies on the class IDs being consecutive, from 1 for the avatar to 5 for a
    // pet.
    if (kind < kAvatarClass || kind > kPetClass)
        return false;
    // Stored before the request goes out, because a result is accepted only if its serial equals
    // this one.
    m_hTarget = target;
    m_pTarget = sob;
    m_pScanBack->RestartMovie();
    m_pScanDirect->RestartMovie();
    Logic_PlayGUISound("System\\GENERAL_Gaugel_Scan.wav");
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* packets = global ? global->GetGamePacketGenerator() : nullptr)
        packets->SendGaugelMeasure(target);
    return true;
}

// Reacts to the target disappearing or being released, and to the device's own events, which are
// told apart by iType. The meaning of iValue depends on that type: for a result it holds the power
// and then six detail values.
void CGaugelMeasureDlgGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cgaugelmeasure_detail;
    if (msg.Id == g_EventCharObjDelete || msg.Id == g_EventSobTargetSelectRelease) {
        // Both carry the object's serial first.
        if (m_hTarget != INVALID_SERIAL && *static_cast<const std::uint32_t*>(msg.pData) == m_hTarget)
            Close();
        return;
    }
    if (msg.Id != g_EventGaugel)
        return;
    const auto& e = *static_cast<const SQelEventGaugel*>(msg.pData);
    switch (e.iType) {
    case kStart:
        if (e.iValue[0] == 0 && m_hTarget != INVALID_SERIAL)
            Close();
        break;
    case kUse:
        // A running display is closed first, since MeasurePower_Init refuses a target that is
        // still held. This lets the same object be measured again.
        if (m_hTarget != INVALID_SERIAL)
            Close();
        StartMeasure();
        break;
    case kResult: {
        // The first test is needed on its own: with nothing measured, an event carrying
        // INVALID_SERIAL would otherwise match.
        if (m_hTarget == INVALID_SERIAL || e.hSerialId != m_hTarget)
            break;
        const auto power = static_cast<std::uint32_t>(e.iValue[0]);
        // Later results for the same target only refresh the numbers. The quest event, the
        // tutorial step and the outline belong to the first one.
        if (m_iResults > 0) {
            MeasurePower_Display(power, e.iValue[1], e.iValue[2], e.iValue[3], e.iValue[4], e.iValue[5], e.iValue[6]);
            break;
        }
        CQelSob* sob = CQelSobManager::Find(m_hTarget);
        // Leaves without counting the result when the object is gone or is the avatar itself, so
        // m_iResults stays at 0.
        if (!sob || sob->GetClassID() == kAvatarClass)
            break;
        // What the quest event receives depends on the class: a monster is reported by its group,
        // the others by their record index. It stays INVALID_SERIAL when no record is found.
        std::uint32_t key = INVALID_SERIAL;
        switch (sob->GetClassID()) {
        case kPlayerClass:
            if (auto* attr = dynamic_cast<CQelSobPlayerAttr*>(sob->GetSobAttr()); attr && attr->m_pPcTbl)
                key = attr->m_pPcTbl->tblidx;
            break;
        case kNpcClass:
            if (auto* attr = dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr()); attr && attr->GetNpcTbl())
                key = attr->GetNpcTbl()->tblidx;
            break;
        case kMonsterClass:
            if (const sMOB_TBLDAT* record = MobRecord(sob))
                key = record->dwMobGroup;
            break;
        case kPetClass:
            if (auto* attr = dynamic_cast<CQelSobPetAttr*>(sob->GetSobAttr()); attr && attr->GetNpcTbl())
                key = attr->GetNpcTbl()->tblidx;
            break;
        default:
            RWS_ASSERT(false, "CGaugelMeasureDlgGui::HandleEvents, g_EventGaugel, GAUGEL_EVENT_MEASURE_MEASURE_RESULT, "
                              "Can not measure target of class ID : "
                                  << sob->GetClassID());
            break;
        }
        CQelSobItem* device = Device();
        const std::uint32_t deviceIndex =
            device && device->GetItemAttr() ? device->GetItemAttr()->GetTblIdx() : INVALID_SERIAL;
        CQelSLEventGenerator::TSScoutUse(deviceIndex, sob->GetClassID(), key);
        Logic_SendTutorialCondition(kTutorialGauge, -1);
        MeasurePower_Display(power, e.iValue[1], e.iValue[2], e.iValue[3], e.iValue[4], e.iValue[5], e.iValue[6]);
        TargetEdgeEffect(true);
        break;
    }
    case kRefused:
        // A refusal for another object must not close the display of the current one.
        if (m_hTarget != INVALID_SERIAL && e.hSerialId == m_hTarget)
            Close();
        break;
    case kClose:
    case kCloseAll: Close(); break;
    default: break;
    }
}

// The arguments alternate by kind: physical offence and defence first, then energy offence and
// defence. They follow iValue[1] to iValue[6] in the callers, so both sides must keep this order.
void CGaugelMeasureDlgGui::MeasurePower_Display(std::uint32_t power, int physicalOffence, int physicalDefence,
                                                int energyOffence, int energyDefence, int attackRate, int dodgeRate)
{
    using namespace cgaugelmeasure_detail;
    ++m_iResults;
    m_uiPower = power;
    // Asked again at each result, so the details follow the effect as it stands when the answer
    // arrives. OnPaint uses the stored flag.
    m_bDetail = Logic_ExistGaugelEffect(kDetailEffect);
    gui::CComponent* const detail[] = {m_pPhysicalOffence, m_pEnergyOffence,   m_pPhysicalDefence, m_pEnergyDefence,
                                       m_pDetailBox,       m_pAttackRateLabel, m_pDodgeRateLabel};
    for (gui::CComponent* c : detail)
        c->Show(m_bDetail);
    // Comes before the early return, because a monster's reading is kept even when the details are
    // not shown.
    KeepMonsterReading(power);
    if (!m_bDetail)
        return;
    // Nothing counts as less than one, so a split always has both sides.
    const auto po = static_cast<float>(std::max(physicalOffence, 1));
    const auto pd = static_cast<float>(std::max(physicalDefence, 1));
    const auto eo = static_cast<float>(std::max(energyOffence, 1));
    const auto ed = static_cast<float>(std::max(energyDefence, 1));
    // The share is the energy part. Offence of 100 physical and 300 energy gives 75, so the boxes
    // read 25% and 75%; two zeros are raised to 1 each and give an even 50.
    const float offence = eo / (po + eo) * 100.0f;
    const float defence = ed / (pd + ed) * 100.0f;
    // The bar drops the fraction while the box rounds it: a share of 87.5 sets the bar to 87 and
    // shows 88%.
    m_pOffenceSplit->SetPos(static_cast<int>(offence));
    m_pDefenceSplit->SetPos(static_cast<int>(defence));
    m_pPhysicalOffence->SetText(Percent(po / (po + eo) * 100.0f).c_str());
    m_pEnergyOffence->SetText(Percent(offence).c_str());
    m_pPhysicalDefence->SetText(Percent(pd / (pd + ed) * 100.0f).c_str());
    m_pEnergyDefence->SetText(Percent(defence).c_str());
    m_numAttackRate.SetNumber(attackRate);
    m_numDodgeRate.SetNumber(dodgeRate);
}

// The device's store keeps the reading of each monster kind; the first reading of a kind changes how
// the monsters of that kind name themselves overhead.
void CGaugelMeasureDlgGui::KeepMonsterReading(std::uint32_t power)
{
    using namespace cgaugelmeasure_detail;
    CQelSob* sob = m_hTarget == INVALID_SERIAL ? nullptr : CQelSobManager::Find(m_hTarget);
    // Anything but a monster with a table record leaves this null, and then nothing is stored.
    const sMOB_TBLDAT* record = sob && sob->GetClassID() == kMonsterClass ? MobRecord(sob) : nullptr;
    CQelStorageManager* storage = CQelStorageManager::GetInstance();
    auto* readings = record && storage ? dynamic_cast<CQelStorageGroupGaugel*>(
                                             storage->GetStorageGroup(eQEL_STORAGE_GROUP_GAUGEL))
                                       : nullptr;
    if (!readings)
        return;
    // Must be asked before the next line stores the reading, after which the group would no longer
    // count as new.
    const bool first = readings->IsUseMonsterGaugel(record->dwMobGroup) == nullptr;
    readings->UseMonsterGaugel(record->dwMobGroup, power);
    // The walk over the monsters is needed only when the group is new and its record does not have
    // bShow_Name set.
    if (!first || record->bShow_Name)
        return;
    CQelSobGroup* monsters = CQelSobManager::GetInstance()->GetSobGroup(kMonsterClass);
    if (!monsters)
        return;
    // Covers every monster present and not just the measured one, since the reading holds for the
    // whole group.
    for (auto& [serial, monster] : monsters->GetObjects()) {
        const sMOB_TBLDAT* other = MobRecord(monster);
        if (other && other->dwMobGroup == record->dwMobGroup)
            Logic_SetHeadNameColor(monster);
    }
}

// Works on the object m_hTarget names and does nothing if that object is gone. Switching off sets
// black and a weight of 1.0, whatever the outline was before.
void CGaugelMeasureDlgGui::TargetEdgeEffect(bool on)
{
    if (m_hTarget == INVALID_SERIAL)
        return;
    CQelSob* sob = CQelSobManager::Find(m_hTarget);
    if (!sob)
        return;
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(sob->GetSobProxy());
    if (!proxy) {
        RWS_ASSERT(false, "CGaugelMeasureDlgGui::TargetEdgeEffect, Not exist sob proxy of handle : " << m_hTarget);
        return;
    }
    // A blue outline around the measured target.
    if (on) {
        proxy->SetInkColor(50, 50, 255);
        proxy->SetInkThicknessWeight(2.5f);
    } else {
        proxy->SetInkColor(0, 0, 0);
        proxy->SetInkThicknessWeight(1.0f);
    }
}

// Colours by the target's power relative to the avatar's. Against 1000, a power of 1600 is red,
// 1300 is yellow and 1299 is white. An avatar power of 0 skips the division and gives white.
CGaugelMeasureDlgGui::EPowerColour CGaugelMeasureDlgGui::PowerColour(std::uint32_t power, std::uint32_t avatarPower)
{
    const float ratio = avatarPower == 0 ? 0.0f : static_cast<float>(power) / static_cast<float>(avatarPower);
    if (ratio >= 1.6f)
        return POWER_RED;
    return ratio >= 1.3f ? POWER_YELLOW : POWER_WHITE;
}

// Places everything anew at each paint, so the display follows the target as it or the camera
// moves. Until a result arrives m_uiPower is 0, so that is the number drawn, in white.
void CGaugelMeasureDlgGui::OnPaint()
{
    if (m_hTarget == INVALID_SERIAL)
        return;
    CQelSob* sob = CQelSobManager::Find(m_hTarget);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    auto* avatarAttr = avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
    if (!sob || !avatarAttr)
        return;
    CNumberGui& power = m_numPower[PowerColour(m_uiPower, avatarAttr->GetAP())];
    // Half the object's height aims the display at its middle; without a proxy the object's own
    // position is used.
    const float height = sob->GetSobProxy() ? sob->GetSobProxy()->GetPLEntityHeight() * 0.5f : 0.0f;
    CPos screen{};
    if (!CGuiFunctor::GetInstance()->Calc3DPosTo2D(sob->GetPosition(), height, nullptr, &screen)) {
        // The components are hidden by hand, while the numbers vanish simply because the return
        // skips their Render calls. The casts give the list one element type, which the loop
        // needs.
        for (gui::CComponent* c :
             {static_cast<gui::CComponent*>(m_pScanBack), static_cast<gui::CComponent*>(m_pScanDirect), m_pDetailBox,
              m_pAttackRateLabel, m_pDodgeRateLabel})
            c->Show(false);
        return;
    }
    const int x = screen.x, y = screen.y;
    for (gui::CFlash* movie : {m_pScanBack, m_pScanDirect}) {
        // Shown again each time, because an earlier paint may have hidden the movies when the
        // position could not be projected.
        movie->Show(true);
        movie->SetPosition(CRectangle(x - 400, y - 400, x + 400, y + 400));
    }
    power.SetNumber(m_uiPower);
    power.SetPosition(x - 85, y - 80);
    power.Render();
    // Read only after the number and position are set, since the rectangle depends on both. The
    // distance row and the two rates are all placed from it.
    const CRectangle r = power.GetScreenRect();
    // The distance row is built from right to left: the unit under the right end of the power,
    // then the number, then the mark, each placed from the left edge of the piece before. The
    // order of the calls therefore matters.
    m_surDistanceUnit.SetPosition(r.right, r.bottom + 5);
    m_surDistanceUnit.Render();
    const CRectangle unit = m_surDistanceUnit.GetRect();
    const RwV3d at = sob->GetPosition(), from = avatar->GetPosition();
    const float dx = at.x - from.x, dy = at.y - from.y, dz = at.z - from.z;
    // Straight-line distance with height included and the fraction dropped: differences of 3, 4
    // and 12 give 13.
    m_numDistance.SetNumber(static_cast<unsigned int>(std::sqrt(dx * dx + dy * dy + dz * dz)));
    m_numDistance.SetPosition(unit.left - 5, r.bottom + 5);
    m_numDistance.Render();
    const CRectangle d = m_numDistance.GetScreenRect();
    m_surDistanceMark.SetPosition(d.left - m_surDistanceMark.GetWidth() - 5, r.bottom + 5);
    m_surDistanceMark.Render();
    // MeasurePower_Display has already hidden the labels and the box in this case, so only the
    // drawing of the rates has to be skipped.
    if (!m_bDetail)
        return;
    m_numAttackRate.SetPosition(r.right + 20, r.bottom + 35);
    m_numAttackRate.Render();
    const CRectangle attack = m_numAttackRate.GetScreenRect();
    // Placed from the drawn number's left edge, so the label moves with the number of digits.
    m_pAttackRateLabel->SetPosition(attack.left - m_pAttackRateLabel->GetWidth() - 10, r.bottom + 34);
    m_numDodgeRate.SetPosition(r.right + 20, r.bottom + 53);
    m_numDodgeRate.Render();
    const CRectangle dodge = m_numDodgeRate.GetScreenRect();
    m_pDodgeRateLabel->SetPosition(dodge.left - m_pDodgeRateLabel->GetWidth() - 10, r.bottom + 52);
    // Centred under the target's screen point, 70 pixels below it.
    m_pDetailBox->SetPosition(x - m_pDetailBox->GetWidth() / 2, y + 70);
    // Undoes the hiding done above once the target can be placed on screen again.
    for (gui::CComponent* c : {m_pDetailBox, m_pAttackRateLabel, m_pDodgeRateLabel})
        c->Show(true);
}
