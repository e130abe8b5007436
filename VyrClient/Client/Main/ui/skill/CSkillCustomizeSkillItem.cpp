// Skill tree nodes and connector lines.
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeSkillItem.h"

#include <algorithm>

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "VyrClient/Client/Main/ui/skill/SkillTreeNodeLook.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

namespace cskillcustomizeskillitem_detail {

constexpr const char* kPage = "SkillCustomize.srf";
// Selects the text table in which a skill record's dwSkill_Name is looked up.
constexpr int kSkillNameTexts = 7;

CRectangle ToRectangle(const skill_tree::Rect& r)
{
    return CRectangle(r.left, r.top, r.right, r.bottom);
}

// A page surface stretched over `rect`.
gui::CSurface Stretched(gui::CSurfaceManager* surfaces, const std::string& name, const skill_tree::Rect& rect)
{
    // Without a manager or a name the result is an empty surface that still carries the rectangle.
    // Both shots get the same rectangle so that neither keeps the size stored with the page.
    gui::CSurface surface = surfaces && !name.empty() ? surfaces->GetSurface(kPage, name) : gui::CSurface{};
    surface.m_BaseShot.rtRect = ToRectangle(rect);
    surface.m_DrawShot.rtRect = ToRectangle(rect);
    return surface;
}

// Surface names are put together from the stem: "SP" gives "srfSPUseBtnUp", "srfSPUseBtnDown" and
// "srfSPUseBtnFocus", with the down picture also used for the disabled state. The button becomes a
// child of `parent` and is not deleted separately.
gui::CButton* SmallButton(gui::CComponent* parent, gui::CSurfaceManager* surfaces, const skill_tree::Rect& rect,
                          const char* stem)
{
    auto* button = new gui::CButton(ToRectangle(rect), parent, surfaces, false);
    const std::string base = std::string("srf") + stem + "UseBtn";
    if (surfaces) {
        button->AddSurfaceUp(surfaces->GetSurface(kPage, base + "Up"));
        button->AddSurfaceDown(surfaces->GetSurface(kPage, base + "Down"));
        button->AddSurfaceDisabled(surfaces->GetSurface(kPage, base + "Down"));
        button->AddSurfaceFocus(surfaces->GetSurface(kPage, base + "Focus"));
    }
    button->SetClippingMode(true);
    return button;
}

sTBLDAT* BaseRecord(std::uint8_t kind, TBLIDX tblidx)
{
    CTable* table = kind == skill_tree::kNodeSkill    ? static_cast<CTable*>(CSkillCustomizeParser::m_pSkillTable)
                    : kind == skill_tree::kNodeQZB    ? static_cast<CTable*>(CSkillCustomizeParser::m_pQZBTable)
                    : kind == skill_tree::kNodeAction ? static_cast<CTable*>(CSkillCustomizeParser::m_pActionTable)
                                                      : nullptr;
    return table ? table->FindData(tblidx) : nullptr;
}

// The casts are unchecked, so `kind` must be the kind of the table the record came from.
const char* IconName(std::uint8_t kind, const sTBLDAT* record)
{
    if (!record)
        return "";
    switch (kind) {
    case skill_tree::kNodeSkill: return static_cast<const sSKILL_TBLDAT*>(record)->szIcon_Name;
    case skill_tree::kNodeQZB: return static_cast<const sQZB_SET_TBLDAT*>(record)->szIcon_Name;
    case skill_tree::kNodeAction: return static_cast<const sACTION_TBLDAT*>(record)->szIcon_Name;
    default: return "";
    }
}

} // namespace cskillcustomizeskillitem_detail

