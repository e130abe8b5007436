// A flat semi-transparent colour over the whole screen, behind the entire-focus dialogs.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

// The root component gives the paint signal and the place in the draw order, while the colour
// itself is a surface drawn in OnPaint. Both must be given the same rectangle.
class CBackboardGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CBackboardGui(const char* name);
    ~CBackboardGui() override;

    int Create();
    void Destroy() override;
    void SetAlpha(unsigned char alpha) override;
    void HandleEvents(RWS::CMsg& msg) override;

    int SwitchDialog(bool open);
    void SetColor(unsigned char r, unsigned char g, unsigned char b);
    void OnPaint();
    const CSurfaceGui& GetBoard() const { return m_surBoard; }

private:
    gui::CSlot m_slotPaint;
    CSurfaceGui m_surBoard;
    // True only between a completed Create and Destroy.
    bool m_bLinked = false;
};
