// The tutorial's example picture (dialog 40): a movie of "\tutorial\" the
// timeline names, centred in the lowest 768 pixels of the screen at its
// scale, faded in and out; a finished fade-out closes the dialog.
#pragma once

#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialFade.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV2d.h"
#include "gui/core/CSlot.h"

namespace gui {
class CFlash;
}

class CTutorialExampleGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_TUTORIAL_EXAMPLE;

    explicit CTutorialExampleGui(const char* name);
    ~CTutorialExampleGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void OnMove(int x, int y);

    gui::CFlash* GetMovie() const { return m_pFlash; }
    const CTutorialFade& GetFade() const { return m_Fade; }

private:
    void LayOut();

    gui::CFlash* m_pFlash = nullptr;
    CTutorialFade m_Fade;
    float m_fScale = 1.0f;
    RwV2d m_vOffset{0, 0};
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
