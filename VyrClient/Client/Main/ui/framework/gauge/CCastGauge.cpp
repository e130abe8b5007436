/*
 * Draws one actor's casting progress as a bar and its back, and moves both with the actor on
 * screen. The constructor builds the two widgets and places them. After that Update must be called
 * repeatedly: it refreshes the range and fill, then repositions. The actor is kept only as a
 * serial handle and found anew on each call, so a vanished actor just hides the gauge.
 */
#include "VyrClient/Client/Main/ui/framework/gauge/CCastGauge.h"

#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"

CCastGauge::CCastGauge(gui::CComponent* parent, CQelSobActor* actor)
    : m_hActor(actor ? actor->GetSerialID() : 0xFFFFFFFF)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const CRectangle rect(0, 0, 100, 13);
    m_pBack = new gui::CPanel(rect, parent, surfaces, surfaces->GetSurface("RPCGauge.srf", "srfCastGaugeBack"));
    m_pBar = new gui::CProgressBar(rect, parent, surfaces, surfaces->GetSurface("RPCGauge.srf", "srfCastGauge"));
    PositionUpdate();
}

CCastGauge::~CCastGauge()
{
    // The gauge deletes its own widgets, so this must happen while their parent still exists.
    delete m_pBar;
    delete m_pBack;
}

void CCastGauge::Update()
{
    if (auto* actor = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hActor))) {
        // Casting times are scaled by 1000 to fit the bar's whole numbers: a 1.5 second cast gives
        // a range of 0 to 1500.
        m_pBar->SetRange(0, static_cast<int>(Logic_GetMaxCastingTime(actor) * 1000.0f));
        m_pBar->SetPos(static_cast<int>(Logic_GetCurrentCastingTime(actor) * 1000.0f));
    }
    PositionUpdate();
}

void CCastGauge::PositionUpdate()
{
    // The offset of -50 is half of the 100 pixel width, which centres the gauge on the actor.
    CPos offset(-50, 20);
    CPos at;
    CQelSob* actor = CQelSobManager::Find(m_hActor);
    const bool onScreen = actor && CGuiFunctor::GetInstance()->Calc3DPosTo2D(actor->GetPosition(), 0.0f, &offset, &at);
    if (onScreen) {
        m_pBar->SetPosition(at.x, at.y);
        m_pBack->SetPosition(at.x, at.y);
    }
    m_pBar->Show(onScreen);
    m_pBack->Show(onScreen);
}