// An upgrade line is worked out from the two panels alone and ignores the sides given in the
// script; an option line needs both sides, and the line's name for its messages. The segments are
// computed once, so a node that moved later would leave its lines behind.
CSkillCustomizeLineItem::CSkillCustomizeLineItem(gui::CComponent* parent, std::uint8_t kind, std::uint8_t beginSide,
                                                 std::uint8_t endSide, const CSkillCustomizeSkillItem& begin,
                                                 const CSkillCustomizeSkillItem& end, const std::string& lineName,
                                                 std::string* error)
    : m_pSurfaces(CSkillCustomizeParser::m_pSurfaceManager), m_byKind(kind)
{
    // Gives OptionLine a string to write to when the caller passed no error text.
    std::string scratch;
    if (kind == UPGRADE)
        m_vecSegments =
            skill_tree::UpgradeLine(begin.GetPanelRect(), begin.IsMastery(), end.GetPanelRect(), end.IsMastery());
    else
        m_vecSegments = skill_tree::OptionLine(beginSide, begin.GetPanelRect(), begin.IsMastery(), endSide,
                                               end.GetPanelRect(), end.IsMastery(), lineName, error ? *error : scratch);
    const CRectangle area = parent->GetPosition();
    // The panel starts at the tree's top left corner and reaches down to the lowest segment, so
    // segment rectangles can be used in tree coordinates without shifting.
    m_pPanel = new gui::CPanel(CRectangle(0, 0, area.GetWidth(), std::max(GetBottom(), 0)), parent, m_pSurfaces);
    m_pPanel->Enable(false);
    // One less than the 0x8000 of the node panels, so the order of lines and nodes doesn't depend
    // on which was created first.
    m_pPanel->SetPriority(0x7FFF);
    m_pPanel->SetClippingMode(true);
    // Adds the first set of surfaces, and so has to come after both the segments and the panel are
    // in place.
    SetActive(false);
}

CSkillCustomizeLineItem::~CSkillCustomizeLineItem()
{
    if (m_pPanel) {
        m_pPanel->ClearSurface();
        delete m_pPanel;
    }
}

gui::CSurface CSkillCustomizeLineItem::LineSurface(const std::string& name, const skill_tree::Rect& rect) const
{
    return cskillcustomizeskillitem_detail::Stretched(m_pSurfaces, name, rect);
}

// Rebuilds the panel's surfaces from the stored segments. Without the clear, each switch would
// stack another set on top of the last.
void CSkillCustomizeLineItem::SetActive(bool active)
{
    m_bActive = active;
    m_pPanel->ClearSurface();
    for (const skill_tree::LineSegment& segment : m_vecSegments)
        m_pPanel->AddSurface(LineSurface(active ? segment.activeSurface : segment.normalSurface, segment.rect));
}

// Gives 0 for a line with no segments; segments ending at 120 and 185 give 185.
std::int32_t CSkillCustomizeLineItem::GetBottom() const
{
    std::int32_t bottom = 0;
    for (const skill_tree::LineSegment& segment : m_vecSegments)
        bottom = std::max(bottom, segment.rect.bottom);
    return bottom;
}

