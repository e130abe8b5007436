// The part picker: the attribute table, its coupling rules, the touch
// operations, and the add request sent only for a valid, allowed choice.
#include "VyrClient/Client/Main/ui/lobby/CCharMakePartGui.h"

#include <cstdlib>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrNameLogic.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyParts.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"

namespace {

// Keeps one table of seven attributes and turns button clicks and touch picks into changes of it.
// A change stores an index, applies the race rules, sends the preview message and refreshes which
// buttons can be clicked. The table counts from 0; class, gender and looks are converted to their
// outgoing numbers only when sent. Stage events choose the first allowed race and enable the
// groups, while a lobby message starts the add request. Clicks, touch picks and the add request do
// nothing outside CHAR_STAGE_STATE_MAKE_IDLE.
constexpr const char* kMakePartPage = "CharMakePart.srf";

// The box is allocated with new; a group that keeps it in pTitle deletes it in its own Destroy.
gui::CStaticBox* MakePartTitle(gui::CComponent* parent, const CRectangle& rect, const char* key, unsigned int style)
{
    auto* box = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    char face[] = "Default";
    box->CreateFontStd(face, 90, 0);
    box->SetText(DisplayText(key).c_str());
    box->Enable(false);
    return box;
}

// The race index doubles as the bit number, so race 2 is allowed when bit 2 is set. Without a
// global object no race is allowed.
bool HaveFunctionBit(unsigned int bit)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global && global->HaveFunction(bit);
}

// Takes the pointers by reference so that they end up null: a second call then deletes nothing,
// and the null checks elsewhere keep working. N follows from the array: 3 races, 7 classes or 2
// genders.
template <std::size_t N>
void DestroyButtons(gui::CStaticBox*& title, gui::CButton* (&buttons)[N])
{
    delete title;
    title = nullptr;
    for (gui::CButton*& b : buttons) {
        delete b;
        b = nullptr;
    }
}

// An entry is null when the form has no button of that name, so each one is tested.
template <std::size_t N>
void ClickEnableAll(gui::CButton* (&buttons)[N], bool enable)
{
    for (gui::CButton* b : buttons)
        if (b)
            b->ClickEnable(enable);
}

// The frame takes the button's screen position at draw time, so it follows a moved panel without
// any work in OnMove.
void RenderSelectAt(CSurfaceGui& select, gui::CButton* button)
{
    if (!button)
        return;
    const CRectangle at = button->GetScreenRect();
    select.SetPosition(at.left, at.top);
    select.Render();
}

} // namespace

void sDISPLAY_RACE_BUTTONS::Destroy()
{
    DestroyButtons(pTitle, pButton);
}
void sDISPLAY_RACE_BUTTONS::Enable(bool enable)
{
    ClickEnableAll(pButton, enable);
}
void sDISPLAY_RACE_BUTTONS::PostRender(int index)
{
    if (index >= 0 && index <= 2)
        RenderSelectAt(srfSelect, pButton[index]);
}

void sDISPLAY_CLASS_BUTTONS::Destroy()
{
    DestroyButtons(pTitle, pButton);
    // The list holds borrowed pointers to the buttons just deleted, so it must not outlive them.
    listActive.clear();
}
void sDISPLAY_CLASS_BUTTONS::Enable(bool enable)
{
    ClickEnableAll(pButton, enable);
}
// The index is a position in listActive, not in pButton: with race 2 active, index 1 is the second
// listed button, pButton[6].
void sDISPLAY_CLASS_BUTTONS::PostRender(int index)
{
    if (index < 0 || index >= static_cast<int>(listActive.size()))
        return;
    RenderSelectAt(srfSelect, *std::next(listActive.begin(), index));
}

// Rebuilds the list of the two classes the race offers and hides the other buttons.
// UpdateAttribute calls this on each valid race change, and clicks and the selection frame then
// work from the list.
void sDISPLAY_CLASS_BUTTONS::ActivateClass(unsigned char race)
{
    listActive.clear();
    // An invalid race leaves the list empty, so no class click matches and no class frame is
    // drawn.
    if (race > 2) {
        RWS_ASSERT(false, "sDISPLAY_CLASS_BUTTONS, ActivateClass, Invalid race : " << static_cast<int>(race));
        return;
    }
    // First button of each race's pair: race 0 gives 0 and 1, race 1 gives 3 and 4, race 2 gives 5
    // and 6. Button 2 is in no pair.
    static const int kFirst[3] = {0, 3, 5};
    for (int i = 0; i < 7; ++i) {
        const bool active = i == kFirst[race] || i == kFirst[race] + 1;
        if (pButton[i])
            pButton[i]->Show(active);
        // A missing button is still listed as null, so the positions keep matching the class
        // index; RenderSelectAt skips the null.
        if (active)
            listActive.push_back(pButton[i]);
    }
}

