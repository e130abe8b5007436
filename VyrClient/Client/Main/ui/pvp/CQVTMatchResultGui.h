// The result of a knock-out or final match for everyone in its world: both
// teams' names and scores, the points each side earns and the winner's
// bonus, each side's reward item with its count and tooltip, and in single
// matches each fighter's level and record, revealed by the result movie.
// It stays the match table's time, the last seconds on the hub's counter,
// opens the bracket board shortly before its end and closes both at the end.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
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
struct sTOLVAR_ROUND_REWARD;

class CQVTMatchResultGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum FLASHRESULT {
        FLASHRESULT_LOSE = 0,
        FLASHRESULT_WIN = 1,
        FLASHRESULT_DRAW = 2,
        FLASHRESULT_NOTEAM = 3,
        FLASHRESULT_UNEARNED = 4,
    };
    enum { SIDE_BLUE = 0, SIDE_RED = 1, NUM_SIDE = 2 };
    static constexpr float kCounterFrom = 10.99f;
    static constexpr float kBracketFrom = 5.99f;

    explicit CQVTMatchResultGui(const char* name);
    ~CQVTMatchResultGui() override;

    int Create(eMATCHWORLD_TYPE type);
    void Destroy() override;
    void Update(float elapsed) override;
    void Show(bool show) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool) { return 1; }

    void HideResultComopnent();
    int SetResultData(const void* payload);
    void SetRewardItem(int side, int index, std::uint32_t item, std::uint8_t count);
    void SetFlashResult(FLASHRESULT result);
    void CreateStackNumber(int side, int index, std::uint8_t count);
    void SetMouseOnIndex(int index);

    void OnFSCallBack(const char* command, const char* argument);
    void OnPaint();
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);

    // The stage reward of the running match's kind and depth; null when the table has none.
    static const sTOLVAR_ROUND_REWARD* StageReward(const CQelWorldConceptQVT& match);

    eMATCHWORLD_TYPE GetMatchWorldType() const { return m_eMatchWorldType; }
    float GetRemainTime() const { return m_fRemainTime; }
    bool IsBracketPending() const { return m_bOpenBracket != 0; }
    int GetMouseOnIndex() const { return m_nMouseOnIndex; }
    bool IsSideShown(int side) const { return m_abShowSide[side] != 0; }
    const sITEM_TBLDAT* GetRewardItem(int side) const { return m_apRewardItem[side]; }
    gui::CStaticBox* GetStackCount(int side) const { return m_apstbStackCount[side]; }
    CSurfaceGui& GetRewardIcon(int side) { return m_surRewardItem[side]; }
    CSurfaceGui& GetSlotBack(int side) { return m_surSlotBack[side]; }
    CSurfaceGui& GetFocus() { return m_surFocus; }
    CNumberGui& GetScore(int side) { return m_aNumScore[side]; }
    CNumberGui& GetPoint(int side) { return m_aNumPoint[side]; }
    CNumberGui& GetBonus(int side) { return m_aNumBonus[side]; }
    const CRectangle& GetRewardSlot(int side) const { return m_arcRewardSlot[side]; }
    gui::CStaticBox* GetName(int side) const { return m_apstbName[side]; }
    gui::CStaticBox* GetInfo1(int side) const { return m_apstbInfo1[side]; }
    gui::CStaticBox* GetInfo2(int side) const { return m_apstbInfo2[side]; }
    FLASHRESULT GetFlashResult() const { return m_eFlashResult; }

private:
    void ForgetReward(int side);
    void Centre(int width, int height);
    void Reveal(CNumberGui* const (&numbers)[NUM_SIDE]);
    void HideTooltip();

    eMATCHWORLD_TYPE m_eMatchWorldType = INVALID_MATCHWORLD_TYPE;
    float m_fRemainTime = 0.0f;
    int m_bOpenBracket = 0;
    int m_nMouseOnIndex = -1;
    int m_abShowSide[NUM_SIDE] = {};
    const sITEM_TBLDAT* m_apRewardItem[NUM_SIDE] = {};
    gui::CStaticBox* m_apstbStackCount[NUM_SIDE] = {};
    gui::CTexture* m_apRewardTexture[NUM_SIDE] = {};
    CSurfaceGui m_surRewardItem[NUM_SIDE];
    CSurfaceGui m_surSlotBack[NUM_SIDE];
    CSurfaceGui m_surFocus;
    CNumberGui m_aNumScore[NUM_SIDE];
    CNumberGui m_aNumPoint[NUM_SIDE];
    CNumberGui m_aNumBonus[NUM_SIDE];
    CRectangle m_arcRewardSlot[NUM_SIDE];
    gui::CFlash* m_pflaResult = nullptr;
    gui::CFlash* m_pflaBar = nullptr;
    gui::CStaticBox* m_apstbName[NUM_SIDE] = {};
    gui::CStaticBox* m_apstbInfo1[NUM_SIDE] = {};
    gui::CStaticBox* m_apstbInfo2[NUM_SIDE] = {};
    FLASHRESULT m_eFlashResult = FLASHRESULT_NOTEAM;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};
