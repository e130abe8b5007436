// The time-machine quest's result screen: when the trigger system asks for
// the quest's reward window it closes every dialog, plays the result movies,
// shows the experience as a zooming number and a narration panel, and offers
// one confirm button that brings the dialogs back. It sends no answer. The
// server's reward notice with a time shows a countdown of its own.
#pragma once

#include <vector>

#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CCounterGui;
class CResultNarrationGui;
namespace gui {
class CButton;
class CComponent;
class CFlash;
} // namespace gui

class CTMQRewardGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CTMQRewardGui(const char* name);
    ~CTMQRewardGui() override;

    static void CreateInstance();
    static void DestroyInstance();
    static CTMQRewardGui* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnConfirmButton(gui::CComponent* component);
    void OnFrameCallback_Result(const char* command, const char* argument);
    void OnPaint();
    void OnMove(int x, int y);
    // Loads the movie stopped at its start and sized to its frame; a missing file is logged.
    void LoadFlash(const char* file, gui::CFlash* movie);

    gui::CButton* GetConfirm() const { return m_pConfirm; }
    CNumberGui& GetExpNumber() { return m_ExpNumber; }
    CSurfaceGui& GetExpLabel() { return m_surExpText; }
    CResultNarrationGui* GetNarration() const { return m_pNarration; }
    CCounterGui* GetCounter() const { return m_pCounter; }
    gui::CFlash* GetResultMovie() const { return m_pResult; }

private:
    void ShowResult(unsigned int experience);
    void StartCountdown(unsigned int milliseconds);
    void DestroyNarration();
    void DestroyCounter();

    static CTMQRewardGui* m_pInstance;

    gui::CButton* m_pConfirm = nullptr;
    gui::CFlash* m_pBackground = nullptr;
    gui::CFlash* m_pResult = nullptr;
    CSurfaceGui m_surExpText;
    CNumberGui m_ExpNumber;
    CNumberGui_ZoomHelper m_NumberZoom;
    CResultNarrationGui* m_pNarration = nullptr;
    CCounterGui* m_pCounter = nullptr;
    bool m_bLinked = false;
    bool m_bUpdating = false;
    std::vector<gui::CSlot> m_vecSlots;
};