void sDISPLAY_SEX_BUTTONS::Destroy()
{
    DestroyButtons(pTitle, pButton);
}
void sDISPLAY_SEX_BUTTONS::Enable(bool enable)
{
    ClickEnableAll(pButton, enable);
}
void sDISPLAY_SEX_BUTTONS::PostRender(int index)
{
    // The frame disappears while the group is not clickable. The range test also drops kNoRace,
    // which is 255 and may stand in the gender row.
    if (pButton[0] && pButton[0]->IsClickEnable() && index >= 0 && index <= 1)
        RenderSelectAt(srfSelect, pButton[index]);
}

void sDISPLAY_LEFT_RIGHT_BUTTONS::Destroy()
{
    delete pTitle;
    delete pLeft;
    delete pRight;
    pTitle = nullptr;
    pLeft = pRight = nullptr;
}
void sDISPLAY_LEFT_RIGHT_BUTTONS::Enable(bool enable)
{
    if (pLeft)
        pLeft->ClickEnable(enable);
    if (pRight)
        pRight->ClickEnable(enable);
}
// x and y are the panel's screen position and the offsets place the strip inside it. With the
// panel at (100, 50), the hair strip with offsets 49 and 328 goes to (149, 378).
void sDISPLAY_LEFT_RIGHT_BUTTONS::OnMove(int x, int y)
{
    srfBack.SetPosition(x + iOffsetX, y + iOffsetY);
}
void sDISPLAY_LEFT_RIGHT_BUTTONS::Render()
{
    srfBack.Render();
}

CCharMakePartGui::CCharMakePartGui(const char* name) : CQelPLGui(name) {}

CCharMakePartGui::~CCharMakePartGui()
{
    // Destroy clears m_bLinked, so after an explicit Destroy the destructor does not repeat the
    // work.
    if (m_bLinked)
        Destroy();
}

// Reads the stage state afresh on each call. SetAttribute does not ask, so its callers must.
bool CCharMakePartGui::InMakeIdle()
{
    return Vyr_CharStageCurrentState() == CHAR_STAGE_STATE_MAKE_IDLE;
}

