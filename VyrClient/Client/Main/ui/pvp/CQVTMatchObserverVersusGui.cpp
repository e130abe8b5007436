/*
 * Shows spectators the score of a knock-out or final match, the time left in the stage and, in a
 * party match, both team names. State updates show or hide the panel and start the countdown,
 * stage finishes replace the score, and Update runs the clock between them. The numbers are not
 * components of the form: they are drawn by hand when the score panel paints, and must be told the
 * dialog's position whenever it moves.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchObserverVersusGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CStaticBox.h"

#include <string>

namespace qvtversus_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr const char* kNoConcept = "CQVTMatchObserverVersusGui : must World concept is valid";

RWS::CEventId* const kMessages[] = {&g_EventMajorMatchStateUpdate, &g_EventFinalMatchStateUpdate,
                                    &g_EventMajorMatchStageFinish, &g_EventFinalMatchStageFinish};

CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

// Gives the number its ten digit images by appending the digit to the set's prefix, so "srfN9_"
// with 7 looks up "srfN9_7". The position is relative to the dialog, whose corner OnMove supplies.
void MakeNumber(CNumberGui& number, const char* set, int x, int y)
{
    number.Create(1, 1, 0, 0, 1);
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int digit = 0; digit < 10; ++digit)
        number.Glyph(digit).SetSurface(surfaces->GetSurface("CommonNumber2.srf", set + std::to_string(digit)));
    number.SetPosition(x, y);
}
} // namespace qvtversus_detail

namespace qversus = qvtversus_detail;

CQVTMatchObserverVersusGui::CQVTMatchObserverVersusGui(const char* name) : CQelPLGui(name) {}

CQVTMatchObserverVersusGui::~CQVTMatchObserverVersusGui() = default;

void CQVTMatchObserverVersusGui::CreateRedScoreNumber()
{
    qversus::MakeNumber(m_numRedScore, "srfN9_", 187, 29);
}

void CQVTMatchObserverVersusGui::CreateBlueScoreNumber()
{
    qversus::MakeNumber(m_numBlueScore, "srfN9_", 326, 29);
}

void CQVTMatchObserverVersusGui::CreateLeftTimeNumber()
{
    qversus::MakeNumber(m_numLeftTime, "srfN8_", 253, 80);
    // The tint is applied to every glyph, so it holds however many digits the time needs.
    for (int glyph = 0; glyph < CNumberGui::NUM_GLYPHS; ++glyph)
        m_numLeftTime.Glyph(glyph).SetColorOnly(255, 64, 2);
}

int CQVTMatchObserverVersusGui::Create()
{
    using namespace qversus;
    if (!CQelPLGui::Create("gui\\Observer.rsr", "gui\\QVTMatchObserverVersusGui.srf",
                           "gui\\QVTMatchObserverVersusGui.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pRedPanel = GetComponent("pnlRedPanel");
    m_pBluePanel = GetComponent("pnlBluePanel");
    m_pRedTeam = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRedTeam"));
    m_pBlueTeam = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBlueTeam"));
    m_pScore = GetComponent("pnlScore");
    // A missing part ends the setup before any slot, event or update is registered; the code after
    // this point uses the parts without testing them.
    if (!m_pRoot || !m_pRedPanel || !m_pBluePanel || !m_pRedTeam || !m_pBlueTeam || !m_pScore)
        return 0;
    CreateRedScoreNumber();
    CreateBlueScoreNumber();
    CreateLeftTimeNumber();
    m_numRedScore.SetNumber(0);
    m_numBlueScore.SetNumber(0);
    m_llRed = m_llBlue = 0;
    // Called by hand because the move signal is connected only below; without it the numbers would
    // have no parent offset until the dialog first moved.
    OnMove(0, 0);
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQVTMatchObserverVersusGui::OnMove));
    m_vecSlots.push_back(m_pScore->SigPaint().Connect(this, &CQVTMatchObserverVersusGui::OnPaint));
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    Show(false);
    return 1;
}

void CQVTMatchObserverVersusGui::Destroy()
{
    // Frame updates and match events are stopped first and the signal slots dropped next, so that
    // the numbers and components their handlers use are destroyed last.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked)
        for (RWS::CEventId* id : qversus::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    for (CNumberGui* number : {&m_numRedScore, &m_numBlueScore, &m_numLeftTime})
        number->Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQVTMatchObserverVersusGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    for (CNumberGui* number : {&m_numRedScore, &m_numBlueScore, &m_numLeftTime})
        number->SetParentOffset(at.left, at.top);
}

void CQVTMatchObserverVersusGui::OnPaint()
{
    m_numRedScore.Render();
    m_numBlueScore.Render();
    // The time is drawn only while a countdown runs; the scores are drawn at every paint.
    if (m_bCountDown)
        m_numLeftTime.Render();
}

void CQVTMatchObserverVersusGui::Update(float elapsed)
{
    if (!m_bCountDown)
        return;
    m_fLeftTime -= elapsed;
    // The clock runs one second past zero before it stops. The cast below cuts towards zero, so
    // 0.9 and -0.9 both show 0 and the last digit stays visible for that extra second instead of
    // turning into -1.
    if (m_fLeftTime < -1.0f) {
        m_bCountDown = 0;
        m_fLeftTime = 0.0f;
    }
    const long long whole = static_cast<long long>(m_fLeftTime);
    // The digits are set again only when the whole second changes: going from 12.9 to 12.1 leaves
    // 12 as it is, and 11.9 sets 11.
    if (whole != m_llLeft) {
        m_llLeft = whole;
        m_numLeftTime.SetNumber(whole);
    }
}

void CQVTMatchObserverVersusGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventMajorMatchStateUpdate || msg.Id == g_EventFinalMatchStateUpdate) {
        // The final's messages are read through the knock-out's structs here and below, so their
        // layouts must match.
        const auto& update = *static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
        StageState(update.byMatchState, update.dwTime, update.bFlag != 0);
    } else if (msg.Id == g_EventMajorMatchStageFinish || msg.Id == g_EventFinalMatchStageFinish) {
        const auto& finish = *static_cast<const SQelMajorMatchStageFinish*>(msg.pData);
        if (!finish.pScore)
            return;
        // Index 0 of the score is blue and index 1 is red, the reverse of the panel's
        // left-to-right order: a pair of 2 and 1 means blue 2, red 1.
        m_llRed = finish.pScore->abyScore[1];
        m_llBlue = finish.pScore->abyScore[0];
        m_numRedScore.SetNumber(m_llRed);
        m_numBlueScore.SetNumber(m_llBlue);
    }
}

// Only entered states count. States 4 to 6 show the panel, 3 clears the score without changing
// visibility, and any other state hides it.
void CQVTMatchObserverVersusGui::StageState(std::uint8_t state, std::uint32_t remainingMs, bool enter)
{
    if (!enter)
        return;
    if (state >= 4 && state <= 6) {
        // The setup is done once per showing and on any of the three states, so a spectator who
        // first gets state 5 still sees the panel. A fighter returns here, before the countdown
        // could start.
        if (!IsShow()) {
            CQelWorldConceptQVT* match = qversus::Match();
            if (!match || match->FindMember(Logic_GetAvatarHandle()))
                return;
            Show(true);
            // The type must be settled first, because SetInterfaceByType works from the stored
            // value.
            SetVersusType();
            SetInterfaceByType(m_byVersusType);
            SetAdjustPosition();
        }
        if (state == 5) {
            m_bCountDown = 1;
            // The message carries milliseconds while Update subtracts seconds: 90500 becomes 90.5,
            // first shown as 90.
            m_fLeftTime = static_cast<float>(remainingMs) / 1000.0f;
        }
    } else if (state == 3) {
        m_llRed = m_llBlue = 0;
        m_numRedScore.SetNumber(0);
        m_numBlueScore.SetNumber(0);
    } else if (IsShow()) {
        Show(false);
    }
}

void CQVTMatchObserverVersusGui::SetVersusType()
{
    CQelWorldConceptQVT* match = qversus::Match();
    if (!match) {
        RWS_ASSERT(false, qversus::kNoConcept);
        return;
    }
    // 1 stands for a party match and 0 for single fighters; without a match concept the earlier
    // type is kept.
    m_byVersusType = match->IsPartyBattle() ? 1 : 0;
}

void CQVTMatchObserverVersusGui::SetInterfaceByType(std::uint8_t type)
{
    if (type == 1) {
        CQelWorldConceptQVT* match = qversus::Match();
        if (!match) {
            RWS_ASSERT(false, qversus::kNoConcept);
            return;
        }
        // Each team is tested on its own, so one missing team does not keep the other's name from
        // being set.
        if (const stTTolvarTeam* red = match->GetRedTeam())
            m_pRedTeam->SetText(red->wstrTeamName.c_str());
        else
            RWS_ASSERT(false, "CQVTMatchObserverVersusGui : must Tolvar red team is valid");
        if (const stTTolvarTeam* blue = match->GetBlueTeam())
            m_pBlueTeam->SetText(blue->wstrTeamName.c_str());
        else
            RWS_ASSERT(false, "CQVTMatchObserverVersusGui : must Tolvar Blue team is valid");
    } else if (type == 0) {
        // Single fighters have no team name to show, so both name boxes and their panels are
        // hidden; the score panel stays.
        for (gui::CComponent* part : {m_pRedPanel, static_cast<gui::CComponent*>(m_pRedTeam), m_pBluePanel,
                                      static_cast<gui::CComponent*>(m_pBlueTeam)})
            part->Show(false);
    } else {
        RWS_ASSERT(false, "CQVTMatchObserverVersusGui : Interface type is exist");
    }
}

void CQVTMatchObserverVersusGui::SetAdjustPosition()
{
    // Centred at the top edge: with a client width of 1280 and a dialog 500 wide, x is 640 - 250 =
    // 390.
    SetPosition(Vyr_ClientWidth() / 2 - GetWidth() / 2, 0);
}
