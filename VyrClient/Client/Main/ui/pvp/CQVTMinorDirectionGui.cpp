/*
 * Plays the movies of a preliminary match and times its dice, driven by the four messages in
 * kMessages. HandleEvents hands each payload to MatchState, MatchFinish, Selection or
 * ReCalcPosition. Selection copies the dice entries into m_aEntries and starts two timers, whose
 * callbacks OnStartDice and OnShowDiceResult read that copy seconds later. The winner movie's end
 * has two listeners: stWINNERINFO hides the movie, and the dialog hides itself and reports on.
 * Destroy lets go of slots, pointers and timers before the components they refer to.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorDirectionGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <string_view>

namespace qvtminor_detail {
constexpr const char* kNoConcept = "CQVTMinorDirectionGui::HandleEvents : must World concept is valid";

RWS::CEventId* const kMessages[] = {&g_EventMinorMatchMatchFinish, &g_EventMinorMatchStateUpdate,
                                    &g_EventMinorMatchSelection, &g_EventResize};

CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// A call with the key alone goes to the plain overload above: an empty pack would match equally
// well, and C++ then prefers the function that is not a template.
template <class... A>
void Alarm(const char* key, const A&... args)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage(key, 0, nullptr, args...);
}
} // namespace qvtminor_detail

namespace qminor = qvtminor_detail;

// stWINNERINFO

void stWINNERINFO::Create(gui::CFlash* movie, gui::CStaticBox* text)
{
    // With either piece missing, enabled stays 0. The other users of pFlash and pText test enabled
    // first, which is why they have no null checks of their own.
    if (!movie || !text)
        return;
    enabled = 1;
    pFlash = movie;
    pText = text;
    rtLayout = movie->GetPosition();
    slotMovieEnd = movie->SigMovieEnd().Connect(this, &stWINNERINFO::OnWinnerMovieEnd);
    slotFSCallBack = movie->SigFSCallBack().Connect(this, &stWINNERINFO::OnWinnerFSCallBack);
    // A page's movie starts as it loads: held until a match finishes, or its end would hand over at once.
    movie->PlayMovie(0);
    movie->Show(false);
    text->Show(false);
}

void stWINNERINFO::OnWinnerMovieEnd(gui::CComponent*)
{
    if (!enabled)
        return;
    // The dialog's Update keeps ticking this movie whether it is visible or not, so hiding alone
    // would leave it running.
    pFlash->PlayMovie(0);
    pFlash->Show(false);
}

void stWINNERINFO::OnWinnerFSCallBack(const char* command, const char*)
{
    if (!enabled || !command)
        return;
    // The movie itself times the team name through these two commands; others are ignored. The
    // string_view makes == compare the characters and not the pointers.
    const std::string_view cmd(command);
    if (cmd == "TextStart")
        pText->Show(true);
    else if (cmd == "TextEnd")
        pText->Show(false);
}

void stWINNERINFO::Destroy()
{
    slotMovieEnd = gui::CSlot();
    slotFSCallBack = gui::CSlot();
    // From here on both callbacks return at once, and the dialog's Update and ReCalcPosition pass
    // over the movie, so the null pointers below are not reached.
    enabled = 0;
    pFlash = nullptr;
    pText = nullptr;
}

// CQVTMinorDirectionGui

CQVTMinorDirectionGui::CQVTMinorDirectionGui(const char* name) : CQVTCommonDirectionGui(name) {}

CQVTMinorDirectionGui::~CQVTMinorDirectionGui()
{
    // Both timers call back into this object, so they must be gone before it is, even when Destroy
    // was not called.
    StopTimer(m_hStartDice);
    StopTimer(m_hShowResult);
}

int CQVTMinorDirectionGui::Create()
{
    if (!CreateForm("gui\\TolvarMinorDirection.frm"))
        return 0;
    m_pEnd = dynamic_cast<gui::CFlash*>(GetComponent("flaEnd"));
    if (m_pEnd) {
        m_rtEnd = m_pEnd->GetPosition();
        m_pEnd->PlayMovie(0);
        m_pEnd->Show(false);
    }
    auto* winner = dynamic_cast<gui::CFlash*>(GetComponent("flaWinner"));
    m_stWinner.Create(winner, dynamic_cast<gui::CStaticBox*>(GetComponent("stbWinner")));
    // enabled is set just when both pieces were found, so winner cannot be null here.
    if (m_stWinner.enabled)
        m_slotWinnerEnd = winner->SigMovieEnd().Connect(this, &CQVTMinorDirectionGui::OnWinnerMovieEnd);
    // The messages come last, when the pieces their handlers use are in place.
    Start(qminor::kMessages);
    return 1;
}

void CQVTMinorDirectionGui::Destroy()
{
    m_stOneLine.Destroy();
    m_stTwoLine.Destroy();
    m_pEnd = nullptr;
    m_slotWinnerEnd = gui::CSlot();
    m_stWinner.Destroy();
    StopTimer(m_hStartDice);
    StopTimer(m_hShowResult);
    Stop();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQVTMinorDirectionGui::StopTimer(CTimerHandle& handle)
{
    // The handle is taken by reference and reset after removal, so a repeated call does nothing
    // and the IsRunning getters turn false.
    if (!handle.m_bValid)
        return;
    CEventTimer::RemoveTimer(handle);
    handle = CTimerHandle();
}

void CQVTMinorDirectionGui::Update(float elapsed)
{
    CQVTCommonDirectionGui::Update(elapsed);
    if (m_pEnd)
        m_pEnd->Update(elapsed);
    if (m_stWinner.enabled)
        m_stWinner.pFlash->Update(elapsed);
}

void CQVTMinorDirectionGui::ReCalcPosition(int width, int height)
{
    CQVTCommonDirectionGui::ReCalcPosition(width, height);
    // Sizes are worked out from the layout saved in Create, not from the movie's present position,
    // so one resize does not build on the one before.
    if (m_pEnd)
        stCOMMONINFO::SizePosCalculation(m_pEnd, m_rtEnd, width, height, 0);
    if (m_stWinner.enabled)
        stCOMMONINFO::SizePosCalculation(m_stWinner.pFlash, m_stWinner.rtLayout, width, height, 0);
}

void CQVTMinorDirectionGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventMinorMatchStateUpdate) {
        const auto& update = *static_cast<const SQelMinorMatchStateUpdate*>(msg.pData);
        MatchState(update.byMatchState, update.bFlag != 0);
    } else if (msg.Id == g_EventMinorMatchMatchFinish) {
        MatchFinish(static_cast<const SQelMinorMatchMatchFinish*>(msg.pData)->wTeam);
    } else if (msg.Id == g_EventMinorMatchSelection) {
        Selection(msg.pData);
    } else if (msg.Id == g_EventResize) {
        const auto& size = *static_cast<const SQelPLEventResize*>(msg.pData);
        ReCalcPosition(size.iWidth, size.iHeight);
    }
}

// With enter false the state is being left. States 2 and 4 use both edges, to start and to end
// their movie; 5 and 6 share one piece, loaded and begun in 5 and carried on with its second movie
// in 6; 7 acts on leaving and 8 on entering.
void CQVTMinorDirectionGui::MatchState(std::uint8_t state, bool enter)
{
    switch (state) {
    case 2:
    case 4:
        if (enter) {
            m_stOneLine.LoadFlash(state == 2 ? "QVT_Pleasewait.swf" : "QVT_Preliminary.swf", state == 2 ? 0 : 1);
            m_stOneLine.StartMovie();
        } else {
            m_stOneLine.EndMovie();
        }
        break;
    case 5:
        if (enter) {
            m_stTwoLine.LoadFlash("QVT_Ready.swf", "QVT_Start.swf", 2, 0);
            m_stTwoLine.StartFirstMovie();
        }
        break;
    case 6:
        if (enter)
            m_stTwoLine.StartSecondMovie();
        break;
    case 7:
        if (!enter) {
            // The dice and the count belong to state 7, so whichever is still up goes when the
            // state ends.
            if (CDiceManager* dice = CDiceManager::GetInstance())
                dice->Close(kSelectWinnerDice);
            if (CQVTGui* hub = CQVTGui::GetInstance())
                hub->HideCounterTime();
        }
        break;
    case 8:
        if (enter && m_pEnd) {
            m_pEnd->Show(true);
            m_pEnd->RestartMovie();
        }
        break;
    default: break;
    }
}

void CQVTMinorDirectionGui::MatchFinish(std::uint16_t teamKey)
{
    CQelWorldConceptQVT* match = qminor::Match();
    if (!match) {
        RWS_ASSERT(false, qminor::kNoConcept);
        return;
    }
    const stTTolvarTeam* team = match->FindTeam(teamKey);
    if (!m_stWinner.enabled)
        return;
    // An unknown team key gives an empty name, but the movie still plays, because its end is what
    // triggers the hand-over in OnWinnerMovieEnd.
    m_stWinner.pText->SetText(team ? team->wstrTeamName.c_str() : L"");
    m_stWinner.pFlash->Show(true);
    m_stWinner.pFlash->RestartMovie();
}

void CQVTMinorDirectionGui::OnWinnerMovieEnd(gui::CComponent*)
{
    Show(false);
    SDL_Log("VYR tournament: winner shown");
    CVyrEventGenerator::FlashFinishNotify(0, 0, 0, "MinorMatchResult", nullptr);
}

void CQVTMinorDirectionGui::Selection(const void* payload)
{
    const auto& selection = *static_cast<const SQelEventMinorMatchSelection*>(payload);
    m_wWinnerTeam = selection.wTeam;
    // m_aEntries holds kMaxEntries, so a count of 20 is cut to 15 and the loops over m_byCount
    // stay inside the array.
    m_byCount = static_cast<std::uint8_t>(std::min<int>(selection.byCount, kMaxEntries));
    for (int i = 0; i < m_byCount; ++i) {
        const std::uint8_t* data = selection.aSelection[i].abyData;
        // An entry is the team key, low byte first, and then the number: bytes 2, 1, 5 give team 2
        // + 256 = 258 with number 5.
        m_aEntries[static_cast<std::size_t>(i)] = {static_cast<std::uint16_t>(data[0] | (data[1] << 8)), data[2]};
    }
    CQelWorldConceptQVT* match = qminor::Match();
    if (!match) {
        RWS_ASSERT(false, qminor::kNoConcept);
        return;
    }
    // Departure [minor-dice-selection-restarts]: a selection that comes again restarts both
    // counts from it; the earlier timers would otherwise lose their handles and repeat.
    StopTimer(m_hStartDice);
    StopTimer(m_hShowResult);
    if (match->FindMember(Logic_GetAvatarHandle())) {
        qminor::Alarm("DST_TOLVAR_MINOR_DICE_READY_NOTIFY", 3);
        // The delay, the 3 in the alarm text and the hub's 3.0 second counter describe the same
        // wait, so they have to change together.
        m_hStartDice = CEventTimer::AddTimer(kStartDiceMs, this, &CQVTMinorDirectionGui::OnStartDice);
        if (CQVTGui* hub = CQVTGui::GetInstance())
            hub->SetCounterTime(3.0f);
        CVyrEventGenerator::DiceStart(kSelectWinnerDice, nullptr);
    } else {
        qminor::Alarm("DST_TOLVAR_MINOR_WAIT_FOR_DICE_NOTIFY");
    }
    // Fighters and watchers both get this timer. It runs from the selection and not from the roll,
    // so a fighter sees the scores 5000 - 3000 = 2000 ms after the own dice stop counting down.
    m_hShowResult = CEventTimer::AddTimer(kShowResultMs, this, &CQVTMinorDirectionGui::OnShowDiceResult);
}

void CQVTMinorDirectionGui::OnStartDice()
{
    // The timer repeats until it is removed, so it is stopped before any of the early returns
    // below.
    StopTimer(m_hStartDice);
    if (CQVTGui* hub = CQVTGui::GetInstance())
        hub->HideCounterTime();
    CQelWorldConceptQVT* match = qminor::Match();
    if (!match) {
        RWS_ASSERT(false, qminor::kNoConcept);
        return;
    }
    const unsigned int avatar = Logic_GetAvatarHandle();
    const stTTolvarMember* me = match->FindMember(avatar);
    // Membership is looked up again, since the avatar may have left the match during the count.
    if (!me)
        return;
    const std::uint16_t myTeam = me->pTeam ? me->pTeam->wTeamIndex : CQelWorldConceptQVT::kNoTeam;
    // A fighter without a team, or whose team has no entry, still gets a result, with the number
    // 0. If a team is listed twice, the first entry counts.
    std::uint8_t number = 0;
    for (int i = 0; i < m_byCount; ++i)
        if (m_aEntries[static_cast<std::size_t>(i)].wTeam == myTeam) {
            number = m_aEntries[static_cast<std::size_t>(i)].byNumber;
            break;
        }
    CVyrEventGenerator::DiceResult(avatar, kSelectWinnerDice, number);
}

void CQVTMinorDirectionGui::OnShowDiceResult()
{
    // Stopped first for the same reason as in OnStartDice: one showing per selection.
    StopTimer(m_hShowResult);
    CQelWorldConceptQVT* match = qminor::Match();
    if (!match) {
        RWS_ASSERT(false, qminor::kNoConcept);
        return;
    }
    const unsigned int avatar = Logic_GetAvatarHandle();
    const stTTolvarTeam* winner = nullptr;
    std::uint8_t winnerNumber = 0;
    for (int i = 0; i < m_byCount; ++i) {
        const SEntry& entry = m_aEntries[static_cast<std::size_t>(i)];
        const stTTolvarTeam* team = match->FindTeam(entry.wTeam);
        // An entry whose team is no longer known is passed over whole: no numbers, no score line,
        // and it cannot be announced as winner.
        if (!team)
            continue;
        // The winner is the team named in the selection and is not worked out from the numbers: if
        // wTeam is 2, team 2 wins even where team 1 has the higher number.
        if (entry.wTeam == m_wWinnerTeam) {
            winner = team;
            winnerNumber = entry.byNumber;
        }
        for (const stTTolvarMember* member : team->vecMember)
            if (member && member->hSerial != avatar)
                CVyrEventGenerator::DiceResultShow(member->hSerial, kSelectWinnerDice, entry.byNumber);
        qminor::Alarm("DST_TOLVAR_MINOR_DICE_SCORE_NOTIFY", team->wstrTeamName.c_str(),
                      static_cast<int>(entry.byNumber));
    }
    // Announced after the loop so that the win line follows the scores of all the teams.
    if (winner)
        qminor::Alarm("DST_TOLVAR_MINOR_DICE_WIN_NOTIFY", winner->wstrTeamName.c_str(), static_cast<int>(winnerNumber));
    SDL_Log("VYR tournament: dice shown");
}