// Looks up the form's buttons, builds the seven groups around them, connects the signals and links
// the messages last. Returns 0 if the form or its "dlgMain" root cannot be had.
int CCharMakePartGui::Create(CCharCreateGuiGui* parent)
{
    if (!CQelPLGui::Create("", "gui\\CharMakePart.srf", "gui\\CharMakePart.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_pCharCreateGui = parent;
    vyr_lobby::Backboard(m_Background, kMakePartPage, 222, 605);
    m_pTitle = MakePartTitle(m_pRoot, CRectangle(52, 6, 172, 26), "DST_LOBBY_CHARACTER_ATTRIBUTE",
                             gui::CStaticBox::TEXT_STYLE_LEFT);
    // The cast gives null for a component that is absent or not a button, which is why each result
    // is tested before it is used.
    auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    const unsigned int centre = gui::CStaticBox::TEXT_STYLE_CENTER;

    m_pRaceButtons = new sDISPLAY_RACE_BUTTONS;
    m_pRaceButtons->pTitle = MakePartTitle(m_pRoot, CRectangle(64, 42, 164, 56), "DST_LOBBY_RACE", centre);
    const char* races[3] = {"btnHuman", "btnVurevo", "btnGumeri"};
    // The position in the array is the race value: it selects the tooltip, the function bit and
    // what a click stores.
    for (int i = 0; i < 3; ++i)
        if ((m_pRaceButtons->pButton[i] = button(races[i]))) {
            m_pRaceButtons->pButton[i]->SetToolTip(Logic_GetPlayerRaceName(static_cast<unsigned char>(i)));
            m_pRaceButtons->slotClick[i] =
                m_pRaceButtons->pButton[i]->SigClicked().Connect(this, &CCharMakePartGui::OnClick_RaceButton);
        }
    m_pRaceButtons->srfSelect.SetSurface(vyr_lobby::PageSurface(kMakePartPage, "srfSelect"));

    m_pClassButtons = new sDISPLAY_CLASS_BUTTONS;
    m_pClassButtons->pTitle = MakePartTitle(m_pRoot, CRectangle(64, 131, 164, 145), "DST_LOBBY_CLASS", centre);
    // The order must match ConverIndexToClass, whose result is the position in this array, and the
    // pairs in ActivateClass.
    const char* classes[7] = {"btnHumanFighter", "btnHumanMystic",  "btnHumanEngineer", "btnVurevoFighter",
                              "btnVurevoMystic", "btnGumeriMighty", "btnGumeriWonder"};
    const char* classTips[7] = {"DST_HUMAN_FIGHTER", "DST_HUMAN_MYSTIC",  "DST_ENGINEER",     "DST_VUREVO_FIGHTER",
                                "DST_VUREVO_MYSTIC", "DST_MIGHTY_GUMERI", "DST_WONDER_GUMERI"};
    for (int i = 0; i < 7; ++i)
        if ((m_pClassButtons->pButton[i] = button(classes[i]))) {
            m_pClassButtons->pButton[i]->SetToolTip(DisplayText(classTips[i]));
            m_pClassButtons->slotClick[i] =
                m_pClassButtons->pButton[i]->SigClicked().Connect(this, &CCharMakePartGui::OnClick_ClassButton);
        }
    // ActivateClass never lists this button and hides it again on each race change, so it cannot
    // become a choice by click.
    if (gui::CButton* engineer = m_pClassButtons->pButton[2]) {
        engineer->Enable(false);
        engineer->ClickEnable(false);
        engineer->Show(false);
    }
    for (const char* optional : {"btnNA", "btnEU"})
        if (gui::CComponent* c = GetComponent(optional))
            c->Show(false);
    m_pClassButtons->srfSelect.SetSurface(vyr_lobby::PageSurface(kMakePartPage, "srfSelect"));

    m_pSexButtons = new sDISPLAY_SEX_BUTTONS;
    m_pSexButtons->pTitle = MakePartTitle(m_pRoot, CRectangle(64, 217, 164, 231), "DST_LOBBY_GENDER", centre);
    const char* sexes[2] = {"btnMale", "btnFemale"};
    const char* sexTips[2] = {"DST_AVATAR_SEX_MALE", "DST_AVATAR_SEX_FEMALE"};
    for (int i = 0; i < 2; ++i)
        if ((m_pSexButtons->pButton[i] = button(sexes[i]))) {
            m_pSexButtons->pButton[i]->SetToolTip(DisplayText(sexTips[i]));
            m_pSexButtons->slotClick[i] =
                m_pSexButtons->pButton[i]->SigClicked().Connect(this, &CCharMakePartGui::OnClick_SexButton);
        }
    m_pSexButtons->srfSelect.SetSurface(vyr_lobby::PageSurface(kMakePartPage, "srfSelect"));

    // The four rows run in the order of ATTR_HAIR to ATTR_SKIN_COLOR. The table holds the
    // addresses of the member pointers, so the loop can fill them in.
    sDISPLAY_LEFT_RIGHT_BUTTONS** steppers[4] = {&m_pHairButtons, &m_pHairColorButtons, &m_pFaceButtons,
                                                 &m_pSkinColorButtons};
    const char* stepperTitles[4] = {"DST_LOBBY_HAIR", "DST_LOBBY_HAIRCOLOR", "DST_LOBBY_FACE", "DST_LOBBY_SKIN"};
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int k = 0; k < 4; ++k) {
        // Rows are 46 apart: 327, 373, 419 and 465.
        const int y = 327 + 46 * k;
        auto* s = new sDISPLAY_LEFT_RIGHT_BUTTONS;
        s->pLeft = new gui::CButton(CRectangle(35, y, 55, y + 20), m_pRoot, surfaces, false);
        s->pLeft->AddSurfaceUp(vyr_lobby::PageSurface(kMakePartPage, "srfLeftBtnUp"));
        s->pLeft->AddSurfaceDown(vyr_lobby::PageSurface(kMakePartPage, "srfLeftBtnDown"));
        s->pLeft->AddSurfaceDisabled(vyr_lobby::PageSurface(kMakePartPage, "srfLeftBtnDis"));
        s->pLeft->AddSurfaceFocus(vyr_lobby::PageSurface(kMakePartPage, "srfLeftBtnFoc"));
        s->slotLeft = s->pLeft->SigClicked().Connect(this, &CCharMakePartGui::OnClick_LeftButton);
        s->pRight = new gui::CButton(CRectangle(168, y, 188, y + 20), m_pRoot, surfaces, false);
        s->pRight->AddSurfaceUp(vyr_lobby::PageSurface(kMakePartPage, "srfRightBtnUp"));
        s->pRight->AddSurfaceDown(vyr_lobby::PageSurface(kMakePartPage, "srfRightBtnDown"));
        s->pRight->AddSurfaceDisabled(vyr_lobby::PageSurface(kMakePartPage, "srfRightBtnDis"));
        s->pRight->AddSurfaceFocus(vyr_lobby::PageSurface(kMakePartPage, "srfRightBtnFoc"));
        s->slotRight = s->pRight->SigClicked().Connect(this, &CCharMakePartGui::OnClick_RightButton);
        s->pTitle = MakePartTitle(m_pRoot, CRectangle(64, y + 3, 164, y + 17), stepperTitles[k], centre);
        s->srfBack.SetSurface(vyr_lobby::PageSurface(kMakePartPage, "srfLeftRightBackground"));
        // Kept relative to the panel because the strip is a bare surface, not a child component;
        // OnMove adds the panel's position.
        s->iOffsetX = 49;
        s->iOffsetY = y + 1;
        *steppers[k] = s;
    }
    m_pRendomButton = button("btnRendom");
    if (m_pRendomButton) {
        m_pRendomButton->SetText(DisplayText("DST_LOBBY_RANDOM_CHOICE").c_str());
        m_slotRendom = m_pRendomButton->SigClicked().Connect(this, &CCharMakePartGui::OnClick_RendomButton);
        // The selection frames hang on this button's paint signal, not on the root's. If the form
        // lacks the button, no signal connected here draws them.
        m_slotRendomPaint = m_pRendomButton->SigPaint().Connect(this, &CCharMakePartGui::OnPostPaint);
    }
    // Class and gender get their counts in UpdateAttribute, because those depend on the race. The
    // four look counts are repeated as divisors in OnClick_RendomButton and must change together
    // with them.
    m_aAttribute[ATTR_RACE].byCount = 3;
    m_aAttribute[ATTR_HAIR].byCount = 10;
    m_aAttribute[ATTR_HAIR_COLOR].byCount = 13;
    m_aAttribute[ATTR_FACE].byCount = 10;
    m_aAttribute[ATTR_SKIN_COLOR].byCount = 5;
    m_slotMove = m_pRoot->SigMove().Connect(this, &CCharMakePartGui::OnMove);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CCharMakePartGui::OnPaint);
    LinkMsg(g_EventCharStageStateEnter, nullptr, 0x8000);
    LinkMsg(g_EventLobbyMessage, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return 1;
}

// Releases the panel in stages: signal slots, button groups, message links, then the components
// and the base. The groups go first, while the component tree they were built on still exists.
void CCharMakePartGui::Destroy()
{
    m_slotRendom = m_slotMove = m_slotPaint = m_slotRendomPaint = gui::CSlot();
    sDISPLAY_PARTS** groups[7] = {
        reinterpret_cast<sDISPLAY_PARTS**>(&m_pRaceButtons),      reinterpret_cast<sDISPLAY_PARTS**>(&m_pClassButtons),
        reinterpret_cast<sDISPLAY_PARTS**>(&m_pSexButtons),       reinterpret_cast<sDISPLAY_PARTS**>(&m_pHairButtons),
        reinterpret_cast<sDISPLAY_PARTS**>(&m_pHairColorButtons), reinterpret_cast<sDISPLAY_PARTS**>(&m_pFaceButtons),
        reinterpret_cast<sDISPLAY_PARTS**>(&m_pSkinColorButtons)};
    // Two steps are needed: the group's Destroy deletes its widgets, which it holds as raw
    // pointers, and delete then frees the group itself.
    for (sDISPLAY_PARTS** g : groups) {
        if (!*g)
            continue;
        (*g)->Destroy();
        delete *g;
        *g = nullptr;
    }
    if (m_bLinked) {
        UnLinkMsg(g_EventCharStageStateEnter);
        UnLinkMsg(g_EventLobbyMessage);
        m_bLinked = false;
    }
    // This button was looked up by name and not created here, so only the pointer is dropped.
    m_pRendomButton = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pRoot = nullptr;
}

void CCharMakePartGui::SetPosition(int x, int y)
{
    if (m_pRoot)
        m_pRoot->SetPosition(x, y);
    // The background is not part of the component tree, so moving the root does not carry it
    // along.
    m_Background.SetPosition(x, y);
}

// Gives null for race, class and gender, which have no left and right buttons.
sDISPLAY_LEFT_RIGHT_BUTTONS* CCharMakePartGui::GetStepper(unsigned char attribute) const
{
    switch (attribute) {
    case ATTR_HAIR: return m_pHairButtons;
    case ATTR_HAIR_COLOR: return m_pHairColorButtons;
    case ATTR_FACE: return m_pFaceButtons;
    case ATTR_SKIN_COLOR: return m_pSkinColorButtons;
    default: return nullptr;
    }
}

// For races 1 and 2 the hair colour is a copy of the skin colour: skin index 3 forces hair colour
// index 3. Skin has 5 values and hair colour 13, so the copy is in range. It must run after a
// change and before SendMake, or the preview gets the old hair colour.
void CCharMakePartGui::ApplyCoupling()
{
    const std::uint8_t race = m_aAttribute[ATTR_RACE].byCurrent;
    if (race == 1 || race == 2)
        m_aAttribute[ATTR_HAIR_COLOR].byCurrent = m_aAttribute[ATTR_SKIN_COLOR].byCurrent;
}

// Sends the whole table, not just the changed row. Looks go out counted from 1, so hair index 9 is
// sent as 10; the race goes as it is, and class and gender pass through their converters.
void CCharMakePartGui::SendMake(int resetCamera)
{
    const auto& a = m_aAttribute;
    CVyrEventGenerator::CharMaking(resetCamera, a[ATTR_RACE].byCurrent, ConverIndexToClass(a[ATTR_CLASS].byCurrent),
                                   a[ATTR_HAIR].byCurrent + 1, a[ATTR_HAIR_COLOR].byCurrent + 1,
                                   a[ATTR_FACE].byCurrent + 1, a[ATTR_SKIN_COLOR].byCurrent + 1,
                                   ConverIndexToGenderbyRace(a[ATTR_RACE].byCurrent));
}

// Resets all that depends on the race: class, gender and the four looks return to index 0. Picking
// the race already chosen therefore also discards the other choices.
void CCharMakePartGui::UpdateAttribute()
{
    const std::uint8_t race = m_aAttribute[ATTR_RACE].byCurrent;
    if (race >= 3) {
        RWS_ASSERT(false, "CCharMakePartGui::UpdateAttribute, Invalid race type : " << static_cast<int>(race));
        return;
    }
    // Race 1 has no gender choice; its count of 0 makes MovilElegir refuse any gender value.
    m_aAttribute[ATTR_GENDER].byCount = race == 1 ? 0 : 2;
    // Current and previous 0, count 2: the number of buttons ActivateClass lists for each race.
    m_aAttribute[ATTR_CLASS] = {0, 0, 2};
    // Writing 0 here also ends the kNoRace state, which is kept in the gender row.
    m_aAttribute[ATTR_GENDER].byCurrent = m_aAttribute[ATTR_GENDER].byPrevious = 0;
    for (int k = ATTR_HAIR; k <= ATTR_SKIN_COLOR; ++k)
        m_aAttribute[k].byCurrent = m_aAttribute[k].byPrevious = 0;
    if (m_pClassButtons)
        m_pClassButtons->ActivateClass(race);
    CVyrEventGenerator::LobbyEvent(14, 0, 0);
}

// The common path for race buttons, steppers and touch picks. Only the attribute number is checked
// here, so the caller must check the stage state and the value's range.
void CCharMakePartGui::SetAttribute(unsigned char attribute, unsigned char value)
{
    if (attribute >= ATTR_COUNT)
        return;
    m_aAttribute[attribute].byPrevious = m_aAttribute[attribute].byCurrent;
    m_aAttribute[attribute].byCurrent = value;
    // The reset must come before the coupling and the send, so that the preview shows the new race
    // with its starting looks.
    if (attribute == ATTR_RACE)
        UpdateAttribute();
    ApplyCoupling();
    // Only a race change asks for the camera reset.
    SendMake(attribute == ATTR_RACE ? 1 : 0);
    CheckEnableButton();
}

// Enables all groups first and then takes back what the current race forbids, so a restriction
// left from an earlier race does not linger. It also shows only the race buttons whose function
// bit is set.
void CCharMakePartGui::CheckEnableButton()
{
    if (m_pRaceButtons)
        for (int r = 0; r < 3; ++r)
            if (m_pRaceButtons->pButton[r])
                m_pRaceButtons->pButton[r]->Show(HaveFunctionBit(static_cast<unsigned int>(r)));
    EnableGroups(true, true);
    auto& a = m_aAttribute;
    switch (a[ATTR_RACE].byCurrent) {
    // Hair colour follows skin colour for races 1 and 2, so its own buttons are switched off.
    case 2: m_pHairColorButtons->Enable(false); break;
    case 1:
        m_pSexButtons->Enable(false);
        m_pHairColorButtons->Enable(false);
        break;
    case 0:
        if (a[ATTR_GENDER].byCurrent != 0)
            a[ATTR_HAIR_COLOR].byPrevious = a[ATTR_HAIR_COLOR].byCurrent;
        else if (a[ATTR_HAIR].byCurrent == 1)
            m_pHairColorButtons->Enable(false);
        else if (a[ATTR_HAIR].byPrevious == 1)
            a[ATTR_HAIR_COLOR].byPrevious = a[ATTR_HAIR_COLOR].byCurrent;
        break;
    default:
        RWS_ASSERT(false, "CCharMakePartGui::CheckEnableButton, Invalid race index : "
                              << static_cast<int>(a[ATTR_RACE].byCurrent));
    }
}

// The first flag covers race and class, the second covers gender and the four looks.
void CCharMakePartGui::EnableGroups(bool race, bool rest)
{
    if (m_pRaceButtons)
        m_pRaceButtons->Enable(race);
    if (m_pClassButtons)
        m_pClassButtons->Enable(race);
    for (sDISPLAY_PARTS* g : std::initializer_list<sDISPLAY_PARTS*>{m_pSexButtons, m_pHairButtons, m_pHairColorButtons,
                                                                    m_pFaceButtons, m_pSkinColorButtons})
        if (g)
            g->Enable(rest);
}

// Turns a position within the race into the class number over all races: race 1 with index 1 gives
// 4, race 2 with index 0 gives 5.
unsigned char CCharMakePartGui::ConverIndexToClass(unsigned char index)
{
    const std::uint8_t race = m_aAttribute[ATTR_RACE].byCurrent;
    if (race == 0 && index <= 2)
        return index;
    if (race == 1 && index <= 1)
        return static_cast<unsigned char>(3 + index);
    if (race == 2 && index <= 1)
        return static_cast<unsigned char>(5 + index);
    RWS_ASSERT(false, "CCharMakePartGui::ConverIndexToClass, Invalid class " << static_cast<int>(index));
    // 255 marks a pair outside the table; CreateCharacter refuses to send it.
    return 255;
}

// Race 1 yields 2 whatever the gender row holds; the other two races yield the stored index.
unsigned char CCharMakePartGui::ConverIndexToGenderbyRace(int race)
{
    if (race == 0 || race == 2)
        return m_aAttribute[ATTR_GENDER].byCurrent;
    if (race == 1)
        return 2;
    RWS_ASSERT(false, "CCharMakePartGui::ConverIndexToGenderbyRace, Invalid race : " << race);
    return 255;
}

// Runs its checks in order: stage state, name, race, class and gender, then the sender. Each
// failure returns with the stage state unchanged, so the player can correct the choice and try
// again.
void CCharMakePartGui::CreateCharacter()
{
    if (!InMakeIdle() || !m_pCharCreateGui)
        return;
    const std::wstring name = m_pCharCreateGui->GetInputText();
    if (!Logic_IsUsableCharacterName_with_WarningMessage(name.c_str()))
        return;
    // Departure [make-choice-only-allowed]: with no allowed race, or a class or gender outside the tables,
    // nothing goes to the server, where the choice would be sent with 255 in its place.
    const auto& a = m_aAttribute;
    if (a[ATTR_GENDER].byCurrent == kNoRace || !MovilRazaDisponible(a[ATTR_RACE].byCurrent))
        return;
    const unsigned char cls = ConverIndexToClass(a[ATTR_CLASS].byCurrent);
    const unsigned char gender = ConverIndexToGenderbyRace(a[ATTR_RACE].byCurrent);
    if (cls == 255 || gender == 255)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CLobbyPacketGenerator* sender = global ? global->GetLobbyPacketGenerator() : nullptr;
    // The wait state only follows a request that left.
    if (!sender || sender->SendCharAddReq(name.c_str(), a[ATTR_RACE].byCurrent, cls, gender, a[ATTR_FACE].byCurrent + 1,
                                          a[ATTR_HAIR].byCurrent + 1, a[ATTR_HAIR_COLOR].byCurrent + 1,
                                          a[ATTR_SKIN_COLOR].byCurrent + 1, 0) != ESendResult::Sent) {
        RWS_ASSERT(false, "CCharMakePartGui::CreateCharacter, the add request was not sent");
        return;
    }
    // Once the stage has left the idle state, InMakeIdle turns a repeated create message away, so
    // it sends no second request.
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_MAKE_REQUEST);
}

