// The crafting window (dialog 67): the recipe chosen in the recipe list, one
// registered bag stack per material, and a run of crafts, each a two-second
// cast, one create request and the server's answer in the log. With the touch
// routes on it opens in its touch layout: results and materials with their
// icons, the materials taken from the bags by themselves, an amount chosen
// with minus, plus and maximum, the cast's bar, a status and the last log.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSurface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CRegularSlotGui;
class CKey;
struct sITEM_RECIPE_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CFlash;
class COutputBox;
class CPanel;
class CParticleBox;
class CProgressBar;
class CStaticBox;
class CTexture;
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
    static constexpr int kDialogId = DIALOG_QUIBOMIX_CRAFT;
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
    // A result movie that played to its end stops and hides.
    void OnMovieEnd(gui::CComponent* movie);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);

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
    gui::CFlash* GetMovie(int i) const { return m_apMovies[static_cast<std::size_t>(i)]; }
    gui::CParticleBox* GetParticleBox() const { return m_pParticle; }
    gui::CStaticBox* GetTitleCreate() const { return m_pTitleCreate; }
    gui::CStaticBox* GetCountBox(int i) const { return m_apCountBoxes[static_cast<std::size_t>(i)]; }
    CRegularSlotGui* GetMaterialSlot(int i) const { return m_apMaterialSlots[static_cast<std::size_t>(i)].get(); }
    CRegularSlotGui* GetResultSlot(int i) const { return m_apResultSlots[static_cast<std::size_t>(i)].get(); }
    gui::CButton* GetCreateButton() const { return m_pCreate; }
    gui::CButton* GetMaxButton() const { return m_pMax; }
    gui::CButton* GetStopButton() const { return m_pStop; }

    // The touch layout.
    static constexpr int kLogLines = 5;
    static constexpr int kBarWidth = 252;
    void MovilCrear();
    void MovilUbicar();
    void MovilRefrescar();
    void MovilProgreso();
    void MovilLiberarTex();
    void MovilAutoMateriales(const sITEM_RECIPE_TBLDAT* recipe);
    void MovilOnCerrar(gui::CComponent* = nullptr);
    void MovilOnMenos(gui::CComponent* = nullptr);
    void MovilOnMas(gui::CComponent* = nullptr);
    void MovilOnMax(gui::CComponent* = nullptr);
    void MovilOnFabricar(gui::CComponent* = nullptr);
    bool IsTouchShown() const { return m_bTouchShown; }
    bool NeedsRefresh() const { return m_bNeedsRefresh; }
    int TouchAmount() const { return m_iTouchAmount; }
    // The log's last text cut into the touch layout's lines of at most 22 characters.
    static std::vector<std::wstring> TouchLogLines(const std::wstring& text);

    // The touch components, by their role.
    struct STouchLayout {
        gui::CPanel* back = nullptr;
        gui::CStaticBox* title = nullptr;
        gui::CButton* close = nullptr;
        gui::CStaticBox* resultsLabel = nullptr;
        std::array<gui::CPanel*, kResults> resultFrames{}, resultIcons{};
        std::array<gui::CStaticBox*, kResults> resultRates{};
        gui::CStaticBox* level = nullptr;
        gui::CStaticBox* money = nullptr;
        gui::CStaticBox* materialsLabel = nullptr;
        std::array<gui::CPanel*, kMaterials> materialRows{}, materialIcons{};
        std::array<gui::CStaticBox*, kMaterials> materialNames{}, materialCounts{};
        gui::CStaticBox* amountLabel = nullptr;
        gui::CButton* minus = nullptr;
        gui::CStaticBox* amount = nullptr;
        gui::CButton* plus = nullptr;
        gui::CButton* maximum = nullptr;
        gui::CPanel* barBack = nullptr;
        gui::CPanel* barFill = nullptr;
        gui::CStaticBox* status = nullptr;
        std::array<gui::CStaticBox*, kLogLines> logLines{};
        gui::CButton* craft = nullptr;
        gui::CButton* stop = nullptr;
    };
    const STouchLayout& Touch() const { return m_touch; }

private:
    void Stop();
    void StartCast();
    void SendCreate();
    void OnReply(std::uint16_t result, std::uint32_t itemSerial);
    void SetOutputLog(const std::wstring& text, unsigned int colour);
    void ShowCount(int material, unsigned int have, unsigned int need, bool shortOf);
    void LinkMessages(bool link);
    // Shows one layout and hides the other; the desktop one comes back as it was left.
    void ShowTouchLayout(bool touch);
    // The item's icon texture in the cache entry, made again only for another item.
    struct SIconCache {
        std::uint32_t index = 0xFFFFFFFF;
        gui::CTexture* texture = nullptr;
    };
    void CacheIcon(SIconCache& entry, std::uint32_t itemIdx, gui::CPanel* icon, int x, int y, int size);
    static void FreeIcon(SIconCache& entry, gui::CPanel* icon, int size);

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
    bool m_bNeedsRefresh = true;
    int m_iTouchAmount = 1;

    STouchLayout m_touch;
    std::array<SIconCache, kMaterials> m_aMaterialIcons{};
    std::array<SIconCache, kResults> m_aResultIcons{};
    int m_iFillWidth = -1;
    int m_iTouchLeft = 0;
    bool m_bTouchShown = false;
    bool m_bResizeLinked = false;
    std::vector<gui::CComponent*> m_vecTouchShown;
    touch_cards::SDesktopFace m_desktopFace;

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
    gui::CPanel* m_pNotify = nullptr;
    gui::COutputBox* m_pLog = nullptr;
    std::array<gui::CFlash*, 3> m_apMovies{};
    // The crafting effect: kept current every frame; nothing here starts it.
    gui::CParticleBox* m_pParticle = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};
