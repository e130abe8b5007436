// A party or guild notice: one line across the lower middle of the screen,
// up with a sound, five seconds shown, two faded out.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CStaticBox;
}

class CGroupNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CGroupNotifyGui(const char* name);
    ~CGroupNotifyGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void Update_FadeIn();
    void Update_Idle();
    void Update_FadeOut();

    gui::CStaticBox* GetText() const { return m_pText; }
    bool IsRunning() const { return m_pCallUpdate != nullptr; }

private:
    using Phase = void (CGroupNotifyGui::*)();
    void Place(int iWidth, int iHeight);

    gui::CStaticBox* m_pText = nullptr;
    float m_fElapsed = 0.0f;
    Phase m_pCallUpdate = nullptr;
    bool m_bLinked = false;
};