bool CCharMakePartGui::MovilRazaDisponible(unsigned char race) const
{
    return race <= 2 && HaveFunctionBit(race);
}

// Answers from the table the same questions that CheckEnableButton settles for the buttons. Race
// 0, gender 0, hair 1 gives false for hair colour; with gender 1 it gives true.
bool CCharMakePartGui::MovilHabilitado(unsigned char attribute) const
{
    const auto& a = m_aAttribute;
    if (attribute == ATTR_HAIR_COLOR)
        return a[ATTR_RACE].byCurrent == 0 && (a[ATTR_GENDER].byCurrent != 0 || a[ATTR_HAIR].byCurrent != 1);
    if (attribute == ATTR_GENDER)
        return a[ATTR_RACE].byCurrent != 1;
    return true;
}

// The touch counterpart of the button clicks, and the place where the value is checked before
// SetAttribute stores it. For hair colour, with a count of 13, values 0 to 12 pass.
void CCharMakePartGui::MovilElegir(unsigned char attribute, unsigned char value)
{
    if (attribute >= ATTR_COUNT || !InMakeIdle() || m_aAttribute[ATTR_GENDER].byCurrent == kNoRace)
        return;
    // Departure [make-choice-only-allowed]: a touch pick of a race the player may not create, or any pick while
    // no race is allowed, is ignored, where it would be taken and shown; every other value must be in range.
    if (attribute == ATTR_RACE ? !MovilRazaDisponible(value) : value >= m_aAttribute[attribute].byCount)
        return;
    SetAttribute(attribute, value);
}

