// One fighter's row of a party match's spectator column: class icon, name,
// level, and life and energy gauges, kept up by the fighter's own attribute
// updates. The blue rows stand at the right edge, the red ones at the left.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CGaugeAnimation.h"
#include "core/RwsEventHandler.h"

#include <string>

namespace gui {
class CComponent;
class CPanel;
class CProgressBar;
class CStaticBox;
} // namespace gui

class CQVTMatchTeamMemberGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr unsigned int kNoMember = 0xFFFFFFFF;

    ~CQVTMatchTeamMemberGui() override;

    // False when the fighter's object is not here: the row then stays hidden and deaf.
    bool Create(const wchar_t* name, unsigned int handle);
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void UpdateMemberData(unsigned int handle);

    unsigned int GetMember() const { return m_hMember; }
    bool IsUpdateRegistered() const { return m_bUpdateRegistered != 0; }
    gui::CPanel* GetClassPanel() const { return m_pClass; }
    // As the row's script draws it.
    gui::CComponent* GetLeaderPanel() const { return m_pLeader; }
    gui::CStaticBox* GetNameBox() const { return m_pName; }
    gui::CStaticBox* GetLevelBox() const { return m_pLevel; }
    gui::CProgressBar* GetLpBar() const { return m_pLP; }
    gui::CProgressBar* GetEpBar() const { return m_pEP; }

protected:
    CQVTMatchTeamMemberGui(const char* name, bool blue);

private:
    const bool m_bBlue;
    gui::CPanel* m_pClass = nullptr;
    gui::CComponent* m_pLeader = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    gui::CProgressBar* m_pLP = nullptr;
    gui::CProgressBar* m_pEP = nullptr;
    CGaugeAnimation m_LPAnimation;
    CGaugeAnimation m_EPAnimation;
    unsigned int m_hMember = kNoMember;
    int m_bUpdateRegistered = 0;
    bool m_bLinked = false;
    bool m_bCreated = false;
};
