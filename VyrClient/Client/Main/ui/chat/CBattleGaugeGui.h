// A name and life gauge plate over an object in a battle.
#pragma once
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"

namespace gui {
class CPanel;
class CProgressBar;
} // namespace gui

class CBattleGaugeGui : public CBalloonGui
{
public:
    static constexpr float kRange = 60.0f;

    CBattleGaugeGui(CQelSob* sob, const CPos& manager, const wchar_t* name, unsigned int maxValue, unsigned int value,
                    int ownTeam);
    ~CBattleGaugeGui() override;

    void Paint() override;
    const gui::CComponent* GetPainted() const override;

    gui::CProgressBar* GetProgressBar() const { return m_pBar; }
    gui::CStaticBox* GetName() const { return m_pName; }
    // The name's colour for the object the gauge is over.
    static unsigned int NameColor(CQelSob* sob);

protected:
    void ApplyAlpha(unsigned char alpha) override;
    void Place(const CPos& at) override;

private:
    gui::CPanel* m_pPanel = nullptr;
    gui::CProgressBar* m_pBar = nullptr;
    gui::CStaticBox* m_pName = nullptr;
};