// The order of steps matters. SetInitSkill writes to the icon surface and the name box, so both
// are made before it, and SetActive reports which buttons the node needs, so it runs before they
// are created. m_tblidxBase keeps the index of this first record even after SetSkillData puts
// another one in its place.
CSkillCustomizeSkillItem::CSkillCustomizeSkillItem(gui::CComponent* parent, std::uint8_t kind, sTBLDAT* record,
                                                   bool mastery, std::int32_t x, std::int32_t y,
                                                   gui::CSurfaceManager* surfaces, std::string* error)
    : m_pSurfaces(surfaces), m_rtPanel(skill_tree::NodePanelRect(x, y, mastery)),
      m_tblidxBase(record ? record->tblidx : INVALID_TBLIDX), m_pRecord(record), m_byKind(kind), m_bMastery(mastery)
{
    using namespace cskillcustomizeskillitem_detail;
    m_pNode = new gui::CPanel(ToRectangle(m_rtPanel), parent, surfaces);
    m_pNode->SetClippingMode(true);
    m_pNode->SetPriority(0x8000);
    // Both places are 32 by 32 (38 - 6 and 42 - 10), the size of the blank surface added below.
    const skill_tree::Rect icon = mastery ? skill_tree::Rect{6, 7, 38, 39} : skill_tree::Rect{10, 11, 42, 43};
    m_pIcon = new gui::CPanel(ToRectangle(icon), m_pNode, surfaces);
    m_pIcon->SetClippingMode(true);
    // ShowTexture and SetIconInset change the surfaces already on the icon panel and add none, so
    // without this blank one no icon would appear.
    gui::CSurface blank;
    blank.m_BaseShot.rtRect = CRectangle(0, 0, 32, 32);
    m_pIcon->AddSurface(blank);
    if (mastery) {
        m_pName = new gui::CStaticBox(CRectangle(40, 8, 130, 41), m_pNode, surfaces, 32, 0);
        m_pName->CreateFontStd(const_cast<char*>("Default"), 90, 0);
        m_pName->SetClippingMode(true);
    }
    bool needSP = false, needRP = false;
    SetActive(false, error, &needSP, &needRP);
    SetInitSkill();
    if (needSP)
        m_pSP = SmallButton(m_pNode, surfaces,
                            mastery ? skill_tree::Rect{113, 22, 132, 41} : skill_tree::Rect{47, 28, 66, 47}, "SP");
    // The mastery test repeats the one in SetActive: a mastery node has no RP button, so m_pRP
    // must be checked before use.
    if (needRP && !mastery)
        m_pRP = SmallButton(m_pNode, surfaces, skill_tree::Rect{47, 7, 66, 26}, "RP");
}

CSkillCustomizeSkillItem::~CSkillCustomizeSkillItem()
{
    // Lines hang on the tree's container, not on this node's panel, so deleting the panel would
    // not remove them.
    m_vecLines.clear();
    // Has to run before the node panel goes, because it still reaches into the icon panel's
    // surfaces.
    ReleaseTexture();
    // The buttons, the name box and the icon panel are the node panel's children.
    delete m_pNode;
}

// Picks the background again from the current record on each call, so it should follow
// SetSkillData when the record changes. The two flags are written only if asked for. An empty
// surface name leaves the node without a background.
void CSkillCustomizeSkillItem::SetActive(bool learned, std::string* error, bool* needSP, bool* needRP)
{
    using namespace cskillcustomizeskillitem_detail;
    const auto* skill = m_byKind == skill_tree::kNodeSkill ? static_cast<const sSKILL_TBLDAT*>(m_pRecord) : nullptr;
    const skill_tree::NodeLook look = skill_tree::NodeBackground(m_byKind, m_bMastery, skill, m_tblidxBase, error);
    if (needSP)
        *needSP = look.needSP;
    if (needRP)
        *needRP = look.needRP && !m_bMastery;
    m_bLearnedLook = learned;
    m_pNode->ClearSurface();
    const std::string& name = learned ? look.learned : look.normal;
    // The background is placed relative to the panel itself: a panel from x 100 to 170 gets one
    // from 0 to 70.
    if (!name.empty())
        m_pNode->AddSurface(
            Stretched(m_pSurfaces, name, {0, 0, m_rtPanel.right - m_rtPanel.left, m_rtPanel.bottom - m_rtPanel.top}));
}

// Puts the node back to its base record and that record's own icon. If the base row isn't found,
// the current record stays and its icon is loaded instead. The background is not touched; that is
// SetActive's part.
void CSkillCustomizeSkillItem::SetInitSkill()
{
    using namespace cskillcustomizeskillitem_detail;
    if (m_byKind > skill_tree::kNodeAction) {
        RWS_ASSERT(false, "CSkillCustomizeSkillItem::SetInitSkill : Invalid Skill Type");
        return;
    }
    if (sTBLDAT* base = BaseRecord(m_byKind, m_tblidxBase))
        SetSkillData(base);
    // The old texture must be released before the new one is stored, or ReleaseTexture would work
    // on the new pointer and the old one would be lost.
    ReleaseTexture();
    gui::CTexture* own = Logic_CreateTexture(IconName(m_byKind, m_pRecord), TEXTTYPE_ICON);
    m_bOwnTexture = own != nullptr;
    ShowTexture(own);
}

