// The one icon in flight between slots: where it came from, drawn under the mouse,
// dropped on a right click, when its object goes away or the game server changes.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

// Declares one shared object that remembers where a picked-up icon came from. IconMovePickUp takes
// the source serial, place, slot, stack count, texture and extra values, and the getters hand the
// remembered source back to whoever handles the drop. The constructor and destructor are private,
// so its lifetime runs through CreateInstance and DeleteInstance.
class CKey;
namespace gui {
class CGUIManager;
class CTexture;
} // namespace gui

class CIconMoveManager : public RWS::CEventHandler
{
public:
    // All bits set. The source serial starts at this value, so a new manager names no source
    // object.
    static constexpr std::uint32_t INVALID_SERIAL = 0xFFFFFFFF;

    static void CreateInstance(gui::CGUIManager* pGuiManager);
    static void DeleteInstance();
    static CIconMoveManager* GetInstance() { return m_pInstance; }

    int IsEnable() const;
    int IsActiveKolda() const;
    // The five extra values default to zero, so a caller with nothing to add stops at the texture;
    // data2 is the only 64-bit one.
    int IconMovePickUp(std::uint32_t serial, std::uint32_t place, std::uint32_t slot, std::uint32_t stackCount,
                       gui::CTexture* texture, std::uint32_t data1 = 0, std::uint64_t data2 = 0,
                       std::uint32_t data3 = 0, std::uint32_t data4 = 0, std::uint32_t data5 = 0);
    int IconMovePutDown(std::uint32_t place, std::uint32_t parentSerial, std::uint32_t slot);
    void IconMoveEnd();
    void Render();
    void OnCaptureEndMouseDown(const CKey& key);
    void HandleEvents(RWS::CMsg& msg) override;

    int IsPickedUp() const { return m_bPickedUp; }
    std::uint32_t GetSrcSerial() const { return m_hSrcSerial; }
    std::uint32_t GetSrcPlace() const { return m_eSrcPlace; }
    std::uint32_t GetSrcSlotIdx() const { return m_uiSrcSlotIdx; }
    std::uint32_t GetSrcStackCount() const { return m_uiSrcStackCount; }
    std::uint32_t GetExData1() const { return m_uiExData1; }
    std::uint64_t GetExData2() const { return m_uiExData2; }
    // Hands out a reference into the manager, which must not be kept past DeleteInstance.
    const CSurfaceGui& GetIcon() const { return m_surIcon; }

private:
    CIconMoveManager();
    ~CIconMoveManager() override;
    void Drop();

    static CIconMoveManager* m_pInstance;
    gui::CSlot m_slotCaptureEndMouseDown;
    // An int used as a flag; IsPickedUp returns it as it stands.
    int m_bPickedUp = 0;
    std::uint32_t m_hSrcSerial = INVALID_SERIAL;
    std::uint32_t m_eSrcPlace = 0;
    std::uint32_t m_uiSrcSlotIdx = 0;
    std::uint32_t m_uiSrcStackCount = 0;
    CSurfaceGui m_surIcon;
    std::uint32_t m_uiExData1 = 0;
    std::uint64_t m_uiExData2 = 0;
    std::uint32_t m_uiExData3 = 0, m_uiExData4 = 0, m_uiExData5 = 0;
};
