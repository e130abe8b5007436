/*
 * Plays a match introduction as a chain of Flash movies in which the end signal of one starts the
 * next. Battle state 2 fills in the names and starts the title; the first state 3 or 4 hides the
 * whole introduction. After that the same states close the stage score, which a stage finish
 * opens. Blue (Tavo) stands for team 1 and red (Lirra) for team 2, whichever side the avatar
 * fights on. Create has to succeed before events arrive, because the handlers use the widgets
 * without null tests.
 */
#include "VyrClient/Client/Main/ui/pvp/CRBDirectionGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"
#include "presentation/core/QelPLEvent.h"

#include <SDL3/SDL_log.h>

#include <string>

namespace crbdirection_detail {
constexpr unsigned int kPriority = 0x8000;

CQelRankBattle* RankBattle()
{
    return Avatar_RankBattle();
}

// Hiding matters as much as halting: Update advances visible movies only, so a stopped one stands
// still until Play shows it again.
void Stop(gui::CFlash* movie)
{
    movie->Show(false);
    movie->PlayMovie(0);
}

// The rectangle of a 1024 x 768 design on width x height.
CRectangle Scaled(const CRectangle& r, int width, int height)
{
    // Multiplies before dividing, since 100 / 1024 would already be 0 in integers. On 1920 x 1080
    // a left of 100 becomes 192000 / 1024 = 187 and a top of 100 becomes 108000 / 768 = 140,
    // fractions cut.
    const int left = r.left * width / 1024, top = r.top * height / 768;
    return CRectangle(left, top, left + r.GetWidth() * width / 1024, top + r.GetHeight() * height / 768);
}
} // namespace crbdirection_detail

CRBDirectionGui::CRBDirectionGui(const char* name) : CQelPLGui(name) {}

CRBDirectionGui::~CRBDirectionGui() = default;