void CCharMakePartGui::OnClick_RaceButton(gui::CComponent* component)
{
    if (!InMakeIdle() || !m_pRaceButtons)
        return;
    for (unsigned char r = 0; r < 3; ++r)
        if (m_pRaceButtons->pButton[r] == component)
            SetAttribute(ATTR_RACE, r);
}

// Stores the position in the active list, not the button number: for race 1, "btnVurevoMystic" is
// at position 1, which ConverIndexToClass later turns into 4.
void CCharMakePartGui::OnClick_ClassButton(gui::CComponent* component)
{
    if (!InMakeIdle() || !m_pClassButtons)
        return;
    unsigned char i = 0;
    for (gui::CButton* b : m_pClassButtons->listActive) {
        if (b == component) {
            m_aAttribute[ATTR_CLASS].byPrevious = m_aAttribute[ATTR_CLASS].byCurrent;
            m_aAttribute[ATTR_CLASS].byCurrent = i;
            ApplyCoupling();
            SendMake(0);
            CheckEnableButton();
            // The return ends the walk at the first match; a button that is not listed changes
            // nothing.
            return;
        }
        ++i;
    }
}

// Buttons 0 and 1 stand for gender indices 0 and 1; another component is ignored. The hair colour
// rule depends on gender, so the buttons are refreshed at the end.
void CCharMakePartGui::OnClick_SexButton(gui::CComponent* component)
{
    if (!InMakeIdle() || !m_pSexButtons)
        return;
    unsigned char value;
    if (component == m_pSexButtons->pButton[0])
        value = 0;
    else if (component == m_pSexButtons->pButton[1])
        value = 1;
    else
        return;
    m_aAttribute[ATTR_GENDER].byPrevious = m_aAttribute[ATTR_GENDER].byCurrent;
    m_aAttribute[ATTR_GENDER].byCurrent = value;
    ApplyCoupling();
    SendMake(0);
    CheckEnableButton();
}

