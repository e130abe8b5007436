#include "VyrClient/Client/Main/ui/options/COptionGraphic.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/logic/VyrOptionFileSliders.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsMsg.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"

namespace coptiongraphic_detail {
constexpr unsigned int kApplyFlags = 0x11110111;
constexpr unsigned int kGamma = 2003, kWindowMode = 2004, kPreset = 2005, kFps = 2021;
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
constexpr int kPresets[3][COptionGraphic::DETAILS] = {
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {2, 2, 1, 0, 1, 2, 0, 1, 0, 1},
    {3, 3, 1, 1, 1, 3, 1, 1, 1, 2},
};
struct SLabel {
    const char* name;
    const char* text;
    const char* tip;
};
constexpr SLabel kLabels[] = {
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

// The scrolled panel and all inside it are cut at the page's edge.
void ClipAll(gui::CComponent* component)
{
    component->SetClippingMode(true);
    for (gui::CComponent* child : component->GetChildren())
        ClipAll(child);
}
} // namespace coptiongraphic_detail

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
    if (!m_pDlgGraphic || !m_pDlgGraphicList || !m_pScbGraphicScroll || !m_pStbGammaTitle || !m_pScbGamma ||
        !m_pScbFps || !m_pScbPreset || !m_pBtnWindowMode)
        return false;
    for (int d = 0; d < DETAILS; ++d) {
        if (kSliders[d]) {
            m_apSlider[d] = dynamic_cast<gui::CScrollBar*>(GetComponent(kSliders[d]));
            if (!m_apSlider[d])
                return false;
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
            box->SetText(OptionText(label.text));
            if (label.tip)
                box->SetToolTip(std::wstring(OptionText(label.tip)));
        }
    if (auto* fpsTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbFpsTitle"))) {
        fpsTitle->SetText(L"FPS Limit");
        fpsTitle->SetToolTip(std::wstring(L"FPS Limit"));
    }
    for (const SToggleText& toggle : kToggleTexts)
        if (auto* button = dynamic_cast<gui::CButton*>(GetComponent(toggle.name))) {
            button->SetText(OptionText(toggle.text));
            button->SetToolTip(std::wstring(OptionText(toggle.tip)));
            button->SetTextStyle(4);
            button->SetTextCoord(17, 0);
        }
    ClipAll(m_pDlgGraphicList);
    m_pScbGamma->SetRange(0, 100);
    m_pScbFps->SetRange(30, 240);
    m_pScbPreset->SetRange(0, 3);
    const int listBottom = m_pDlgGraphicList->GetScreenRect().bottom;
    const int pageBottom = m_pDlgGraphic->GetScreenRect().bottom;
    m_pScbGraphicScroll->SetRange(0, std::max(0, listBottom - pageBottom));

    m_vecSlots.push_back(m_pScbFps->SigSliderMoved().Connect(this, &COptionGraphic::OnFpsSliderMoved));
    m_vecSlots.push_back(m_pScbFps->SigValueChanged().Connect(this, &COptionGraphic::OnFpsSliderMoved));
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
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        m_vecSlots.push_back(
            guis->GetGuiManager()->SigCaptureWheelMove().Connect(this, &COptionGraphic::OnAbsoluteMouseWheel));
    m_pScbFps->SetValue(Logic_OptionControlOfStored(kFps), 1);
    SetFpsToolTip(m_pScbFps->GetValue());
    return true;
}

int COptionGraphic::GetDetail(int nDetail) const
{
    if (m_apSlider[nDetail])
        return m_apSlider[nDetail]->GetValue();
    return m_apToggle[nDetail]->IsDown() ? 1 : 0;
}

void COptionGraphic::SetDetail(int nDetail, int nValue)
{
    if (m_apSlider[nDetail])
        m_apSlider[nDetail]->SetValue(nValue, 0);
    else
        m_apToggle[nDetail]->SetDown(nValue != 0);
}

void COptionGraphic::SetPreset(int nPreset)
{
    if (m_pScbPreset->GetValue() != nPreset)
        m_pScbPreset->SetValue(nPreset, 1);
    if (nPreset < 0 || nPreset > 2)
        return;
    for (int d = 0; d < DETAILS; ++d)
        SetDetail(d, coptiongraphic_detail::kPresets[nPreset][d]);
}

void COptionGraphic::SetFpsToolTip(int nValue)
{
    m_pScbFps->SetToolTip(std::to_wstring(nValue));
}

void COptionGraphic::OnOtherDataChanged(int)
{
    m_pScbPreset->SetValue(3, 1);
}

void COptionGraphic::OnOtherDataToggled(gui::CComponent*, bool)
{
    m_pScbPreset->SetValue(3, 1);
}

void COptionGraphic::SetGammaValue(int nValue)
{
    coptiongraphic_detail::Store()->SetData(coptiongraphic_detail::kGamma, Logic_OptionStoredFromControl(2003, nValue));
}

void COptionGraphic::EnableGamma(bool bFullScreen)
{
    m_pStbGammaTitle->SetTextColor(bFullScreen ? coptiongraphic_detail::kWhite : coptiongraphic_detail::kGrey, 1);
    m_pScbGamma->Enable(bFullScreen);
}

void COptionGraphic::OnInit()
{
    using namespace coptiongraphic_detail;
    CQelStorageManager* store = Store();
    m_pScbGamma->SetValue(Logic_OptionControlOfStored(kGamma), 1);
    const bool windowed = store->GetBoolData(kWindowMode);
    EnableGamma(!windowed);
    m_pBtnWindowMode->SetDown(windowed);
    // The touch window stores the cap too: read it each time, not only when created.
    m_pScbFps->SetValue(Logic_OptionControlOfStored(kFps), 1);
    const int preset = store->GetIntData(kPreset);
    SetPreset(preset);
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
    store->SetData(kFps, m_pScbFps->GetValue());
    store->SetData(kWindowMode, m_pBtnWindowMode->IsDown());
    store->SetData(kPreset, m_pScbPreset->GetValue());
    // The storage's order: ranges, shadows and water, effects, outline, weather, texture.
    constexpr int kOrder[DETAILS] = {TERRAIN, OBJECT, TERRAIN_SHADOW, WATER,   CHARACTER_SHADOW,
                                     MAGIC,   HDR,    OUTLINE,        WEATHER, TEXTURE};
    for (int d : kOrder) {
        if (m_apSlider[d])
            store->SetData(kKeys[d], GetDetail(d));
        else
            store->SetData(kKeys[d], GetDetail(d) != 0);
    }
    store->ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, kApplyFlags);
}