int CRBDirectionGui::Create()
{
    using namespace crbdirection_detail;
    if (!CQelPLGui::Create("", "", "gui\\RBDirection.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pDirection = GetComponent("dlgDirection");
    m_pTitle = dynamic_cast<gui::CFlash*>(GetComponent("flaTitle"));
    m_pTavoTeam = dynamic_cast<gui::CFlash*>(GetComponent("flaTavoTeam"));
    m_pLirraTeam = dynamic_cast<gui::CFlash*>(GetComponent("flaLirraTeam"));
    m_pVS = dynamic_cast<gui::CFlash*>(GetComponent("flaVS"));
    auto* score = dynamic_cast<gui::CFlash*>(GetComponent("flaScore"));
    // Leaving here is before LinkMsg, so m_bLinked is still false and Destroy won't unlink events
    // that were never linked.
    if (!m_pRoot || !m_pDirection || !m_pTitle || !m_pTavoTeam || !m_pLirraTeam || !m_pVS || !score)
        return 0;
    m_stScore.Create(score);
    // The designed rectangles have to be read before the first ReCalcPosition moves the movies.
    // Later scalings start from these copies, so rounding doesn't add up over several resizes.
    m_rtTitle = m_pTitle->GetPosition();
    m_rtTavoTeam = m_pTavoTeam->GetPosition();
    m_rtLirraTeam = m_pLirraTeam->GetPosition();
    m_rtVS = m_pVS->GetPosition();
    m_vecSlots.push_back(m_pTitle->SigMovieEnd().Connect(this, &CRBDirectionGui::OnTitleMovieEnd));
    m_vecSlots.push_back(m_pTavoTeam->SigMovieEnd().Connect(this, &CRBDirectionGui::OnTavoTeamMovieEnd));
    m_vecSlots.push_back(m_pLirraTeam->SigMovieEnd().Connect(this, &CRBDirectionGui::OnLirraTeamMovieEnd));
    // The form counts members from 1 and the arrays from 0: flaTavoTeamMember1 goes to index 0.
    for (int n = 1; n <= kMembers; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        m_aTavoMember[i] = dynamic_cast<gui::CFlash*>(GetComponent("flaTavoTeamMember" + std::to_string(n)));
        m_aLirraMember[i] = dynamic_cast<gui::CFlash*>(GetComponent("flaLirraTeamMember" + std::to_string(n)));
        if (!m_aTavoMember[i] || !m_aLirraMember[i])
            return 0;
        m_rtTavoMember[i] = m_aTavoMember[i]->GetPosition();
        m_rtLirraMember[i] = m_aLirraMember[i]->GetPosition();
        m_vecSlots.push_back(m_aTavoMember[i]->SigMovieEnd().Connect(this, &CRBDirectionGui::OnTavoTeamMemberMovieEnd));
        m_vecSlots.push_back(
            m_aLirraMember[i]->SigMovieEnd().Connect(this, &CRBDirectionGui::OnLirraTeamMemberMovieEnd));
    }
    for (RWS::CEventId* id : {&g_EventRBBattleStateUpdate, &g_EventRBBattleStageFinish, &g_EventResize})
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    Show(true);
    // Shown the whole battle over the whole screen: it only plays movies, the fight's clicks go through.
    m_pRoot->Enable(false);
    m_pDirection->Show(false);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    return 1;
}

// Also copes with a Create that stopped halfway: member movies are tested for null and events are
// unlinked only if m_bLinked was set. The slots are cleared before the components whose signals
// they are connected to.
void CRBDirectionGui::Destroy()
{
    m_stScore.Destroy();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    for (std::size_t i = 0; i < kMembers; ++i) {
        if (m_aTavoMember[i])
            m_aTavoMember[i]->Unload();
        if (m_aLirraMember[i])
            m_aLirraMember[i]->Unload();
    }
    if (m_bLinked)
        for (RWS::CEventId* id : {&g_EventRBBattleStateUpdate, &g_EventRBBattleStageFinish, &g_EventResize})
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Pairs the 4 single and 10 member movies with their designed rectangles, in a fresh vector for
// each call. The score movie isn't among them, because m_stScore updates and places it itself.
std::vector<CRBDirectionGui::Placed> CRBDirectionGui::AllMovies() const
{
    std::vector<Placed> movies = {
        {m_pTitle, m_rtTitle}, {m_pTavoTeam, m_rtTavoTeam}, {m_pLirraTeam, m_rtLirraTeam}, {m_pVS, m_rtVS}};
    for (std::size_t i = 0; i < kMembers; ++i)
        movies.push_back({m_aTavoMember[i], m_rtTavoMember[i]});
    for (std::size_t i = 0; i < kMembers; ++i)
        movies.push_back({m_aLirraMember[i], m_rtLirraMember[i]});
    return movies;
}

void CRBDirectionGui::Update(float elapsed)
{
    if (m_pDirection && m_pDirection->IsVisible())
        for (const Placed& movie : AllMovies())
            if (movie.pFlash && movie.pFlash->IsVisible())
                movie.pFlash->Update(elapsed);
    m_stScore.Update(elapsed);
}

void CRBDirectionGui::HandleEvents(RWS::CMsg& msg)
{
    // A null payload drops the event altogether, even a stage finish, whose branch doesn't read
    // it.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventRBBattleStateUpdate.GetRegisteredMsgs()) {
        const int state = static_cast<const SQelEventRBBattleStateUpdate*>(msg.pData)->byBattleState;
        if (state == 2)
            StartDirection();
        else
            StageState(state);
    } else if (msg.Id == g_EventRBBattleStageFinish.GetRegisteredMsgs()) {
        CQelRankBattle* rb = crbdirection_detail::RankBattle();
        // The score movie starts even without a battle record; only the numbers depend on one.
        m_stScore.StartMovie();
        if (rb) {
            const bool team1 = rb->IsMyTeamIsTeam1();
            // Turns own and enemy scores into team colours. With the avatar in team 2, own score 1
            // and enemy score 2, blue gets 2 and red gets 1.
            const int blue = static_cast<int>(team1 ? rb->GetMyTeamScore() : rb->GetEnemyTeamScore());
            const int red = static_cast<int>(team1 ? rb->GetEnemyTeamScore() : rb->GetMyTeamScore());
            m_stScore.SetScore(blue, red);
        }
    } else if (msg.Id == g_EventResize) {
        const auto& size = *static_cast<const SQelPLEventResize*>(msg.pData);
        ReCalcPosition(size.iWidth, size.iHeight);
    }
}

void CRBDirectionGui::StartDirection()
{
    // Create leaves the movies at their designed places, so they must be fitted to the current
    // window here; a resize event may never have come.
    ReCalcPosition(Vyr_ClientWidth(), Vyr_ClientHeight());
    if (CQelRankBattle* rb = crbdirection_detail::RankBattle()) {
        const bool team1 = rb->IsMyTeamIsTeam1();
        const auto& blue = team1 ? rb->GetMyTeam() : rb->GetEnemyTeam();
        const auto& red = team1 ? rb->GetEnemyTeam() : rb->GetMyTeam();
        for (const auto& [team, movies] : {std::pair{&blue, &m_aTavoMember}, std::pair{&red, &m_aLirraMember}}) {
            std::size_t i = 0;
            for (const auto& [handle, member] : *team) {
                // Names fill the movies in the team's own order; members beyond the fifth have no
                // movie and are left out.
                if (i >= movies->size())
                    break;
                (*movies)[i++]->SetVariable("Text_Box01.text", member.wstrName.c_str());
            }
        }
    }
    m_pDirection->Show(true);
    for (const Placed& movie : AllMovies())
        crbdirection_detail::Stop(movie.pFlash);
    SDL_Log("VYR rank battle: introduction");
    Play(m_pTitle);
}

void CRBDirectionGui::StageState(int state)
{
    if (state == 3 || state == 4) {
        // The flag starts at 1 and is not set again, so one dialog object serves one battle. With
        // states 2, 3, 4 in turn, 3 hides the introduction and 4 already goes to EndMovie.
        if (m_bFirstStage) {
            m_pDirection->Show(false);
            m_bFirstStage = 0;
        } else {
            m_stScore.EndMovie();
        }
    } else if (state == 7) {
        m_stScore.EndMovie();
    }
}

void CRBDirectionGui::Play(gui::CFlash* movie)
{
    // The movie that played before is not hidden here, so it stays visible beside the new one
    // until StageState hides the dialog. The restart is needed because Stop halts a movie without
    // rewinding it.
    movie->Show(true);
    movie->RestartMovie();
    movie->PlayMovie(1);
}

std::size_t CRBDirectionGui::TeamSize(bool team1) const
{
    CQelRankBattle* rb = crbdirection_detail::RankBattle();
    if (!rb)
        return 0;
    // Comparing the two flags picks the side: asked for team 2 (false) while the avatar is in team
    // 2 (false), they match and its own team is counted.
    return (team1 == rb->IsMyTeamIsTeam1() ? rb->GetMyTeam() : rb->GetEnemyTeam()).size();
}

void CRBDirectionGui::OnTitleMovieEnd(gui::CComponent*)
{
    Play(m_pLirraTeam);
}

void CRBDirectionGui::OnLirraTeamMovieEnd(gui::CComponent*)
{
    // The first member's movie plays whatever the team size; counting begins in its end handler.
    Play(m_aLirraMember[0]);
}

void CRBDirectionGui::OnTavoTeamMovieEnd(gui::CComponent*)
{
    Play(m_aTavoMember[0]);
}

void CRBDirectionGui::OnLirraTeamMemberMovieEnd(gui::CComponent* component)
{
    for (std::size_t k = 0; k < kMembers; ++k) {
        if (m_aLirraMember[k] != component)
            continue;
        // With three members, index 0 sees 3 > 1 and plays 1, index 1 sees 3 > 2 and plays 2, and
        // index 2 fails 3 > 3 and hands over to the blue team. The second test stops a larger team
        // at the last movie.
        if (TeamSize(false) > k + 1 && k + 1 < kMembers)
            Play(m_aLirraMember[k + 1]);
        else
            Play(m_pTavoTeam);
        return;
    }
}

void CRBDirectionGui::OnTavoTeamMemberMovieEnd(gui::CComponent* component)
{
    for (std::size_t k = 0; k < kMembers; ++k) {
        if (m_aTavoMember[k] != component)
            continue;
        if (TeamSize(true) > k + 1 && k + 1 < kMembers) {
            Play(m_aTavoMember[k + 1]);
        } else {
            SDL_Log("VYR rank battle: face to face");
            // Last link of the chain: no slot is connected to the end of m_pVS, so nothing follows
            // until the battle state changes.
            Play(m_pVS);
        }
        return;
    }
}

void CRBDirectionGui::ReCalcPosition(int width, int height)
{
    for (const Placed& movie : AllMovies())
        movie.pFlash->SetPosition(crbdirection_detail::Scaled(movie.rtDesigned, width, height));
    m_stScore.ReCalcPosition(width, height);
    const CRectangle r = m_pRoot->GetPosition();
    // Only the size follows the screen; the root keeps its top left corner.
    m_pRoot->SetPosition(CRectangle(r.left, r.top, r.left + width, r.top + height));
}