// Finds which stepper owns the clicked button, looking only at the given side. ATTR_COUNT means
// none, and both click handlers stop on it.
unsigned char CCharMakePartGui::StepperAttribute(gui::CComponent* component, bool left) const
{
    for (unsigned char a = ATTR_HAIR; a <= ATTR_SKIN_COLOR; ++a) {
        const sDISPLAY_LEFT_RIGHT_BUTTONS* s = GetStepper(a);
        if (s && component == (left ? s->pLeft : s->pRight))
            return a;
    }
    return ATTR_COUNT;
}

void CCharMakePartGui::OnClick_LeftButton(gui::CComponent* component)
{
    const unsigned char a = StepperAttribute(component, true);
    if (!InMakeIdle() || a == ATTR_COUNT)
        return;
    const sAttribute& at = m_aAttribute[a];
    // Wraps below zero: hair colour index 0 steps to 12, the last of 13.
    SetAttribute(a, at.byCurrent == 0 ? static_cast<unsigned char>(at.byCount - 1) : at.byCurrent - 1);
}

void CCharMakePartGui::OnClick_RightButton(gui::CComponent* component)
{
    const unsigned char a = StepperAttribute(component, false);
    if (!InMakeIdle() || a == ATTR_COUNT)
        return;
    const sAttribute& at = m_aAttribute[a];
    // Wraps at the end: hair colour index 12 fails 13 < 13 and returns to 0.
    SetAttribute(a, at.byCurrent + 1 < at.byCount ? at.byCurrent + 1 : 0);
}

