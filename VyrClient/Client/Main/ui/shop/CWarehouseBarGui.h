// The warehouse bar (dialog 103) owns a warehouse visit: it asks the server
// to start the warehouse when the NPC talk opens it, keeps the NPC for every
// later request, opens the warehouse when the server agrees and ends the
// visit. On this platform the touch warehouse stands in for its buttons and
// pages, which it opens through the dialog manager's touch switch.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"

#include <cstdint>

class CWarehouseBarGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = 103;
    static constexpr int kFirstPage = 22, kPages = 4;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit CWarehouseBarGui(const char* name = "WarehouseBarGui");
    ~CWarehouseBarGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    // The warehouse's opening at an NPC names it.
    void SetNPCSerial(std::uint32_t serial) { m_hNPCSerial = serial; }
    std::uint32_t GetNPCSerial() const { return m_hNPCSerial; }
    // The bags away and the NPC forgotten: the visit is over.
    void CloseWarehouse();

private:
    void Opened(std::uint32_t npc);
    void Ended();

    std::uint32_t m_hNPCSerial = kNone;
    bool m_bLinked = false;
};
