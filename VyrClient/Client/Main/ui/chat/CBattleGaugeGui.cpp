/*
 * Builds a small gauge from a back panel, a progress bar and a name box, both created with the
 * panel as parent. Placing, fading and painting therefore go through the panel alone. The
 * constructor picks the art from the team flag and the name colour from the object's class, and
 * neither is chosen again here.
 */
#include "VyrClient/Client/Main/ui/chat/CBattleGaugeGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

namespace battlegauge_detail {
constexpr unsigned int kAvatarClass = 1, kPlayerClass = 2, kMonsterClass = 4;
}

CBattleGaugeGui::CBattleGaugeGui(CQelSob* sob, const CPos& manager, const wchar_t* name, unsigned int maxValue,
                                 unsigned int value, int ownTeam)
    : CBalloonGui(sob, manager, 0x2002, 0.0f, kRange)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const CRectangle rect(0, 0, 106, 9);
    m_pPanel = new gui::CPanel(rect, nullptr, surfaces,
                               surfaces->GetSurface("GameCommon.srf", ownTeam ? "srfRBGauge1Back" : "srfRBGauge2Back"));
    m_pPanel->Enable(false);
    m_pBar = new gui::CProgressBar(rect, m_pPanel, surfaces,
                                   surfaces->GetSurface("GameCommon.srf", ownTeam ? "srfRBGauge1" : "srfRBGauge2"));
    m_pBar->Enable(false);
    m_pBar->SetRange(0, static_cast<int>(maxValue));
    m_pBar->SetPos(static_cast<int>(value));
    // Runs 11 past each side of the 106 wide panel, so the 128 wide box shares its centre at 53
    // and ends at the bar's top edge.
    m_pName =
        new gui::CStaticBox(CRectangle(-11, -20, 117, 0), m_pPanel, surfaces, gui::CStaticBox::TEXT_STYLE_CENTER, 0);
    char font[] = "Default";
    m_pName->CreateFontStd(font, 120, 0);
    m_pName->SetEffectMode(1, 0);
    m_pName->SetEffectValue(1, 0);
    m_pName->SetTextColor(NameColor(sob), 0);
    m_pName->SetText(name ? name : L"");
    m_pName->Enable(false);
    // Minus 53 is half the panel's width, which centres the gauge on the point the offset is added
    // to.
    m_posOffset = CPos(-53, -29);
}

CBattleGaugeGui::~CBattleGaugeGui()
{
    delete m_pPanel;
}

unsigned int CBattleGaugeGui::NameColor(CQelSob* sob)
{
    using namespace battlegauge_detail;
    // A null object gets class 0, matches no case below and ends up white.
    const unsigned int kind = sob ? sob->GetClassID() : 0;
    if (kind == kAvatarClass)
        return 0x53B9FF;
    if (kind == kPlayerClass) {
        const CQelRankBattle* battle = Avatar_RankBattle();
        // Without a current battle record, a player gets the same colour as one outside the team
        // list.
        return battle && battle->GetMyTeam().count(sob->GetSerialID()) ? 0xBEE751 : 0x00FFFF;
    }
    if (kind == kMonsterClass)
        return 0x00FFFF;
    return 0xFFFFFF;
}

void CBattleGaugeGui::ApplyAlpha(unsigned char alpha)
{
    m_pPanel->SetAlpha(alpha, 1);
}

void CBattleGaugeGui::Place(const CPos& at)
{
    m_pPanel->SetPosition(at.x, at.y);
}

void CBattleGaugeGui::Paint()
{
    m_pPanel->Paint();
}

const gui::CComponent* CBattleGaugeGui::GetPainted() const
{
    return m_pPanel;
}