// Rolls the four looks only; race, class and gender stay as they are. For races 1 and 2 the
// coupling then replaces the rolled hair colour with the skin colour.
void CCharMakePartGui::OnClick_RendomButton(gui::CComponent*)
{
    if (!InMakeIdle() || m_aAttribute[ATTR_GENDER].byCurrent == kNoRace)
        return;
    // In the order of ATTR_HAIR to ATTR_SKIN_COLOR, so k picks both the row and its range; 13
    // gives indices 0 to 12.
    const int divisors[4] = {10, 13, 10, 5};
    for (int k = 0; k < 4; ++k) {
        sAttribute& at = m_aAttribute[ATTR_HAIR + k];
        at.byPrevious = at.byCurrent;
        at.byCurrent = static_cast<std::uint8_t>(std::rand() % divisors[k]);
    }
    CheckEnableButton();
    ApplyCoupling();
    SendMake(0);
}

// The signal's arguments are ignored and the root's screen position is read instead, because the
// surfaces are drawn in screen coordinates.
void CCharMakePartGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    for (sDISPLAY_PARTS* g :
         std::initializer_list<sDISPLAY_PARTS*>{m_pRaceButtons, m_pClassButtons, m_pSexButtons, m_pHairButtons,
                                                m_pHairColorButtons, m_pFaceButtons, m_pSkinColorButtons})
        if (g)
            g->OnMove(at.left, at.top);
}

