/*
 * Links the stored graphic settings, the page's controls and the screen. Create finds the
 * controls, sets their texts and ranges and connects their signals; OnInit fills them from
 * storage, OnReset puts defaults in, and OnOk stores the choices before applying them in one call.
 * The ten detail settings share one index across several tables, and each is a slider or a toggle.
 * The preset slider sets them together, and changing one by hand moves it to 3, the user's own
 * mix. Gamma takes effect while its slider moves, so OnCancel has to put the stored ramp back.
 */
#include "VyrClient/Client/Main/ui/options/COptionGraphic.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/logic/VyrOptionFileSliders.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/ShellSettings.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/QelCallback.h"
#include "core/QelDeviceRestoreHandler.h"
#include "core/RwsMsg.h"
#include "engine/RwDevice.h"
#include "engine/RwEngine.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/VyrTextFormat.h"

namespace coptiongraphic_detail {
constexpr unsigned int kApplyFlags = 0x11110111;
// Storage keys, used for the defaults and the slider conversions too.
constexpr unsigned int kWidth = 2000, kHeight = 2001, kDepth = 2002, kGamma = 2003, kWindowMode = 2004, kPreset = 2005,
                       kFps = 2021;
// The gamma title is white while gamma can be changed and grey while it cannot.
constexpr unsigned int kGrey = 0x808080, kWhite = 0xFFFFFF;
// Keys of the detail controls, in the preset table's order.
constexpr unsigned int kKeys[COptionGraphic::DETAILS] = {2006, 2007, 2010, 2011, 2014, 2015, 2018, 2019, 2016, 2017};
// A slider's name, or a toggle's; the other is null.
constexpr const char* kSliders[COptionGraphic::DETAILS] = {
    "scbTerrainDist",   "scbObjectDist",    nullptr, nullptr, nullptr, "scbMagicEffect", nullptr, nullptr,
    "scbWeatherEffect", "scbTextureQuality"};
constexpr const char* kToggles[COptionGraphic::DETAILS] = {
    nullptr, nullptr,        "btnTerrainShadow", "btnWaterEffect", "btnCharacterShadow",
    nullptr, "btnHdrEffect", "btnCartoonEdge",   nullptr,          nullptr};
// One row for each of presets 0, 1 and 2; preset 3 has none. A column holds a slider step or a
// toggle's 0 or 1: in row 1, column 5 sets the magic effect slider to 2 and column 6 switches
// btnHdrEffect off.
constexpr int kPresets[3][COptionGraphic::DETAILS] = {
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {2, 2, 1, 0, 1, 2, 0, 1, 0, 1},
    {3, 3, 1, 1, 1, 3, 1, 1, 1, 2},
};
struct SLabel {
    const char* name;
    const char* text;
    // Null leaves the label without a tooltip.
    const char* tip;
};
// The names have to match the layout letter for letter, so keep their spelling. A label that is
// not found is skipped.
constexpr SLabel kLabels[] = {
    {"stbResoulutionTitle", "DST_OPTION_GRAPHIC_RESOLUTION_TITLE", nullptr},
    {"stbResoulution", "DST_OPTION_GRAPHIC_RESOLUTION", "DST_OPTION_TOOLTIP_RESOLUTION"},
    {"stbGammaTitle", "DST_OPTION_GRAPHIC_GAMMA", "DST_OPTION_TOOLTIP_GAMMA"},
    {"stbEffectTitle", "DST_OPTION_GRAPHIC_TITLE", nullptr},
    {"stbGrahpicQualityText", "DST_OPTION_GRAPHIC_QUALITY_TOTAL", "DST_OPTION_TOOLTIP_GRAPHIC_QUALITY"},
    {"stbGrahpicQualityLow", "DST_OPTION_GRAPHIC_QUALITY_LOW", nullptr},
    {"stbGrahpicQualityMiddle", "DST_OPTION_GRAPHIC_QUALITY_MIDDLE", nullptr},
    {"stbGrahpicQualityHigh", "DST_OPTION_GRAPHIC_QUALITY_HIGH", nullptr},
    {"stbGrahpicQualityUser", "DST_OPTION_GRAPHIC_QUALITY_USER", nullptr},
    {"stbTerrainDist", "DST_OPTION_GRAPHIC_QUALITY_TERRAIN_RANGE", "DST_OPTION_TOOLTIP_TERRAIN_DISTANCE"},
    {"stbObjectDist", "DST_OPTION_GRAPHIC_QUALITY_OBJECT_RANGE", "DST_OPTION_TOOLTIP_OBJECT_DISTANCE"},
    {"stbMagicEffect", "DST_OPTION_GRAPHIC_MAGIC_EFFECT", "DST_OPTION_TOOLTIP_MAGIC_DETAIL"},
    {"stbWeatherEffect", "DST_OPTION_GRAPHIC_WEATHER_EFFECT", "DST_OPTION_TOOLTIP_WEATHER_EFFECT"},
    {"stbTextureQuality", "DST_OPTION_GRAPHIC_TEXTURE_QUALITY", "DST_OPTION_TOOLTIP_TEXTURE_LEVEL"},
    {"stbCharacterEffectTitle", "DST_OPTION_GRAPHIC_CHARACTER_EFFECT", nullptr},
    {"stbEtcTitle", "DST_OPTION_GRAPHIC_ETC_TITLE", nullptr},
};
struct SToggleText {
    const char* name;
    const char* text;
    // Used without a null test, unlike a label's tip, so every toggle here needs one.
    const char* tip;
};
constexpr SToggleText kToggleTexts[] = {
    {"btnWindowMode", "DST_OPTION_GRAPHIC_WINDOWMODE", "DST_OPTION_TOOLTIP_WINDOWMODE"},
    {"btnTerrainShadow", "DST_OPTION_GRAPHIC_TERRAIN_SHADOW", "DST_OPTION_TOOLTIP_TERRAIN_SHADOW"},
    {"btnWaterEffect", "DST_OPTION_GRAPHIC_WATER_EFFECT", "DST_OPTION_TOOLTIP_WATER_EFFECT"},
    {"btnCharacterShadow", "DST_OPTION_GRAPHIC_CHARACTER_SHADOW", "DST_OPTION_TOOLTIP_SHADOW"},
    {"btnCartoonEdge", "DST_OPTION_GRAPHIC_CARTOON_EDGE", "DST_OPTION_TOOLTIP_CARTOON_EDGE"},
    {"btnHdrEffect", "DST_OPTION_GRAPHIC_HDR_EFFECT", "DST_OPTION_GRAPHIC_HDR_EFFECT"},
};

CQelStorageManager* Store()
{
    return CQelStorageManager::GetInstance();
}

// A mode's line in the combo, from the language file's text through the checked formatter.
std::wstring ModeText(const COptionGraphic::SVideoMode& mode, bool fullScreen)
{
    const wchar_t* format =
        DisplayString(fullScreen ? "DST_OPTION_RESOLUTION_FORMAT" : "DST_OPTION_RESOLUTION_FORMAT_WINMODE");
    const SVyrFormatArg args[] = {mode.width, mode.height, mode.depth};
    // Full screen gets width, height and depth; window mode gets the first two, so its format must
    // not ask for a third value.
    std::wstring text;
    VyrFormatText(format, std::span<const SVyrFormatArg>(args, fullScreen ? 3 : 2), text, {255});
    return text;
}

// The scrolled panel and all inside it are cut at the page's edge.
void ClipAll(gui::CComponent* component)
{
    component->SetClippingMode(true);
    for (gui::CComponent* child : component->GetChildren())
        ClipAll(child);
}
} // namespace coptiongraphic_detail

