// The flash notice (dialog 31): a short movie centred on the screen for a
// level up, a class change, a quest's end, a battle's start or round, or the
// server's numbered progress notices; a follow-up movie may come after it.
// A notice that ends by itself closes the dialog and says so.
#pragma once
#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CComponent;
class CFlash;
} // namespace gui

class CFlashNotifyGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CFlashNotifyGui(const char* name);
    ~CFlashNotifyGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    bool LoadFlash(const char* name, int frameCallback);
    void FinishFlash();
    void OnMovieEnd(gui::CComponent* pComponent);

    gui::CFlash* GetMovie() const { return m_pFlash; }
    const std::string& GetSecondFlash() const { return m_strSecondFlash; }
    // The movie loaded last, empty once stopped.
    const std::string& GetFlash() const { return m_strFlash; }

private:
    // Opens the dialog and plays the movie; `loadFirst` loads before opening.
    void Open(const char* name, bool loadFirst = false);
    void Centre();

    gui::CFlash* m_pFlash = nullptr;
    std::string m_strSecondFlash;
    std::string m_strFlash;
    int m_bFinishNotify = 1;
    gui::CSlot m_slotMovieEnd;
    bool m_bLinked = false;
};