// The background goes first so that the stepper strips are drawn over it.
void CCharMakePartGui::OnPaint()
{
    m_Background.Render();
    for (sDISPLAY_PARTS* g :
         std::initializer_list<sDISPLAY_PARTS*>{m_pRaceButtons, m_pClassButtons, m_pSexButtons, m_pHairButtons,
                                                m_pHairColorButtons, m_pFaceButtons, m_pSkinColorButtons})
        if (g)
            g->Render();
}

void CCharMakePartGui::OnPostPaint()
{
    const auto& a = m_aAttribute;
    if (m_pRaceButtons)
        m_pRaceButtons->PostRender(a[ATTR_RACE].byCurrent);
    if (m_pClassButtons)
        m_pClassButtons->PostRender(a[ATTR_CLASS].byCurrent);
    // Race 1 has no gender choice, so no button is framed although the row holds index 0.
    if (m_pSexButtons && a[ATTR_RACE].byCurrent != 1)
        m_pSexButtons->PostRender(a[ATTR_GENDER].byCurrent);
}

// Takes two messages: lobby message 10 starts the add request, and a stage state change sets what
// can be clicked and, on entering the make stage, the starting choice.
void CCharMakePartGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventLobbyMessage.GetRegisteredMsgs()) {
        if (static_cast<const SVyrEventLobbyMessage*>(msg.pData)->byMessage == 10)
            CreateCharacter();
        return;
    }
    if (msg.Id != g_EventCharStageStateEnter.GetRegisteredMsgs())
        return;
    const int state = static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState;
    // True only in the idle state and with a race chosen, so the groups stay locked while
    // entering, while a request is pending, or when no race is allowed.
    const bool e = m_aAttribute[ATTR_GENDER].byCurrent != kNoRace && state == CHAR_STAGE_STATE_MAKE_IDLE;
    EnableGroups(e, e);
    if (m_pRendomButton)
        m_pRendomButton->ClickEnable(e);
    if (state != CHAR_STAGE_STATE_MAKE_ENTER)
        return;
    // Assumes no race until the loop finds one; if it finds none, the mark stays and blocks touch
    // picks, random choice and the add request.
    m_aAttribute[ATTR_GENDER].byCurrent = kNoRace;
    // The lowest allowed race wins: with only bits 1 and 2 set, the panel starts on race 1.
    for (unsigned char r = 0; r < 3; ++r) {
        if (!HaveFunctionBit(r))
            continue;
        m_aAttribute[ATTR_RACE].byCurrent = r;
        m_aAttribute[ATTR_GENDER].byCurrent = r == 1 ? 2 : 0;
        UpdateAttribute();
        CheckEnableButton();
        ApplyCoupling();
        SendMake(1);
        return;
    }
    // Reached only when no function bit allowed a race.
    EnableGroups(false, false);
    if (m_pRendomButton)
        m_pRendomButton->ClickEnable(false);
}
