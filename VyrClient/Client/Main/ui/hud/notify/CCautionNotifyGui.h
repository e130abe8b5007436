// The caution above the screen's centre: four seconds shown, two faded; a
// newer caution pushes the one on display into the caution side view.
#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CCautionNotifyContinuance.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CStaticBox;
}

class CCautionNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CCautionNotifyGui(const char* name);
    ~CCautionNotifyGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    // A non-zero bShow replaces whatever is on display; zero hides it, but only if the key
    // matches.
    void ShowCautionNotify(int bShow, const std::string& key, const wchar_t* pwcText);
    void SetCurrentCautionNotify(const std::string& key, const wchar_t* pwcText);
    void AddContinuance(const std::string& key, float fSeconds, float fInterval);
    void DeleteContinuance(const std::string& key);
    // Reached through m_mapHandler, so its signature must fit Handler.
    void FreePvpOutSideHandler(int bShow, std::string key);

    bool IsIdle() const { return m_bIdle; }
    const std::string& GetCurrentKey() const { return m_strKey; }
    size_t GetContinuanceCount() const { return m_listContinuance.size(); }

private:
    using Handler = void (CCautionNotifyGui::*)(int, std::string);
    void Place(int iWidth, int iHeight);

    // Found among the dialog's components, and set to null once Destroy has ended them.
    gui::CStaticBox* m_pOut = nullptr;
    std::map<std::string, Handler> m_mapHandler;
    // Held by pointer because each entry's timer callback keeps the entry's own address, which
    // must stay fixed.
    std::list<std::unique_ptr<CCautionNotifyContinuance>> m_listContinuance;
    // Still names the last caution after it has faded out, so read it together with m_bIdle.
    std::string m_strKey;
    float m_fDisplayTime = 0.0f;
    float m_fShown = 0.0f;
    bool m_bFading = false;
    // Seconds spent fading, counted apart from m_fShown, which goes on rising during the fade.
    float m_fFaded = 0.0f;
    // True while no caution is on display; Update then skips the display and fade clocks.
    bool m_bIdle = true;
    bool m_bLinked = false;
};
