// What the two spectator panels of a one-against-one knock-out match share:
// a fighter's name, level, and life and energy gauges with their numbers,
// filled when a stage begins and kept up by the fighter's attribute updates.
// The blue panel sits at the top-right corner, the red one at the top-left.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CGaugeAnimation.h"
#include "core/RwsEventHandler.h"

#include <cstdint>
#include <string>

namespace gui {
class CProgressBar;
class CStaticBox;
} // namespace gui

struct stTTolvarMember;

class CQVTMatchIndiObGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    ~CQVTMatchIndiObGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool) { return 1; }

    void SetUserData();
    void UpdateUserData(unsigned int handle);

    bool IsUserDataSet() const { return m_bUserDataSet != 0; }
    gui::CStaticBox* GetNameBox() const { return m_pName; }
    gui::CStaticBox* GetLevelBox() const { return m_pLevel; }
    gui::CStaticBox* GetLpText() const { return m_pLPText; }
    gui::CStaticBox* GetEpText() const { return m_pEPText; }
    gui::CProgressBar* GetLpBar() const { return m_pLP; }
    gui::CProgressBar* GetEpBar() const { return m_pEP; }

protected:
    CQVTMatchIndiObGui(const char* name, bool blue);
    // The side's fighter: the first member of its team, or null.
    stTTolvarMember* GetSideUser();

private:
    std::string Assertion(const char* text) const;

    const bool m_bBlue;
    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CStaticBox* m_pLPText = nullptr;
    gui::CStaticBox* m_pEPText = nullptr;
    gui::CProgressBar* m_pLP = nullptr;
    gui::CProgressBar* m_pEP = nullptr;
    CGaugeAnimation m_LPAnimation;
    CGaugeAnimation m_EPAnimation;
    int m_bUserDataSet = 0;
    bool m_bLinked = false;
    bool m_bUpdating = false;
};
