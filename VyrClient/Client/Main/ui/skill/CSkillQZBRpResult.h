// The combo skill's RP ball result: the server's decision played as a movie in
// the middle of the screen, with both sides' ball counts, until it ends.
#pragma once

#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CComponent;
class CFlash;
} // namespace gui

class CSkillQZBRpResult : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CSkillQZBRpResult(const char* name);
    ~CSkillQZBRpResult() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void LoadFlash(const char* file);
    void OnMovieEnd(gui::CComponent*);

    gui::CFlash* GetMovie() const { return m_pResult; }
    bool IsRegistered() const { return m_bRegistered; }
    // The arguments the movie's show function was last called with.
    const std::string& GetShownArguments() const { return m_strShown; }

private:
    gui::CFlash* m_pResult = nullptr;
    bool m_bRegistered = false;
    bool m_bLinked = false;
    gui::CSlot m_slotMovieEnd;
    std::string m_strShown;
};