// Returns false at the first required control that is absent or of the wrong kind. The lookups
// come before the connections and the restore link, so a failed call leaves none of those behind.
bool COptionGraphic::Create(COptionWindowGui* pOptionWindow)
{
    using namespace coptiongraphic_detail;
    COptionBase::Create(pOptionWindow);
    m_pDlgGraphic = dynamic_cast<gui::CDialog*>(GetComponent("dlgGraphic"));
    m_pDlgGraphicList = dynamic_cast<gui::CDialog*>(GetComponent("dlgGraphicList"));
    m_pScbGraphicScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbGraphicScroll"));
    m_pStbGammaTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbGammaTitle"));
    m_pScbGamma = dynamic_cast<gui::CScrollBar*>(GetComponent("scbGraphicGamma"));
    m_pScbFps = dynamic_cast<gui::CScrollBar*>(GetComponent("scbFps"));
    m_pScbPreset = dynamic_cast<gui::CScrollBar*>(GetComponent("scbGraphicQuality"));
    m_pBtnWindowMode = dynamic_cast<gui::CButton*>(GetComponent("btnWindowMode"));
    m_pCbbResolution = dynamic_cast<gui::CComboBox*>(GetComponent("cbbGraphicResolution"));
    if (!m_pDlgGraphic || !m_pDlgGraphicList || !m_pScbGraphicScroll || !m_pStbGammaTitle || !m_pScbGamma ||
        !m_pScbFps || !m_pScbPreset || !m_pBtnWindowMode || !m_pCbbResolution)
        return false;
    // Fills exactly one of the two pointers for each detail and leaves the other null. GetDetail,
    // SetDetail, OnInit and OnOk tell sliders from toggles by that.
    for (int d = 0; d < DETAILS; ++d) {
        if (kSliders[d]) {
            m_apSlider[d] = dynamic_cast<gui::CScrollBar*>(GetComponent(kSliders[d]));
            if (!m_apSlider[d])
                return false;
            // The result is used unchecked: a detail with a slider must have an entry in the
            // slider control table.
            const SVyrOptionControl* c = Logic_OptionControl(kKeys[d]);
            m_apSlider[d]->SetRange(c->iMin, c->iMax);
        } else {
            m_apToggle[d] = dynamic_cast<gui::CButton*>(GetComponent(kToggles[d]));
            if (!m_apToggle[d])
                return false;
        }
    }
    for (const SLabel& label : kLabels)
        if (auto* box = dynamic_cast<gui::CStaticBox*>(GetComponent(label.name))) {
            box->SetText(DisplayString(label.text));
            if (label.tip)
                box->SetToolTip(std::wstring(DisplayString(label.tip)));
        }
    if (auto* fpsTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbFpsTitle"))) {
        fpsTitle->SetText(L"FPS Limit");
        fpsTitle->SetToolTip(std::wstring(L"FPS Limit"));
    }
    for (const SToggleText& toggle : kToggleTexts)
        if (auto* button = dynamic_cast<gui::CButton*>(GetComponent(toggle.name))) {
            button->SetText(DisplayString(toggle.text));
            button->SetToolTip(std::wstring(DisplayString(toggle.tip)));
            button->SetTextStyle(4);
            button->SetTextCoord(17, 0);
        }
    // Descends from the scrolled panel, so components added to it later would need the same
    // treatment.
    ClipAll(m_pDlgGraphicList);
    m_pScbGamma->SetRange(0, 100);
    // The slider's value is the frame-rate cap itself; OnOk stores it without conversion.
    m_pScbFps->SetRange(30, 240);
    // Positions 0 to 2 pick a row of kPresets, and 3 stands for the user's own mix.
    m_pScbPreset->SetRange(0, 3);
    // The scroll range is the height by which the panel reaches below the page: bottoms at 900 and
    // 600 give 0 to 300, and a panel that fits gives 0. It is measured once, here, with the panel
    // still unscrolled.
    const int listBottom = m_pDlgGraphicList->GetScreenRect().bottom;
    const int pageBottom = m_pDlgGraphic->GetScreenRect().bottom;
    m_pScbGraphicScroll->SetRange(0, std::max(0, listBottom - pageBottom));

    // The vector holds the connections until Destroy clears it. Sliders are connected twice, for
    // dragging and for a changed value, with the same handler.
    m_vecSlots.push_back(m_pCbbResolution->SigListToggled().Connect(this, &COptionGraphic::OnListToggled));
    m_vecSlots.push_back(m_pScbGamma->SigSliderMoved().Connect(this, &COptionGraphic::OnGammaChanged));
    m_vecSlots.push_back(m_pScbGamma->SigValueChanged().Connect(this, &COptionGraphic::OnGammaChanged));
    m_vecSlots.push_back(m_pScbFps->SigSliderMoved().Connect(this, &COptionGraphic::OnFpsSliderMoved));
    m_vecSlots.push_back(m_pScbFps->SigValueChanged().Connect(this, &COptionGraphic::OnFpsSliderMoved));
    // The slider calls SetPreset directly, the same method OnInit and OnReset use; its range check
    // and its comparison serve both ways in.
    m_vecSlots.push_back(m_pScbPreset->SigSliderMoved().Connect(this, &COptionGraphic::SetPreset));
    m_vecSlots.push_back(m_pScbPreset->SigValueChanged().Connect(this, &COptionGraphic::SetPreset));
    for (int d = 0; d < DETAILS; ++d) {
        if (m_apSlider[d]) {
            m_vecSlots.push_back(m_apSlider[d]->SigSliderMoved().Connect(this, &COptionGraphic::OnOtherDataChanged));
            m_vecSlots.push_back(m_apSlider[d]->SigValueChanged().Connect(this, &COptionGraphic::OnOtherDataChanged));
        } else {
            m_vecSlots.push_back(m_apToggle[d]->SigToggled().Connect(this, &COptionGraphic::OnOtherDataToggled));
        }
    }
    m_vecSlots.push_back(m_pScbGraphicScroll->SigValueChanged().Connect(this, &COptionGraphic::OnScrollBarChanged));
    m_vecSlots.push_back(m_pScbGraphicScroll->SigSliderMoved().Connect(this, &COptionGraphic::OnScrollBarChanged));
    // The signal covers the whole interface, so OnAbsoluteMouseWheel has to find out whether the
    // move is meant for this page.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        m_vecSlots.push_back(
            guis->GetGuiManager()->SigCaptureWheelMove().Connect(this, &COptionGraphic::OnAbsoluteMouseWheel));
    auto* restore = new CQelCallbackWidget0<COptionGraphic>(this, &COptionGraphic::RestoreHandler);
    // Kept because unlinking needs the same object that was linked.
    m_pRestore = restore;
    CQelDeviceRestoreHandler::GetInstance()->LinkDeviceRestore(restore);
    m_pScbFps->SetValue(Logic_OptionControlOfStored(kFps), 1);
    SetFpsToolTip(m_pScbFps->GetValue());
    return true;
}

