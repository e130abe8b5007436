// The territory notice: the zone and sector the avatar enters, and the news
// that a boss monster has fallen.
#pragma once
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/VyrNoticeFade.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CMDStaticBox;
}

class CTerritoryNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CTerritoryNotifyGui(const char* name);
    ~CTerritoryNotifyGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void PositionAlign(int iWidth, int iHeight);

    void Update_None() {}
    void Update_FadeIn() { Advance(); }
    void Update_Show() { Advance(); }
    void Update_FadeOut() { Advance(); }

    gui::CMDStaticBox* GetText() const { return m_pText; }
    int GetState() const { return m_eState; }

private:
    void OnMapName(unsigned int textId);
    void OnServerState(unsigned int serial, unsigned char stateId);
    // Shows what the box now holds and starts the fade with its sound.
    void Start(const char* sound);
    void Advance();
    // Placed again as it is drawn: by then every text it keeps clear of has taken its place this frame.
    void OnPaint();

    gui::CMDStaticBox* m_pText = nullptr;
    float m_fElapsed = 0.0f;
    EVyrNoticeState m_eState = NOTICE_STATE_NONE;
    std::wstring m_wstrZone;
    std::wstring m_wstrSector;
    void (CTerritoryNotifyGui::*m_pfnUpdate)() = &CTerritoryNotifyGui::Update_None;
    bool m_bLinked = false;
    gui::CSlot m_slotPaint;
};
