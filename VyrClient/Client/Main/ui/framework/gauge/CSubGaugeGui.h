// The small gauges drawn in the 3-D view: the RP charge under the avatar, a
// casting gauge under every character that casts, and the guard gauge beside
// the avatar while it guards and recovers.
#pragma once
#include <cstdint>
#include <map>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CComponent;
class CPanel;
class CProgressBar;
} // namespace gui
class CCastGauge;

class CSubGaugeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eGUARDSTATE : int { GUARD_NONE = 0, GUARD_GUARDING = 1, GUARD_RECOVERING = 2 };
    static constexpr int kGuardFull = 300;

    explicit CSubGaugeGui(const char* name);
    ~CSubGaugeGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void CheckRPGaugeState(int stock);
    void PositionUpdate();
    void GuardGaugeUpdate(float fElapsed);
    void GuardPositionUpdate();
    void SetGuardMark(const char* surface);
    void OnMoveGaurd(int, int);
    void OnPaintGuard();

    static int GetGuardGaugeState() { return m_eGuardGaugeState; }
    // The guard value last drawn, 0 to 300.
    int GetGuardValue() const { return m_iGuardValue; }
    const CSurfaceGui& GetGuardGauge() const { return m_surGuardGauge; }
    const std::map<std::uint32_t, CCastGauge*>& GetCastGauges() const { return m_mapCastGauge; }
    unsigned int GetGuardSound() const { return m_hGuardSound; }
    gui::CPanel* GetGuardMark() const { return m_pGuardMark; }

private:
    void DrawGuard(int value);
    void DeleteCastGauge(std::uint32_t serial);
    void StopGuardSound();

    gui::CComponent* m_pStatus = nullptr;
    gui::CProgressBar* m_pRPBar = nullptr;
    gui::CPanel* m_pRPBack = nullptr;
    gui::CPanel* m_pGuardMark = nullptr;
    CSurfaceGui m_surGuardGauge;
    int m_bCharging = 0;
    int m_bRPFull = 0;
    int m_bGuardActive = 0;
    float m_fGuardElapsed = 0.0f;
    float m_fGuardCoolTime = 0.0f;
    unsigned int m_hGuardSound = 0xFFFFFFFF;
    int m_iGuardValue = 0;
    std::map<std::uint32_t, CCastGauge*> m_mapCastGauge;
    static int m_eGuardGaugeState;
    gui::CSlot m_slotMoveGuard;
    gui::CSlot m_slotPaintGuard;
    bool m_bLinked = false;
};
