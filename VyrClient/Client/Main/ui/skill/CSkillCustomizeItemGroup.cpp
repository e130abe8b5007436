// Skill tree items and groups.
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeItemGroup.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/SkillCommonLogic.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeSkillItem.h"
#include "VyrClient/Client/Main/ui/skill/SkillTreeNodeLook.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/SkillTable.h"

namespace cskillcustomizeitemgroup_detail {

constexpr unsigned char kGrey = 120;
constexpr float kRPBonusHoldSeconds = 0.5f;
// A skill is not used by right click while this dialog is open.
constexpr int kIconMoveBlockingDialog = 76;

CQelAvatarSkillContainer* ItemSkills()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetSkillContainer() : nullptr;
}

bool RangeMet(CQelAvatarSkillContainer* skills, std::uint32_t low, std::uint32_t high)
{
    return low == INVALID_TBLIDX || high == INVALID_TBLIDX || (skills && skills->SkillExists(low, high));
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

const sSKILL_TBLDAT* SkillOf(const CSkillCustomizeSkillItem* node)
{
    return node->GetKind() == skill_tree::kNodeSkill ? static_cast<const sSKILL_TBLDAT*>(node->GetCurrentRecord())
                                                     : nullptr;
}

} // namespace cskillcustomizeitemgroup_detail

using namespace cskillcustomizeitemgroup_detail;

CSkillCustomizeItem::CSkillCustomizeItem(CSkillCustomizeSkillItem* node) : m_pNode(node)
{
    if (gui::CButton* sp = node->GetSPButton())
        m_vecSlots.push_back(sp->SigClicked().Connect(this, &CSkillCustomizeItem::OnSPButtonClick));
    if (gui::CButton* rp = node->GetRPButton()) {
        rp->ClickEnable(false);
        m_vecSlots.push_back(rp->SigClicked().Connect(this, &CSkillCustomizeItem::OnRPButtonClick));
    }
    if (gui::CPanel* icon = node->GetIconPanel()) {
        m_vecSlots.push_back(icon->SigPaint().Connect(this, &CSkillCustomizeItem::OnIconPaint));
        m_vecSlots.push_back(icon->SigMove().Connect(this, &CSkillCustomizeItem::OnIconMove));
        m_vecSlots.push_back(icon->SigMouseDown().Connect(this, &CSkillCustomizeItem::OnIconMouseDown));
        m_vecSlots.push_back(icon->SigMouseUp().Connect(this, &CSkillCustomizeItem::OnIconMouseUp));
    }
    m_pNode->SetColor(kGrey, kGrey, kGrey);
    ShowDefault();
}

CSkillCustomizeItem::~CSkillCustomizeItem() = default;

void CSkillCustomizeItem::SetRPType(const CQelSobSkillAttr* attr)
{
    m_bRPType = attr && attr->m_bRpBonusAuto && attr->m_byRpBonusType < 7;
    if (!m_bRPType)
        return;
    m_surRPType.SetSurface(Logic_GetSmallRPTypeMark(attr->m_byRpBonusType));
    const CRectangle screen = m_pNode->GetIconPanel()->GetScreenRect();
    m_surRPType.SetRectWH(screen.left, screen.top, 12, 12);
}

void CSkillCustomizeItem::OnIconMouseDown(const CKey& key)
{
    if (key.m_nID == 1 && m_pSobIcon && m_pSobIcon->IsUsePossible())
        m_iRightPress = 1;
}

void CSkillCustomizeItem::OnIconMouseUp(const CKey& key)
{
    if (key.m_nID != 1)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelSob* skill = m_pSobIcon ? m_pSobIcon->GetSobObj() : nullptr;
    if (m_iRightPress == 1 && skill && !(dialogs && dialogs->IsOpenDialog(kIconMoveBlockingDialog)))
        Logic_UseProc(skill->GetSerialID(), 255, 0xFFFFFFFF, false);
    m_iRightPress = 0;
    m_fRightPressTime = 0.0f;
}

void CSkillCustomizeItem::Update(float seconds)
{
    if (m_iRightPress != 1)
        return;
    m_fRightPressTime += seconds;
    if (m_fRightPressTime <= kRPBonusHoldSeconds)
        return;
    CQelSob* skill = m_pSobIcon ? m_pSobIcon->GetSobObj() : nullptr;
    if (skill && Logic_UseProcRpBonusSkill(skill->GetSerialID()))
        m_iRightPress = 0;
    m_fRightPressTime = 0.0f;
}