void COptionGraphic::Destroy()
{
    // Without this a device restore would call into a page that has been torn down. The null test
    // also covers a Create that failed early and a second Destroy.
    if (m_pRestore)
        CQelDeviceRestoreHandler::GetInstance()->UnLinkDeviceRestore(m_pRestore);
    m_pRestore = nullptr;
    m_vecSlots.clear();
}

// Reads each list once, window modes at index 0 and full-screen modes at 1, and returns the page's
// own copy from then on. Combo positions are indexes into this list, so its order must not change
// afterwards.
const std::vector<COptionGraphic::SVideoMode>& COptionGraphic::GetVideoModeList(int bFullScreen)
{
    const int list = bFullScreen ? 1 : 0;
    if (m_abModesRead[list])
        return m_aModes[list];
    // Marked before reading, so an empty result is remembered too and not asked for again.
    m_abModesRead[list] = true;
    // Departure [display-mode-list]: the sizes come from the shell, the window's within its screen and the
    // screen's own full-screen modes, where the design reads the engine's exclusive modes, which here are
    // only the window's own size: the row could never change it.
    if (std::vector<vyr_shell_settings::SScreenMode> offered; vyr_shell_settings::VideoModes(bFullScreen, offered)) {
        for (const vyr_shell_settings::SScreenMode& mode : offered)
            m_aModes[list].push_back({mode.width, mode.height, mode.depth});
        return m_aModes[list];
    }
    // Reached when the shell offers no list.
    for (int i = 0, count = RwEngineGetNumVideoModes(); i < count; ++i) {
        RwVideoMode mode{};
        if (!RwEngineGetVideoModeInfo(&mode, i))
            continue;
        // 800 x 600 and the modes a window cannot take over the screen with are left out.
        if (mode.width <= 800 || mode.height <= 600 || !(mode.flags & 1))
            continue;
        // In a window the depth does not matter, so a size is listed once: 1280 x 720 at 16 and 32
        // bits makes one line there and two in full screen.
        const bool listed = std::any_of(m_aModes[list].begin(), m_aModes[list].end(), [&mode](const SVideoMode& m) {
            return m.width == mode.width && m.height == mode.height;
        });
        if (!bFullScreen && listed)
            continue;
        m_aModes[list].push_back({mode.width, mode.height, mode.depth});
    }
    return m_aModes[list];
}

