// The rank battle's result: a movie that reveals, step by step, the two team
// names and three rows of numbers (result, score, bonus) for each team, a bar
// across the screen, the arena keeper's closing words, and a countdown in the
// last seconds before the result closes by itself.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <vector>

namespace gui {
class CComponent;
class CFlash;
class CStaticBox;
} // namespace gui

class CRBResultGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum FLASHRESULT { FLASHRESULT_LOSE = 0, FLASHRESULT_WIN = 1, FLASHRESULT_DRAW = 2, FLASHRESULT_NONE = 3 };
    // The rows of numbers, each a blue and a red one.
    enum { ROW_RESULT = 0, ROW_SCORE = 1, ROW_BONUS = 2, ROWS = 3 };

    explicit CRBResultGui(const char* name);
    ~CRBResultGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void Show(bool show) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetResultData(const void* payload);
    void SetFlashResult(FLASHRESULT result);

    void OnFSCallBack(const char* command, const char* argument);
    void OnPaint();
    void OnMove(int oldX, int oldY);

    float GetRemainTime() const { return m_fRemainTime; }
    FLASHRESULT GetFlashResult() const { return m_eFlashResult; }
    long long GetBlue(int row) const { return m_aBlueValue[static_cast<std::size_t>(row)]; }
    long long GetRed(int row) const { return m_aRedValue[static_cast<std::size_t>(row)]; }
    bool IsBlueShown(int row) const { return m_aBlueShown[static_cast<std::size_t>(row)]; }
    CNumberGui& GetBlueNumber(int row) { return m_aBlue[static_cast<std::size_t>(row)]; }
    gui::CStaticBox* GetBlueName() const { return m_pBlueName; }
    gui::CStaticBox* GetRedName() const { return m_pRedName; }
    gui::CFlash* GetBar() const { return m_pBar; }
    gui::CFlash* GetResult() const { return m_pResult; }

private:
    void Centre(int width, int height);
    void ShowDigits(int row);
    void PlaceNumbers();

    gui::CFlash* m_pResult = nullptr;
    gui::CFlash* m_pBar = nullptr;
    gui::CStaticBox* m_pBlueName = nullptr;
    gui::CStaticBox* m_pBlueMileage = nullptr;
    gui::CStaticBox* m_pBlueRankPoint = nullptr;
    gui::CStaticBox* m_pRedName = nullptr;
    gui::CStaticBox* m_pRedMileage = nullptr;
    gui::CStaticBox* m_pRedRankPoint = nullptr;
    std::array<CNumberGui, ROWS> m_aBlue;
    std::array<CNumberGui, ROWS> m_aRed;
    std::array<long long, ROWS> m_aBlueValue{};
    std::array<long long, ROWS> m_aRedValue{};
    std::array<bool, ROWS> m_aBlueShown{};
    std::array<bool, ROWS> m_aRedShown{};
    float m_fRemainTime = 0.0f;
    FLASHRESULT m_eFlashResult = FLASHRESULT_NONE;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
