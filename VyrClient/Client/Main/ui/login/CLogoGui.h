// The logo dialog: plays the logo movie when the login stage enters its logo
// state and tells the stage when the movie is over.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

class CLogoGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CLogoGui(const char* name);
    ~CLogoGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int CallBackMoviePlayStop();

private:
    bool m_bLinked = false;
};
