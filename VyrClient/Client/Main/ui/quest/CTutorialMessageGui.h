// The tutorial's guide text (dialog 41): a quest text over the background
// movie "\tutorial\Tu_bg.swf", faded in and out; a tap anywhere on it asks
// the tutorial for its next step. A faded-out text leaves the dialog open and
// empty; a hide while the tutorial skips closes it.
#pragma once

#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialFade.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CFlash;
class CHtmlBox;
} // namespace gui

class CTutorialMessageGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_TUTORIAL_MESSAGE;

    explicit CTutorialMessageGui(const char* name);
    ~CTutorialMessageGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void OnMove(int x, int y);
    void OnClicked_Skip(gui::CComponent* component);

    gui::CHtmlBox* GetMessage() const { return m_pMessage; }
    gui::CFlash* GetBackground() const { return m_pFlash; }
    const CTutorialFade& GetFade() const { return m_Fade; }

private:
    void ShowMessage(unsigned int text, float fadeTime, bool show);
    void LayOut();

    gui::CFlash* m_pFlash = nullptr;
    gui::CHtmlBox* m_pMessage = nullptr;
    gui::CButton* m_pSkip = nullptr;
    CTutorialFade m_Fade;
    RwV2d m_vTextOffset{0, 0};
    RwV2d m_vFrameOffset{0, 0};
    // The colour change is timed and kept; nothing draws with it.
    RwRGBA m_rgbFrom{255, 255, 255, 255};
    RwRGBA m_rgbTo{255, 255, 255, 255};
    float m_fColorTime = 0.0f;
    float m_fColorElapsed = 0.0f;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
