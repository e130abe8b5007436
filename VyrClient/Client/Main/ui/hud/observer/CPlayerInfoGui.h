// What the game master needs to know about one fighter of the running
// tournament match: name, level, race, class, record, guild and team. The
// observer bar makes one per fighter picked and ends it when its close
// button asks.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CPlayerInfoGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eRow : int { ROW_LEVEL, ROW_RACE, ROW_CLASS, ROW_RECORD, ROW_GUILD, ROW_TEAM, ROW_COUNT };
    static constexpr std::uint32_t kNoPlayer = 0xFFFFFFFF;

    explicit CPlayerInfoGui(const char* name);
    ~CPlayerInfoGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    bool SetPlayerSerial(unsigned int handle);
    void OnClicked_CloseButton(gui::CComponent*);

    unsigned int GetPlayerSerial() const { return m_uiHandle; }
    gui::CStaticBox* GetName() const { return m_pName; }
    gui::CStaticBox* GetLabel(eRow row) const { return m_apLabel[row]; }
    gui::CStaticBox* GetContent(eRow row) const { return m_apContent[row]; }

private:
    unsigned int m_uiHandle = kNoPlayer;
    gui::CButton* m_pExit = nullptr;
    gui::CSlot m_slotExit;
    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_apLabel[ROW_COUNT] = {};
    gui::CStaticBox* m_apContent[ROW_COUNT] = {};
    bool m_bLinked = false;
};
