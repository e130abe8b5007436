// The power-reading display (dialog 17): while the device measures the
// target, a scan over it, then the measured power in digits coloured by how
// the target compares with the avatar, the distance, and for devices with
// the detail effect the offence and defence splits and the two rates. It
// closes itself after 15 seconds or when the reading becomes void.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CQelSob;
namespace gui {
class CComponent;
class CFlash;
class CProgressBar;
class CStaticBox;
} // namespace gui

class CGaugelMeasureDlgGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_GAUGEL_MEASURE;
    static constexpr std::uint32_t INVALID_SERIAL = 0xFFFFFFFF;
    static constexpr float kShownSeconds = 15.0f;
    enum EPowerColour { POWER_WHITE, POWER_YELLOW, POWER_RED };

    explicit CGaugelMeasureDlgGui(const char* name);
    ~CGaugelMeasureDlgGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void UpdateBeforeCamera(float) override {}
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void StartMeasure();
    bool MeasurePower_Init();
    void MeasurePower_Display(std::uint32_t power, int physicalOffence, int physicalDefence, int energyOffence,
                              int energyDefence, int attackRate, int dodgeRate);
    void TargetEdgeEffect(bool on);

    // The digits' colour for a power against the avatar's own.
    static EPowerColour PowerColour(std::uint32_t power, std::uint32_t avatarPower);
    std::uint32_t GetTarget() const { return m_hTarget; }
    std::uint32_t GetPower() const { return m_uiPower; }
    int GetResultCount() const { return m_iResults; }
    bool IsDetailed() const { return m_bDetail; }
    float GetElapsed() const { return m_fElapsed; }

private:
    void KeepMonsterReading(std::uint32_t power);
    void Close();
    void ResetMeasure();
    void OnPaint();

    gui::CFlash* m_pScanBack = nullptr;
    gui::CFlash* m_pScanDirect = nullptr;
    gui::CComponent* m_pAttackRateLabel = nullptr;
    gui::CComponent* m_pDodgeRateLabel = nullptr;
    gui::CComponent* m_pDetailBox = nullptr;
    gui::CProgressBar* m_pOffenceSplit = nullptr;
    gui::CProgressBar* m_pDefenceSplit = nullptr;
    gui::CStaticBox* m_pPhysicalOffence = nullptr;
    gui::CStaticBox* m_pEnergyOffence = nullptr;
    gui::CStaticBox* m_pPhysicalDefence = nullptr;
    gui::CStaticBox* m_pEnergyDefence = nullptr;
    CNumberGui m_numPower[3];
    CNumberGui m_numDistance;
    CNumberGui m_numAttackRate;
    CNumberGui m_numDodgeRate;
    CSurfaceGui m_surDistanceMark;
    CSurfaceGui m_surDistanceUnit;

    std::uint32_t m_hTarget = INVALID_SERIAL;
    CQelSob* m_pTarget = nullptr;
    float m_fElapsed = 0.0f;
    std::uint32_t m_uiPower = 0;
    int m_iResults = 0;
    bool m_bDetail = false;
    bool m_bPagesMade = false;
    bool m_bLinked = false;
    gui::CSlot m_slotPaint;
};