// Rebuilds the resolution row from the screen's present mode. The full-screen flag is set first
// because the mode list, the line texts and the comparison in GetVideoMode depend on it. With
// bReset the default mode is selected instead of the current one.
void COptionGraphic::SetComponentResolution(int bReset)
{
    const vyr_shell_settings::SScreenMode screen = vyr_shell_settings::ScreenMode();
    m_bFullScreen = screen.fullScreen;
    const std::vector<SVideoMode>& modes = GetVideoModeList(m_bFullScreen);
    // An open list is closed before its items are taken away.
    if (m_pCbbResolution->GetListBox()->IsVisible())
        m_pCbbResolution->ToggleList();
    m_pCbbResolution->ClearAllItems();
    // Items are added in list order, which lets OnOk use the selected position as an index into
    // the same list.
    for (const SVideoMode& mode : modes)
        m_pCbbResolution->AddItem(coptiongraphic_detail::ModeText(mode, m_bFullScreen).c_str(), 0);
    // Must be set before GetVideoMode, which looks for this mode when there is no reset.
    m_sCurrent = {screen.width, screen.height, screen.depth};
    // Stays blank when the wanted mode is not in the list, as with a window dragged to an unlisted
    // size.
    m_pCbbResolution->SetText(L"");
    if (const int index = GetVideoMode(bReset); index >= 0)
        m_pCbbResolution->SelectItem(index, true);
}