void CSkillCustomizeItem::OnIconPaint()
{
    if (m_bRPType)
        m_surRPType.Render();
}

void CSkillCustomizeItem::OnIconMove(int, int)
{
    const CRectangle screen = m_pNode->GetIconPanel()->GetScreenRect();
    m_surRPType.SetRectWH(screen.left, screen.top, 12, 12);
}

void CSkillCustomizeItem::ShowDefault()
{
    const sSKILL_TBLDAT* skill = SkillOf(m_pNode);
    if (m_pNode->GetKind() == skill_tree::kNodeSkill)
        m_pNode->Show(!(skill && skill->bDefault_Display_Off));
}

void CSkillCustomizeItem::SetSobIcon(CQelSobIcon* icon, sTBLDAT* record)
{
    m_pSobIcon = icon;
    m_pNode->SetSkillData(record);
    m_pNode->SetIconTexture(icon ? icon->GetImage() : nullptr);
    m_pNode->SetActive(true);
    m_pNode->SetLineActive(true, CSkillCustomizeLineItem::OPTION);
    if (gui::CButton* rp = m_pNode->GetRPButton())
        rp->ClickEnable(true);
    if (m_pNode->GetKind() == skill_tree::kNodeSkill) {
        CQelSob* skill = icon ? icon->GetSobObj() : nullptr;
        SetRPType(skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr);
    }
    m_pNode->SetColor(255, 255, 255);
    m_pNode->Show(true);
}

void CSkillCustomizeItem::SetInitSkill()
{
    m_pSobIcon = nullptr;
    m_bRPType = false;
    m_pNode->SetInitSkill();
    // Back to not learned: the plain background and lines too, so a reset tree reads as new.
    m_pNode->SetActive(false);
    m_pNode->SetLineActive(false, CSkillCustomizeLineItem::OPTION);
    if (gui::CButton* rp = m_pNode->GetRPButton())
        rp->ClickEnable(false);
    m_pNode->SetColor(kGrey, kGrey, kGrey);
    ShowDefault();
}

void CSkillCustomizeItem::CheckSkillUpgrade()
{
    gui::CButton* sp = m_pNode->GetSPButton();
    auto* current = const_cast<sSKILL_TBLDAT*>(SkillOf(m_pNode));
    if (!sp || !current)
        return;
    stSkillUpgradeInfo& info = m_stUpgradeInfo;
    info = stSkillUpgradeInfo{};
    info.bSelfTrain = current->bSelf_Train;
    info.byGrade = current->bySkill_Grade;
    const sSKILL_TBLDAT* target = current;
    bool allowed = current->bSelf_Train;
    if (m_pSobIcon) {
        info.bLearned = 1;
        const auto* next = current->dwNext_Skill_Tblidx == INVALID_TBLIDX || !CSkillCustomizeParser::m_pSkillTable
                               ? nullptr
                               : static_cast<const sSKILL_TBLDAT*>(
                                     CSkillCustomizeParser::m_pSkillTable->FindData(current->dwNext_Skill_Tblidx));
        if (!next) {
            info.bMastered = 1;
            sp->ClickEnable(false);
            sp->SetColor(255, 255, 255, 1);
            m_bLearnableFrame = false;
            return;
        }
        target = next;
        allowed = true;
    }
    info.nRequiredSP = target->wRequire_SP;
    info.tblidxRequiredSkill1 = target->dwRequire_Skill_Tblidx_Min_1;
    info.tblidxRequiredSkill2 = target->dwRequire_Skill_Tblidx_Min_2;
    info.byRequiredLevel = target->byRequire_Train_Level;
    info.bSPEnough = Logic_GetSp() >= target->wRequire_SP;
    allowed = allowed && info.bSPEnough;
    CQelAvatarSkillContainer* skills = ItemSkills();
    info.bSkill1Met = RangeMet(skills, target->dwRequire_Skill_Tblidx_Min_1, target->dwRequire_Skill_Tblidx_Max_1);
    info.bSkill2Met = RangeMet(skills, target->dwRequire_Skill_Tblidx_Min_2, target->dwRequire_Skill_Tblidx_Max_2);
    allowed = allowed && info.bSkill1Met && info.bSkill2Met;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    info.bLevelMet = avatar && Logic_GetLevel(avatar) >= target->byRequire_Train_Level;
    allowed = allowed && info.bLevelMet;
    auto* attr = avatar ? dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr()) : nullptr;
    const sPC_TBLDAT* pc = attr ? attr->m_pPcTbl : nullptr;
    if (!pc || !(pc->dwClass_Bit_Flag & target->dwPC_Class_Bit_Flag)) {
        info.bClassMet = 0;
        allowed = false;
    }
    if (target->byPC_Class_Change != 0xFF && pc) {
        if (Logic_IsFirstClass(avatar)) {
            info.bClassChangeRightMet = attr->m_byChangeClassAuthority != 0;
            allowed = allowed && info.bClassChangeRightMet;
        } else if (pc->byClass != target->byPC_Class_Change) {
            info.bClassMet = 0;
            allowed = false;
        }
    }
    sp->ClickEnable(allowed);
    const unsigned char shade = allowed || m_pSobIcon ? 255 : kGrey;
    sp->SetColor(shade, shade, shade, 1);
    m_bLearnableFrame = allowed && !m_pSobIcon;
    if (SkillCommonLogic::IsLearnable(SkillCommonLogic::RECORD_SKILL, current))
        m_pNode->SetLineActive(true, CSkillCustomizeLineItem::UPGRADE);
}

