// The private-shop name plate: the shop's name on a three-part frame in the
// colours of a shop being set up or open, centred over the seller.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"
#include "gui/core/CSlot.h"

namespace gui {
class CPanel;
}

class CPrivateShopBalloonGui : public CBalloonGui
{
public:
    static constexpr float kRange = 30.0f;

    CPrivateShopBalloonGui(CQelSob* sob, const CPos& manager, int ready, const wchar_t* text);
    ~CPrivateShopBalloonGui() override;

    void SetMessage(const wchar_t* text, int ready) override;
    void Paint() override;
    const gui::CComponent* GetPainted() const override;

    gui::CPanel* GetPanel() const { return m_pPanel; }
    gui::CStaticBox* GetText() const { return m_pText; }

protected:
    void ApplyAlpha(unsigned char alpha) override;
    void Place(const CPos& at) override;

private:
    void SetContent(const wchar_t* text, int ready);
    void SetBackground(int ready);
    void OnMovePanel(int x, int y);
    void OnPaintPanel();

    CWindowby3 m_Frame;
    gui::CPanel* m_pPanel = nullptr;
    gui::CStaticBox* m_pText = nullptr;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotPaint;
};
