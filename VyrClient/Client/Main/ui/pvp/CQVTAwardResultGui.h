// The tournament final's award ceremony: the award movie with four prize
// rows (winner, runner-up and both semifinalists), each the prize winner's
// name, the prize amount and the reward item with its information window
// under the pointer. The server's award notice fills the rows, the awarding
// script shows the screen, the movie reveals the rows one after another, and
// the table's awarding time closes it with the counter for its last seconds.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gui {
class CComponent;
class CFlash;
class CStaticBox;
class CTexture;
} // namespace gui

struct sITEM_TBLDAT;
struct sVARIABLE_DATA;

class CQVTAwardResultGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kRows = 4;
    static constexpr float kCounterFrom = 10.99f;
    static constexpr std::size_t kNameCharacters = 20;

    explicit CQVTAwardResultGui(const char* name);
    ~CQVTAwardResultGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void Show(bool show) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool) { return 1; }

    void SetResultData(const unsigned short* nameOffsets, const void* variableData);
    void DeleteAllRewardItem();
    bool CreateStackNumber(unsigned char row, unsigned char count);
    void SetMouseOnIndex(int row);

    void OnPaint();
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnFSCallBack(const char* command, const char* argument);

    // A name entry of a variable block: at most 20 characters, empty when the entry is not whole.
    static std::wstring ReadName(const sVARIABLE_DATA* data, std::uint16_t offset);

    gui::CStaticBox* GetName(int row) const { return m_aRows[static_cast<std::size_t>(row)].pName; }
    long long GetAmountValue(int row) const { return m_aRows[static_cast<std::size_t>(row)].llAmount; }
    CNumberGui& GetAmount(int row) { return *m_aRows[static_cast<std::size_t>(row)].pAmount; }
    const sITEM_TBLDAT* GetItem(int row) const { return m_aRows[static_cast<std::size_t>(row)].pItem; }
    CSurfaceGui& GetIcon(int row) { return *m_aRows[static_cast<std::size_t>(row)].pIcon; }
    gui::CStaticBox* GetCount(int row) const { return m_aRows[static_cast<std::size_t>(row)].pCount; }
    const CRectangle& GetSlot(int row) const { return m_aRows[static_cast<std::size_t>(row)].rtSlot; }
    CSurfaceGui& GetFocus() { return m_surFocus; }
    int GetMouseOnIndex() const { return m_nMouseOnIndex; }
    float GetDisplayTime() const { return m_fDisplayTime; }
    gui::CFlash* GetAwardMovie() const { return m_pflaAward; }

private:
    struct Row {
        gui::CStaticBox* pName = nullptr;
        std::unique_ptr<CNumberGui> pAmount = std::make_unique<CNumberGui>();
        long long llAmount = 0;
        const sITEM_TBLDAT* pItem = nullptr;
        CRectangle rtSlot;
        std::unique_ptr<CSurfaceGui> pIcon = std::make_unique<CSurfaceGui>();
        gui::CTexture* pTexture = nullptr;
        gui::CStaticBox* pCount = nullptr;
    };
    void Reveal(int row);
    void CloseInfo();
    // Where a row's slot stands on the screen.
    CRectangle SlotOnScreen(int row) const;

    std::vector<gui::CSlot> m_vecSlots;
    gui::CFlash* m_pflaAward = nullptr;
    gui::CFlash* m_pflaEffect = nullptr;
    std::array<Row, kRows> m_aRows;
    CSurfaceGui m_surFocus;
    int m_nMouseOnIndex = -1;
    float m_fDisplayTime = 0.0f;
    bool m_bLinked = false;
};
