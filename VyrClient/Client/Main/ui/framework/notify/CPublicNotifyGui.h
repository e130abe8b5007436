// The public notice: a one-line text over the scene, raised as a notice of
// type 1 by the alarms and the server's notices.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CStaticBox;
}

class CPublicNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CPublicNotifyGui(const char* name);
    ~CPublicNotifyGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void PublicUpdate_None() {}
    void PublicUpdate_FadeIn() { Advance(); }
    void PublicUpdate_Show() { Advance(); }
    void PublicUpdate_FadeOut() { Advance(); }

    gui::CStaticBox* GetText() const { return m_pText; }
    int GetState() const { return m_eState; }

private:
    void Advance();
    void Place(int width, int height);

    gui::CStaticBox* m_pText = nullptr;
    float m_fElapsed = 0.0f;
    int m_bActive = 0;
    EVyrNoticeState m_eState = NOTICE_STATE_NONE;
    void (CPublicNotifyGui::*m_pfnUpdate)() = &CPublicNotifyGui::PublicUpdate_None;
    bool m_bLinked = false;
};