// Returns the position of the current or default mode in the list, or -1 if it is not there. Depth
// counts in full screen and is ignored in a window.
int COptionGraphic::GetVideoMode(int bReset)
{
    using namespace coptiongraphic_detail;
    SVideoMode wanted = m_sCurrent;
    if (bReset) {
        const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
        wanted = {table->GetDefaultInt(kWidth), table->GetDefaultInt(kHeight), table->GetDefaultInt(kDepth)};
    }
    const std::vector<SVideoMode>& modes = GetVideoModeList(m_bFullScreen);
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i].width == wanted.width && modes[i].height == wanted.height &&
            (!m_bFullScreen || modes[i].depth == wanted.depth))
            return static_cast<int>(i);
    return -1;
}

// Stores a full-screen choice; the screen itself changes when OnOk applies the storage. Choosing
// the mode already current writes nothing.
void COptionGraphic::SelectVideoMode(int nWidth, int nHeight, int nDepth)
{
    using namespace coptiongraphic_detail;
    if (m_sCurrent.width == nWidth && m_sCurrent.height == nHeight && m_sCurrent.depth == nDepth)
        return;
    m_sCurrent = {nWidth, nHeight, nDepth};
    Store()->SetData(kWidth, nWidth);
    Store()->SetData(kHeight, nHeight);
    Store()->SetData(kDepth, nDepth);
}

// The window version leaves the depth alone, both in storage and in m_sCurrent.
void COptionGraphic::SelectVideoModeWin(int nWidth, int nHeight)
{
    using namespace coptiongraphic_detail;
    if (m_sCurrent.width == nWidth && m_sCurrent.height == nHeight)
        return;
    m_sCurrent.width = nWidth;
    m_sCurrent.height = nHeight;
    Store()->SetData(kWidth, nWidth);
    Store()->SetData(kHeight, nHeight);
}

// Open, the combo's list draws over the rows below it.
void COptionGraphic::OnListToggled(int bOpen, gui::CComponent*)
{
    if (bOpen)
        m_pCbbResolution->Raise();
    else
        m_pCbbResolution->Lower();
}

// A preview: the ramp changes while the slider moves and nothing is stored. OK stores it through
// SetGammaValue, and OnCancel undoes it.
void COptionGraphic::OnGammaChanged(int nValue)
{
    vyr_shell_settings::SetGammaRamp(Logic_OptionStoredFromControl(coptiongraphic_detail::kGamma, nValue));
}

// Linked to the device restore handler in Create. The screen's mode may differ after a restore, so
// the row is read again; a choice not yet confirmed with OK gives way to the current mode.
int COptionGraphic::RestoreHandler()
{
    SetComponentResolution(0);
    return 1;
}

// Gives a toggle as 0 or 1, so callers can treat all details as numbers. The index must lie in 0
// to DETAILS - 1.
int COptionGraphic::GetDetail(int nDetail) const
{
    if (m_apSlider[nDetail])
        return m_apSlider[nDetail]->GetValue();
    return m_apToggle[nDetail]->IsDown() ? 1 : 0;
}

// Must not set off OnOtherDataChanged or OnOtherDataToggled: they move the preset slider to 3,
// which would undo the preset being filled in. Sliders get 0 as the second argument here, where
// the page's other SetValue calls pass 1.
void COptionGraphic::SetDetail(int nDetail, int nValue)
{
    if (m_apSlider[nDetail])
        m_apSlider[nDetail]->SetValue(nValue, 0);
    else
        m_apToggle[nDetail]->SetDown(nValue != 0);
}