// Only mastery nodes of the skill kind have a name to update; for others just the record changes.
// A null record is stored too but leaves the old name on show, while a missing text table sets an
// empty name. Icon and background stay as they were.
void CSkillCustomizeSkillItem::SetSkillData(sTBLDAT* record)
{
    m_pRecord = record;
    if (!m_pName || !record || m_byKind != skill_tree::kNodeSkill)
        return;
    CTextAllTable* texts = CSkillCustomizeParser::m_pTextTable;
    CTextTable* names = texts ? texts->GetTextTable(cskillcustomizeskillitem_detail::kSkillNameTexts) : nullptr;
    std::wstring name;
    if (names)
        names->GetText(static_cast<const sSKILL_TBLDAT*>(record)->dwSkill_Name, &name);
    m_pName->SetText(name.c_str());
}

// The texture is borrowed: ReleaseTexture has cleared the ownership flag, so it is never deleted
// here and must stay alive while the node shows it.
void CSkillCustomizeSkillItem::SetIconTexture(gui::CTexture* texture)
{
    ReleaseTexture();
    ShowTexture(texture);
}

void CSkillCustomizeSkillItem::ReleaseTexture()
{
    if (m_bOwnTexture && m_pTexture)
        Logic_DeleteTexture(m_pTexture);
    m_bOwnTexture = false;
    m_pTexture = nullptr;
    // Takes the pointer off the icon surfaces as well, so that none of them goes on drawing a
    // deleted texture.
    ShowTexture(nullptr);
}

void CSkillCustomizeSkillItem::ShowTexture(gui::CTexture* texture)
{
    m_pTexture = texture;
    for (gui::CSurface& surface : *m_pIcon->GetSurface())
        surface.m_pTexture = texture;
}

// Applies only the difference from the last inset, so repeated calls don't add up. Going from 0 to
// 2 turns a 0 to 32 rectangle into 2 to 30, and going back to 0 applies -2 and restores it.
void CSkillCustomizeSkillItem::SetIconInset(int inset)
{
    const int change = inset - m_iIconInset;
    m_iIconInset = inset;
    if (!change)
        return;
    for (gui::CSurface& surface : *m_pIcon->GetSurface())
        for (CRectangle* r : {&surface.m_BaseShot.rtRect, &surface.m_DrawShot.rtRect}) {
            r->left += change;
            r->top += change;
            r->right -= change;
            r->bottom -= change;
        }
}

// Reaches only the lines this node owns: upgrade lines that lead to it and option lines that leave
// it.
void CSkillCustomizeSkillItem::SetLineActive(bool active, std::uint8_t lineKind)
{
    for (const auto& line : m_vecLines)
        if (line->GetKind() == lineKind)
            line->SetActive(active);
}

std::int32_t CSkillCustomizeSkillItem::GetBottomPos() const
{
    // A plain node counts 4 less than its panel: a bottom of 200 gives 196, but 200 for a mastery
    // node. An owned line reaching 230 raises either to 230.
    std::int32_t bottom = m_bMastery ? m_rtPanel.bottom : m_rtPanel.bottom - 4;
    // A line is drawn lit or not, so its edge counts either way.
    for (const auto& line : m_vecLines)
        bottom = std::max(bottom, line->GetBottom());
    return bottom;
}

// Hides the node with its icon, name and buttons, but not its lines, whose panels belong to the
// tree's container.
void CSkillCustomizeSkillItem::Show(bool show)
{
    m_pNode->Show(show);
}

bool CSkillCustomizeSkillItem::IsShow() const
{
    return m_pNode->IsVisible();
}

void CSkillCustomizeSkillItem::SetColor(unsigned char red, unsigned char green, unsigned char blue)
{
    m_pNode->SetColor(red, green, blue, 1);
}
