// The dojo information window's first page: the dojo's name, level, city,
// owning guild and its points, the town's peace, the tournament seed player
// and the dojo notice, filled from the NPC's reply and kept current by the
// dojo and guild notices.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/event/CDojoInfo_Base.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "gui/core/CSignal.h"

class CGuildNoticeGui;
struct sVYR_DOJO_NPC_INFO;
namespace gui {
class CButton;
class COutputBox;
class CStaticBox;
} // namespace gui

class CDojoInfo_Info : public CDojoInfo_Base
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    CDojoInfo_Info();
    ~CDojoInfo_Info() override;

    bool Create(CQelPLGui* parent) override;
    void Clear() override;
    void ActiveTab(bool show) override;
    void OnMove(int oldX, int oldY) override;
    void OnPaint() override;
    void SwitchDialog(bool open, unsigned int dojoIndex) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetDojoInfo(const sVYR_DOJO_NPC_INFO* info);
    void OnClicked_OskaruPlayerButton(gui::CComponent*);
    void OnClicked_NoticeButton(gui::CComponent*);

    std::uint32_t GetDojoIndex() const { return m_uiDojoIndex; }
    CGuildNoticeGui* GetNoticeGui() const { return m_pNoticeGui.get(); }

private:
    void CloseNoticeGui();
    void GuildRefresh();

    gui::CButton* m_pOskaruPlayerButton = nullptr;
    gui::CButton* m_pNoticeButton = nullptr;
    // The captions, the seven values, the notice's caption and heading, in the script's order.
    std::vector<gui::CComponent*> m_vecComponents;
    gui::CStaticBox* m_pDojoName = nullptr;
    gui::CStaticBox* m_pDojoLevel = nullptr;
    gui::CStaticBox* m_pDojoAreaName = nullptr;
    gui::CStaticBox* m_pGuildName = nullptr;
    gui::CStaticBox* m_pGuildPoint = nullptr;
    gui::CStaticBox* m_pPublicPeace = nullptr;
    gui::CStaticBox* m_pOskaruPlayer = nullptr;
    gui::CStaticBox* m_pNoticeDay = nullptr;
    gui::COutputBox* m_pNotice = nullptr;
    std::unique_ptr<CGuildNoticeGui> m_pNoticeGui;
    std::array<CSurfaceGui, 2> m_srfBar;
    CWindowby3 m_srfNoticeBackground;
    std::uint32_t m_uiDojoIndex = kNone;
    std::vector<gui::CSlot> m_vecSlots;
};
