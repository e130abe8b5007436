// The dojo information window's second page: the guild challenging the dojo
// in the dojo war, and the challenge button, whose box the message-box
// manager answers. The duel section's captions are shown; its values are
// never filled and its buttons do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/event/CDojoInfo_Base.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "gui/core/CSignal.h"

namespace gui {
class CButton;
class CStaticBox;
} // namespace gui

class CDojoInfo_Battle : public CDojoInfo_Base
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr unsigned int kScrambleCost = 1000000;

    struct sDUEL_DEFENCE_PLAYER {
        CSurfaceGui srfPicture;
        gui::CStaticBox* pName = nullptr;
        gui::CStaticBox* pLevel = nullptr;
        gui::CStaticBox* pRace = nullptr;
        gui::CButton* pButton = nullptr;
    };

    bool Create(CQelPLGui* parent) override;
    void Clear() override;
    void ActiveTab(bool show) override;
    void OnMove(int oldX, int oldY) override;
    void OnPaint() override;
    void SwitchDialog(bool open, unsigned int dojoIndex) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnClicked_AskDuelButton(gui::CComponent*);
    void OnClicked_AskScrambleButton(gui::CComponent*);

    std::uint32_t GetDojoIndex() const { return m_uiDojoIndex; }

private:
    void ShowAvatarGuild(bool fromScramble);

    gui::CButton* m_pAskDuelButton = nullptr;
    gui::CButton* m_pAskScrambleButton = nullptr;
    // The captions and value boxes the page shows and hides.
    std::vector<gui::CComponent*> m_vecComponents;
    gui::CStaticBox* m_pDuelOffenceGuildName = nullptr;
    gui::CStaticBox* m_pDuelOffenceGuildMaster = nullptr;
    gui::CStaticBox* m_pScrambleOffenceGuildName = nullptr;
    gui::CStaticBox* m_pScrambleOffenceGuildMaster = nullptr;
    std::array<sDUEL_DEFENCE_PLAYER, 5> m_aDefencePlayer;
    CWindowby3 m_srfDuelBackground;
    std::array<CSurfaceGui, 3> m_srfBar;
    std::uint32_t m_uiDojoIndex = kNone;
    std::vector<gui::CSlot> m_vecSlots;
};
