// The tutorial's highlight over one of the game's dialogs (dialog 39): a
// movie of "\tutorial\" laid over the dialog its kind names, at its offset.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV2d.h"
#include "gui/core/CSlot.h"

namespace gui {
class CFlash;
}

class CTutorialDialogFocus : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_TUTORIAL_FOCUS;

    explicit CTutorialDialogFocus(const char* name);
    ~CTutorialDialogFocus() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void OnResize(int width, int height);

    gui::CFlash* GetMovie() const { return m_pFlash; }
    // The dialog a kind highlights, -1 for none, and whether the quick slots' row offset is added.
    static int TargetDialog(std::uint32_t kind, bool& quickSlotRow);
    // The offset from the quick slot bar's first row to the row showing bar 0; the game's GUI group links
    // the bar's own answer (the bar lives in a library above this one).
    using RowOffsetFn = RwV2d (*)();
    static void LinkQuickSlotRowOffset(RowOffsetFn offset) { s_pfnRowOffset = offset; }

private:
    void Place();

    static inline RowOffsetFn s_pfnRowOffset = nullptr;
    gui::CFlash* m_pFlash = nullptr;
    std::uint8_t m_byKind = 0xFF;
    RwV2d m_vOffset{0, 0};
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
