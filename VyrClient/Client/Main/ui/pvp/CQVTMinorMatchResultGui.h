// The preliminary's result, shown once the direction's winner movie ends:
// the result movie over a bar across the screen, the reward item in its
// slot with its tooltip, the base points, kill bonus, winner bonus and total
// revealed one by one, and the winner team's name for a spectator. It stays
// for the match's finish time, the last seconds on the hub's counter.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

#include <cstdint>
#include <vector>

namespace gui {
class CComponent;
class CFlash;
class CStaticBox;
class CTexture;
} // namespace gui
struct sITEM_TBLDAT;

class CQVTMinorMatchResultGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr float kCounterFrom = 10.99f;

    explicit CQVTMinorMatchResultGui(const char* name);
    ~CQVTMinorMatchResultGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void Show(bool show) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool) { return 1; }

    int SetResultData(const void* payload);
    void CreateStackNumber(int index, unsigned char count);
    void SetMouseOnIndex(int index);
    void OnFSCallBack(const char* command, const char* argument);
    void OnPaint();
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);

    CNumberGui& GetTotal() { return m_numTotal; }
    CNumberGui& GetScore() { return m_numScore; }
    CNumberGui& GetKillBonus() { return m_numKillBonus; }
    CNumberGui& GetWinBonus() { return m_numWinBonus; }
    long long GetTotalValue() const { return m_llTotal; }
    const sITEM_TBLDAT* GetItem() const { return m_pItemData; }
    gui::CStaticBox* GetStackCount() const { return m_pstbStackCount; }
    gui::CStaticBox* GetWinner() const { return m_pstbWinner; }
    bool IsItemShown() const { return m_surItemIcon.IsShow(); }
    float GetRemainTime() const { return m_fRemainTime; }
    int GetMouseOnIndex() const { return m_nMouseOnIndex; }

private:
    void ForgetItem();
    void ShowItem(std::uint32_t tblidx, std::uint8_t count);
    void Centre(int width, int height);

    gui::CFlash* m_pflaResult = nullptr;
    gui::CFlash* m_pflaBar = nullptr;
    gui::CStaticBox* m_pstbWinner = nullptr;
    gui::CStaticBox* m_pstbStackCount = nullptr;
    CRectangle m_rtItemSlot{706, 461, 738, 493};
    CSurfaceGui m_surItemIcon;
    CSurfaceGui m_surSlotBack;
    CSurfaceGui m_surFocus;
    gui::CTexture* m_pIconTexture = nullptr;
    const sITEM_TBLDAT* m_pItemData = nullptr;
    CNumberGui m_numScore;
    CNumberGui m_numKillBonus;
    CNumberGui m_numWinBonus;
    CNumberGui m_numTotal;
    long long m_llTotal = 0;
    float m_fRemainTime = 0.0f;
    int m_nMouseOnIndex = -1;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
