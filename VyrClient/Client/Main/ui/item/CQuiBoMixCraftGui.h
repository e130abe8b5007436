// The crafting window (dialog 67): the recipe chosen in the recipe list, one
// registered bag stack per material, and a run of crafts, each a two-second
// cast, one create request and the server's answer in the log.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRegularSlotGui;
class CKey;
namespace gui {
class CButton;
class CComponent;
class COutputBox;
class CProgressBar;
class CStaticBox;
} // namespace gui

struct sCRAFT_MATERIAL {
    std::uint8_t containerType = 0xFF;
    std::uint8_t slotIndex = 0xFF;
    std::uint8_t stackCount = 0; // 0: not registered
    std::uint32_t itemSerial = 0xFFFFFFFF;
    void Clear() { *this = sCRAFT_MATERIAL{}; }
};

class CQuiBoMixCraftGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = 67;
    static constexpr int kPlace = 34;
    static constexpr int kMaterials = 5, kResults = 3;
    static constexpr std::uint32_t kNoRecipe = 0xFFFFFFFF;
    static constexpr float kCastSeconds = 2.0f;
    static constexpr int kBarRange = 253;
    static constexpr unsigned int kSuccessColour = 0x4BDAFF;

    explicit CQuiBoMixCraftGui(const char* name);
    ~CQuiBoMixCraftGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void SetRecipe(unsigned int recipeIdx);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnClickedBtnMax(gui::CComponent*);
    void OnClickedBtnCalc(gui::CComponent*);
    void OnClickedBtnCreate(gui::CComponent*);
    void OnClickedBtnStop(gui::CComponent*);
    void OnPaint();
    void OnMove(int, int);
    void OnMouseUp(const CKey& key);

    bool UpdateMaterial(std::uint32_t itemTblidx, std::uint32_t itemSerial, std::uint8_t containerType,
                        std::uint8_t slotIndex, std::uint8_t stackCount);
    void MaterialCheck();
    void InitItems();
    // How many crafts the registered stacks allow.
    std::uint32_t AmountEnableCreate() const;

    std::uint32_t GetRecipeIdx() const { return m_uiRecipeIdx; }
    const sCRAFT_MATERIAL& GetMaterial(int i) const { return m_aMaterials[static_cast<std::size_t>(i)]; }
    bool IsCreating() const { return m_bCreating; }
    int GetRemainingCount() const { return m_iRemaining; }
    std::uint32_t GetObjectSerial() const { return m_uiObjectSerial; }
    const std::wstring& GetLastLogText() const { return m_wstrLastLog; }
    std::uint32_t GetLogLineCount() const { return m_uiLogLines; }
    gui::CStaticBox* GetAmountBox() const { return m_pSetKolda; }
    gui::CStaticBox* GetTitleCreate() const { return m_pTitleCreate; }
    gui::CStaticBox* GetCountBox(int i) const { return m_apCountBoxes[static_cast<std::size_t>(i)]; }
    CRegularSlotGui* GetMaterialSlot(int i) const { return m_apMaterialSlots[static_cast<std::size_t>(i)].get(); }
    CRegularSlotGui* GetResultSlot(int i) const { return m_apResultSlots[static_cast<std::size_t>(i)].get(); }
    gui::CButton* GetCreateButton() const { return m_pCreate; }
    gui::CButton* GetMaxButton() const { return m_pMax; }
    gui::CButton* GetStopButton() const { return m_pStop; }

private:
    void Stop();
    void StartCast();
    void SendCreate();
    void OnReply(std::uint16_t result, std::uint32_t itemSerial);
    void SetOutputLog(const std::wstring& text, unsigned int colour);
    void ShowCount(int material, unsigned int have, unsigned int need, bool shortOf);
    void LinkMessages(bool link);

    std::uint32_t m_uiRecipeIdx = kNoRecipe;
    std::array<sCRAFT_MATERIAL, kMaterials> m_aMaterials{};
    bool m_bCreating = false;
    int m_iRemaining = 0;
    bool m_bCycleRunning = false;
    float m_fCycleTime = 0.0f;
    std::uint32_t m_uiLogLines = 0;
    std::uint32_t m_uiObjectSerial = 0xFFFFFFFF;
    std::wstring m_wstrLastLog;
    unsigned int m_uiLastLogColour = 0xFFFFFF;

    std::unique_ptr<CRegularSlotGui> m_pRecipeSlot;
    std::array<std::unique_ptr<CRegularSlotGui>, kMaterials> m_apMaterialSlots;
    std::array<std::unique_ptr<CRegularSlotGui>, kResults> m_apResultSlots;
    std::array<gui::CStaticBox*, kMaterials + kResults> m_apCountBoxes{};

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CComponent* m_pCreateArea = nullptr;
    gui::CStaticBox* m_pTitleCreate = nullptr;
    gui::CStaticBox* m_pSetKolda = nullptr;
    gui::CButton* m_pMax = nullptr;
    gui::CButton* m_pCalc = nullptr;
    gui::CButton* m_pCreate = nullptr;
    gui::CButton* m_pStop = nullptr;
    gui::CProgressBar* m_pConcent = nullptr;
    gui::COutputBox* m_pLog = nullptr;
    std::array<gui::CComponent*, 3> m_apMovies{};
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