void COptionGraphic::SetPreset(int nPreset)
{
    // A preset the slider does not have changes nothing, the slider included.
    if (nPreset < 0 || nPreset > 3)
        return;
    // The comparison stops the circle between slider and method: when the slider's own signal
    // calls in, the value already matches and is not set again.
    if (m_pScbPreset->GetValue() != nPreset)
        m_pScbPreset->SetValue(nPreset, 1);
    // Position 3 has no row in kPresets, so the details stay as they are.
    if (nPreset > 2)
        return;
    // Preset 2, for example, puts the terrain range at 3 and the texture quality at 2 and switches
    // all five toggles on.
    for (int d = 0; d < DETAILS; ++d)
        SetDetail(d, coptiongraphic_detail::kPresets[nPreset][d]);
}

void COptionGraphic::SetFpsToolTip(int nValue)
{
    m_pScbFps->SetToolTip(std::to_wstring(nValue));
}

// A detail moved by hand no longer matches a preset. Going to 3 leads back into SetPreset, which
// leaves the details alone for that value.
void COptionGraphic::OnOtherDataChanged(int)
{
    m_pScbPreset->SetValue(3, 1);
}

void COptionGraphic::OnOtherDataToggled(gui::CComponent*, bool)
{
    m_pScbPreset->SetValue(3, 1);
}

// Stores the value OnGammaChanged has been previewing, through the same conversion.
void COptionGraphic::SetGammaValue(int nValue)
{
    coptiongraphic_detail::Store()->SetData(coptiongraphic_detail::kGamma, Logic_OptionStoredFromControl(2003, nValue));
}

// Gamma can be changed in full screen; in a window the slider is disabled and its title greyed.
void COptionGraphic::EnableGamma(bool bFullScreen)
{
    m_pStbGammaTitle->SetTextColor(bFullScreen ? coptiongraphic_detail::kWhite : coptiongraphic_detail::kGrey, 1);
    m_pScbGamma->Enable(bFullScreen);
}

void COptionGraphic::OnInit()
{
    using namespace coptiongraphic_detail;
    CQelStorageManager* store = Store();
    // Comes first because it refreshes m_bFullScreen, which the gamma row and the window-mode
    // button read below.
    SetComponentResolution(0);
    m_pScbGamma->SetValue(Logic_OptionControlOfStored(kGamma), 1);
    // The screen's mode as it is now, which the resolution row has just read.
    EnableGamma(m_bFullScreen);
    // The button is down for window mode, the reverse of the full-screen flag.
    m_pBtnWindowMode->SetDown(!m_bFullScreen);
    // Departure [graphic-page-rereads-fps]: the page reads the stored frame-rate cap each time it opens, where
    // the design leaves the slider as it was: the touch options window stores the cap too, and the page would
    // otherwise show, and store again on OK, the value it had before.
    m_pScbFps->SetValue(Logic_OptionControlOfStored(kFps), 1);
    const int preset = store->GetIntData(kPreset);
    // For 0 to 2 this fills the details from the preset table, whatever storage holds for them.
    SetPreset(preset);
    // The user's own mix has no table row, so each detail is read from storage: slider steps
    // through the control helper, toggles as booleans.
    if (preset == 3)
        for (int d = 0; d < DETAILS; ++d)
            SetDetail(d,
                      m_apSlider[d] ? Logic_OptionControlOfStored(kKeys[d]) : (store->GetBoolData(kKeys[d]) ? 1 : 0));
}

void COptionGraphic::OnOk()
{
    using namespace coptiongraphic_detail;
    CQelStorageManager* store = Store();
    SetGammaValue(m_pScbGamma->GetValue());
    const std::vector<SVideoMode>& modes = GetVideoModeList(m_bFullScreen);
    // With nothing selected the index is negative and the stored resolution is left as it was. The
    // upper bound guards the access to the list.
    if (const int chosen = m_pCbbResolution->GetSelectedItemIndex();
        chosen >= 0 && chosen < static_cast<int>(modes.size())) {
        const SVideoMode& mode = modes[static_cast<std::size_t>(chosen)];
        if (m_bFullScreen)
            SelectVideoMode(mode.width, mode.height, mode.depth);
        else
            SelectVideoModeWin(mode.width, mode.height);
    }
    store->SetData(kFps, m_pScbFps->GetValue());
    store->SetData(kWindowMode, m_pBtnWindowMode->IsDown());
    store->SetData(kPreset, m_pScbPreset->GetValue());
    // The storage's order: ranges, shadows and water, effects, outline, weather, texture.
    constexpr int kOrder[DETAILS] = {TERRAIN, OBJECT, TERRAIN_SHADOW, WATER,   CHARACTER_SHADOW,
                                     MAGIC,   HDR,    OUTLINE,        WEATHER, TEXTURE};
    for (int d : kOrder) {
        // Sliders are stored as integers and toggles as booleans, matching how OnInit reads them
        // back.
        if (m_apSlider[d])
            store->SetData(kKeys[d], GetDetail(d));
        else
            store->SetData(kKeys[d], GetDetail(d) != 0);
    }
    // One apply after all values are stored, so the settings take effect together.
    store->ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, kApplyFlags);
}

