// The rank battle's direction: the full-screen introduction of a match (the
// title, the red team with one movie per member, the blue team likewise, then
// the versus movie), and between stages the stage score. The form is laid out
// for 1024 x 768 and scaled to the screen.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/pvp/direction/QVTDirectionPieces.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

#include <array>
#include <vector>

namespace gui {
class CComponent;
class CFlash;
} // namespace gui

class CRBDirectionGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kMembers = 5;

    explicit CRBDirectionGui(const char* name);
    ~CRBDirectionGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void ReCalcPosition(int width, int height);

    void OnTitleMovieEnd(gui::CComponent* component);
    void OnTavoTeamMovieEnd(gui::CComponent* component);
    void OnLirraTeamMovieEnd(gui::CComponent* component);
    void OnTavoTeamMemberMovieEnd(gui::CComponent* component);
    void OnLirraTeamMemberMovieEnd(gui::CComponent* component);

    gui::CComponent* GetDirection() const { return m_pDirection; }
    gui::CFlash* GetTitle() const { return m_pTitle; }
    gui::CFlash* GetVS() const { return m_pVS; }
    gui::CFlash* GetTavoMember(int i) const { return m_aTavoMember[static_cast<std::size_t>(i)]; }
    gui::CFlash* GetLirraMember(int i) const { return m_aLirraMember[static_cast<std::size_t>(i)]; }
    stSCOREINFO& GetScore() { return m_stScore; }

private:
    struct Placed {
        gui::CFlash* pFlash = nullptr;
        CRectangle rtDesigned;
    };
    void StartDirection();
    void StageState(int state);
    std::vector<Placed> AllMovies() const;
    void Play(gui::CFlash* movie);
    std::size_t TeamSize(bool team1) const;

    gui::CComponent* m_pDirection = nullptr;
    gui::CFlash* m_pTitle = nullptr;
    gui::CFlash* m_pTavoTeam = nullptr;
    gui::CFlash* m_pLirraTeam = nullptr;
    gui::CFlash* m_pVS = nullptr;
    std::array<gui::CFlash*, kMembers> m_aTavoMember{};
    std::array<gui::CFlash*, kMembers> m_aLirraMember{};
    CRectangle m_rtTitle, m_rtTavoTeam, m_rtLirraTeam, m_rtVS;
    std::array<CRectangle, kMembers> m_rtTavoMember{};
    std::array<CRectangle, kMembers> m_rtLirraMember{};
    stSCOREINFO m_stScore;
    int m_bFirstStage = 1;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
