// The tutorial's confirm picture (dialog 42): "\tutorial\Tu_OK.swf" centred
// on the screen at the skin's offset, faded in and out; a finished fade-out
// closes the dialog.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialFade.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV2d.h"

namespace gui {
class CFlash;
}

class CTutorialConfirmGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_TUTORIAL_CONFIRM;

    explicit CTutorialConfirmGui(const char* name);
    ~CTutorialConfirmGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    gui::CFlash* GetMovie() const { return m_pFlash; }

private:
    void LayOut();

    gui::CFlash* m_pFlash = nullptr;
    CTutorialFade m_Fade;
    RwV2d m_vOffset{0, 0};
    bool m_bLinked = false;
};
