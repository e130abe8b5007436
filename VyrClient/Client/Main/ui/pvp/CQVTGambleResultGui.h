// The capsule gamble's result (dialog 83): what a gamble purchase at an NPC
// gave. At the gacha NPC a roulette of item pictures runs first, slower and
// slower, and then shows the prize with its rarity; the gacha's own notices
// wait until it ends. Every result shows in the touch layout the dialog builds
// over its page.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CQVTGambleResultGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QVT_GAMBLE_RESULT;
    static constexpr std::uint32_t kGachaMerchant = 990001;
    static constexpr float kFirstStep = 0.04f, kStepGrowth = 1.12f, kLastStep = 0.42f;
    static constexpr int kWidth = 560, kHeight = 470;
    // A prize's grade, 0 to 4: its name and its colour (red, green, blue).
    static constexpr const wchar_t* s_awcRank[] = {L"C", L"B", L"A", L"S", L"SSS"};
    static constexpr std::uint8_t s_aColor[][3] = {
        {200, 200, 200}, {90, 200, 255}, {190, 110, 255}, {255, 200, 40}, {255, 70, 70}};

    explicit CQVTGambleResultGui(const char* name);
    ~CQVTGambleResultGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed) override;
    void OnMove(int oldX, int oldY);
    void OnPaint();
    void OnClickedBtnClose(gui::CComponent* component);

    void StartGachaRoulette(unsigned int itemValue);
    void SetGambleItem(int itemHandle);
    void FinishGachaRoulette();
    void MovilCrear();
    void MovilUbicar();
    void MovilPonerIcono(const char* iconName);
    void PonerTextos(const wchar_t* line1, const wchar_t* line2, const wchar_t* line3, unsigned int colour);

    // True when the notice waits for a running roulette (it is then shown when the roulette ends).
    static bool DeferGachaNotice(const wchar_t* text);
    static bool IsRouletteActive() { return s_bGachaRouletteActive; }

    bool IsRolling() const { return m_bRolling != 0; }
    std::size_t GetCandidateCount() const { return m_vecCandidates.size(); }
    gui::CStaticBox* GetLine(int which) const { return m_apLine[static_cast<std::size_t>(which)]; }
    gui::CPanel* GetPicture() const { return m_pPicture; }
    gui::CPanel* GetBackground() const { return m_pBack; }

private:
    void ClearPicture();

    gui::CButton* m_pClose = nullptr;
    gui::CPanel* m_pSlotPanel = nullptr;
    gui::CStaticBox* m_pMessage = nullptr;
    CRegularSlotGui m_slot;
    std::uint32_t m_uiPrize = 0;
    std::uint8_t m_byGrade = 0;
    int m_bRolling = 0;
    float m_fElapsed = 0.0f;
    float m_fStep = 0.0f;
    std::vector<std::uint32_t> m_vecCandidates;
    gui::CPanel* m_pBack = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CPanel* m_pCell = nullptr;
    gui::CPanel* m_pPicture = nullptr;
    std::array<gui::CStaticBox*, 3> m_apLine{};
    gui::CButton* m_pTouchClose = nullptr;
    gui::CButton* m_pX = nullptr;
    gui::CTexture* m_pTexture = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
    bool m_bResizeLinked = false;
    bool m_bUpdating = false;

    static bool s_bGachaRouletteActive;
    static std::wstring s_strGachaPendingNotice;
};