void COptionGraphic::OnCancel()
{
    // Undoes the gamma preview. The stored float already has the ramp's unit and needs no slider
    // conversion.
    vyr_shell_settings::SetGammaRamp(coptiongraphic_detail::Store()->GetFloatData(coptiongraphic_detail::kGamma));
    m_pScbFps->SetValue(Logic_OptionControlOfStored(coptiongraphic_detail::kFps), 1);
}

// Changes what the page shows and leaves storage alone; OK makes the defaults stick.
void COptionGraphic::OnReset()
{
    using namespace coptiongraphic_detail;
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    SetComponentResolution(1);
    // In a window the gamma slider is disabled, so a reset leaves it where it is.
    if (m_bFullScreen)
        m_pScbGamma->SetValue(Logic_OptionControlFromStored(kGamma, table->GetDefaultFloat(kGamma)), 1);
    m_pBtnWindowMode->SetDown(table->GetDefaultBool(kWindowMode));
    SetPreset(table->GetDefaultInt(kPreset));
    m_pScbFps->SetValue(Logic_OptionControlOfStored(kFps), 1);
    SetFpsToolTip(m_pScbFps->GetValue());
}

// The message data is read as a bool for full screen, so the sender must point it at one. A
// message without data is ignored.
void COptionGraphic::OnHandleEvents(RWS::CMsg& msg)
{
    if (msg.pData)
        EnableGamma(*static_cast<const bool*>(msg.pData));
}

// The page scrolls with its own bar, so the inherited one is hidden while the page is up; Hide
// brings it back.
void COptionGraphic::Show()
{
    if (m_pScrollBar)
        m_pScrollBar->Show(false);
    m_pDlgGraphic->Show(true);
    COptionBase::Show();
}

void COptionGraphic::Hide()
{
    if (m_pScrollBar)
        m_pScrollBar->Show(true);
    m_pDlgGraphic->Show(false);
    COptionBase::Hide();
}

void COptionGraphic::OnScrollBarChanged(int nValue)
{
    // The panel moves up as the value grows: 300 places it at y -300, which shows its lowest part
    // when that is the maximum.
    m_pDlgGraphicList->SetPosition(0, -nValue);
}

void COptionGraphic::OnAbsoluteMouseWheel(int, short shDelta, CPos& pos)
{
    // A wheel move closes an open resolution list even when the pointer is elsewhere, since this
    // comes before the position tests.
    if (m_pCbbResolution->GetListBox()->IsVisible())
        m_pCbbResolution->ToggleList();
    // The parent is needed for the hit test below, so a page without one is left out here.
    if (!m_pDlgGraphic->IsVisibleTruly() || !m_pDlgGraphic->GetParent())
        return;
    // The parent's children stand in its own frame: the pointer is taken there first.
    gui::CComponent* parent = m_pDlgGraphic->GetParent();
    const CRectangle frame = parent->GetScreenRect();
    // The child found at the pointer has to be this page's dialog, so the page does not scroll
    // when another child is found there.
    if (parent->GetChildComponentReverseAt(pos.x - frame.left, pos.y - frame.top) != m_pDlgGraphic ||
        !m_pDlgGraphic->GetScreenRect().PtInRect(pos))
        return;
    // A full notch of 120 moves the panel by 12: up from 100 gives 88, and up from 5 stops at 0.
    const int value = std::clamp(m_pScbGraphicScroll->GetValue() - shDelta / 10, 0, m_pScbGraphicScroll->GetMaxValue());
    // The panel is not moved here; OnScrollBarChanged does that when the bar reports its new
    // value.
    m_pScbGraphicScroll->SetValue(value, 1);
}