void CSkillCustomizeItem::OnSPButtonClick(gui::CComponent*)
{
    CGamePacketGenerator* game = Game();
    if (!game || !m_pNode->GetCurrentRecord())
        return;
    if (!m_pSobIcon) {
        game->SendSkillLearnReq(m_pNode->GetCurrentRecord()->tblidx);
        return;
    }
    CQelAvatarSkillContainer* skills = ItemSkills();
    CQelSob* skill = m_pSobIcon->GetSobObj();
    const int slot = skills && skill ? skills->GetSkillSlotIdx(skill->GetSerialID()) : -1;
    RWS_ASSERT(slot >= 0, "CSkillWindowItemDlg::OnUpgradeButtonClick : Invalid Skill Object");
    game->SendSkillUpgradeReq(slot >= 0 && slot < 255 ? static_cast<std::uint8_t>(slot) : std::uint8_t{255});
}

void CSkillCustomizeItem::OnRPButtonClick(gui::CComponent*)
{
    gui::CButton* rp = m_pNode->GetRPButton();
    if (!m_pSobIcon || !rp)
        return;
    const CRectangle screen = rp->GetScreenRect();
    CVyrEventGenerator::RpBonusSetup(screen.right, screen.bottom, m_pSobIcon);
}

CSkillCustomizeItemGroup::CSkillCustomizeItemGroup(gui::CComponent* area, gui::CScrollBar* scroll) : m_pScroll(scroll)
{
    const CRectangle rect = area ? area->GetPosition() : CRectangle();
    m_pContainer = new gui::CDialog(CRectangle(0, 0, rect.GetWidth(), rect.GetHeight()), area,
                                    area ? area->GetSurfaceManager() : nullptr, false);
    m_pContainer->SetClippingMode(true);
    m_rtFirst = m_pContainer->GetPosition();
}

CSkillCustomizeItemGroup::~CSkillCustomizeItemGroup()
{
    ClearSkillItem();
    delete m_pContainer;
}

void CSkillCustomizeItemGroup::GenerateSkillItem(const char* file, std::uint32_t classBit)
{
    const std::string path = std::string("gui\\skill\\") + (file ? file : "");
    GenerateSkillItem(std::make_unique<CSkillCustomizeParser>(path), file, classBit);
}

void CSkillCustomizeItemGroup::GenerateSkillItem(std::unique_ptr<CSkillCustomizeParser> parser, const char* file,
                                                 std::uint32_t classBit)
{
    m_uiClassBit = classBit;
    m_pParser = std::move(parser);
    m_pParser->GenerateGuiItem(m_pContainer);
    RWS_ASSERT(m_pParser->GetErrorText().empty(),
               (std::string("CSkillCustomizeItemGroup Construcor : Parse Error File : ") + (file ? file : "NULL"))
                   .c_str());
    for (const auto& [name, node] : m_pParser->GetSkillItems())
        m_mapItems[node->GetBaseIndex()] = std::make_unique<CSkillCustomizeItem>(node.get());
    CheckSkillGroupShowAndSize();
}

