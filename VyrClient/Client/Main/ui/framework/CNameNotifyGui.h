// The banner that shows a chat line naming the player: fades in, stays five seconds, fades out in two.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CStaticBox;
}

class CNameNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CNameNotifyGui(const char* name);
    ~CNameNotifyGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsedSeconds) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Update_FadeIn();
    void Update_Idle();
    void Update_FadeOut();

    gui::CStaticBox* GetTextBox() const { return m_pText; }
    bool IsRunning() const { return m_pfnPhase != nullptr; }

private:
    void Place(int width, int height);

    gui::CStaticBox* m_pText = nullptr;
    float m_fElapsed = 0.0f;
    void (CNameNotifyGui::*m_pfnPhase)() = nullptr;
    bool m_bLinked = false;
};
