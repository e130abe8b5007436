// The action notices: up to three lines in the upper middle, each fading in,
// shown and fading out; the lines below a vanished one slide up.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyItem.h"
#include "core/RwsEventHandler.h"

class CActionNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kLines = 3;

    explicit CActionNotifyGui(const char* name);
    ~CActionNotifyGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    // The screen y just below the lowest line in use; -1 when none is.
    static int MovilBordeInferior();
    const CActionNotifyItem& GetItem(int i) const { return m_aItem[i]; }

private:
    void Place(int iWidth, int iHeight);
    void Notify(const wchar_t* pwcText);

    CActionNotifyItem m_aItem[kLines];
    bool m_bLinked = false;
};