void CSkillCustomizeItemGroup::ClearSkillItem()
{
    m_mapItems.clear();
    m_pParser.reset();
}

CSkillCustomizeItem* CSkillCustomizeItemGroup::GetItem(TBLIDX tblidx) const
{
    const auto it = m_mapItems.find(tblidx);
    return it == m_mapItems.end() ? nullptr : it->second.get();
}

void CSkillCustomizeItemGroup::SetSkillItem(TBLIDX tblidx, CQelSobIcon* icon, sTBLDAT* record)
{
    if (CSkillCustomizeItem* item = GetItem(tblidx)) {
        item->SetSobIcon(icon, record);
        CheckSkillGroupShowAndSize();
    }
}

void CSkillCustomizeItemGroup::SetRPType(TBLIDX tblidx, const CQelSobSkillAttr* attr)
{
    if (CSkillCustomizeItem* item = GetItem(tblidx))
        item->SetRPType(attr);
}

void CSkillCustomizeItemGroup::CheckUpgradebleSkill()
{
    for (const auto& [tblidx, item] : m_mapItems)
        item->CheckSkillUpgrade();
}

void CSkillCustomizeItemGroup::SetInitSkill()
{
    for (const auto& [tblidx, item] : m_mapItems)
        item->SetInitSkill();
    m_pContainer->SetPosition(m_rtFirst);
    CheckSkillGroupShowAndSize();
}

void CSkillCustomizeItemGroup::CheckSkillGroupShowAndSize()
{
    std::int32_t lowest = 0;
    for (const auto& [tblidx, item] : m_mapItems)
        if (item->GetNode()->IsShow())
            lowest = std::max(lowest, item->GetNode()->GetBottomPos());
    CRectangle rect = m_pContainer->GetPosition();
    if (lowest <= rect.GetHeight())
        return;
    rect.bottom = rect.top + lowest + 15;
    m_pContainer->SetPosition(rect);
    if (m_pContainer->IsVisibleTruly())
        CalcScrollBar();
}

void CSkillCustomizeItemGroup::CalcScrollBar()
{
    if (!m_pScroll)
        return;
    const gui::CComponent* parent = m_pContainer->GetParent();
    const int room = parent ? parent->GetHeight() : 0;
    m_pScroll->SetRange(0, std::max(0, m_pContainer->GetHeight() - room));
    m_pScroll->SetValue(-m_pContainer->GetPosition().top, 0);
}

void CSkillCustomizeItemGroup::SetOffset(int offset)
{
    m_pContainer->SetPosition(m_pContainer->GetPosition().left, -offset);
}

void CSkillCustomizeItemGroup::Update(float seconds)
{
    for (const auto& [tblidx, item] : m_mapItems)
        item->Update(seconds);
}

void CSkillCustomizeItemGroup::Show(bool show)
{
    m_pContainer->Show(show);
}

bool CSkillCustomizeItemGroup::IsExistUpgradebleSkill()
{
    for (const auto& [tblidx, item] : m_mapItems) {
        gui::CButton* sp = item->GetNode()->GetSPButton();
        if (!sp)
            continue;
        item->CheckSkillUpgrade();
        if (sp->IsClickEnable())
            return true;
    }
    return false;
}

bool CSkillCustomizeItemGroup::IsExistLearnable(bool selfTrain) const
{
    for (const auto& [tblidx, item] : m_mapItems) {
        const CSkillCustomizeSkillItem* node = item->GetNode();
        // Action nodes are never learnable; combo records have no self-learning flag and count as taught.
        if (node->GetKind() == skill_tree::kNodeAction)
            continue;
        const sSKILL_TBLDAT* skill = SkillOf(node);
        const bool self = skill && skill->bSelf_Train;
        if (self == selfTrain && SkillCommonLogic::IsLearnable(node->GetKind(), node->GetCurrentRecord()))
            return true;
    }
    return false;
}

bool CSkillCustomizeItemGroup::IsExistTrainableSkill() const
{
    return IsExistLearnable(false);
}

bool CSkillCustomizeItemGroup::IsExistSelfTrainableSkill() const
{
    return IsExistLearnable(true);
}