void COptionGraphic::OnCancel()
{
    m_pScbFps->SetValue(Logic_OptionControlOfStored(coptiongraphic_detail::kFps), 1);
}

void COptionGraphic::OnReset()
{
    using namespace coptiongraphic_detail;
    const CQelStorageMTContainer* table = CQelStorageMTContainer::GetInstance();
    if (!Store()->GetBoolData(kWindowMode))
        m_pScbGamma->SetValue(Logic_OptionControlFromStored(kGamma, table->GetDefaultFloat(kGamma)), 1);
    m_pBtnWindowMode->SetDown(table->GetDefaultBool(kWindowMode));
    SetPreset(table->GetDefaultInt(kPreset));
    m_pScbFps->SetValue(Logic_OptionControlOfStored(kFps), 1);
    SetFpsToolTip(m_pScbFps->GetValue());
}

void COptionGraphic::OnHandleEvents(RWS::CMsg& msg)
{
    if (msg.pData)
        EnableGamma(*static_cast<const bool*>(msg.pData));
}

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
    m_pDlgGraphicList->SetPosition(0, -nValue);
}

void COptionGraphic::OnAbsoluteMouseWheel(int, short shDelta, CPos& pos)
{
    if (!m_pDlgGraphic->IsVisibleTruly() || !m_pDlgGraphic->GetParent())
        return;
    if (m_pDlgGraphic->GetParent()->GetChildComponentReverseAt(pos.x, pos.y) != m_pDlgGraphic ||
        !m_pDlgGraphic->GetScreenRect().PtInRect(pos))
        return;
    const int value = std::clamp(m_pScbGraphicScroll->GetValue() - shDelta / 10, 0, m_pScbGraphicScroll->GetMaxValue());
    m_pScbGraphicScroll->SetValue(value, 1);
}
