// What the NPC shop's and the point shop's touch layouts share: the touch
// operations both name, their tab, page, selection and count, the cells and
// detail column widgets both have, and the page and count buttons' steps.
#pragma once
#include "gui/core/CSignal.h"

#include <array>
#include <vector>

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTexture;
} // namespace gui

class CShopTouchPages
{
public:
    static constexpr int kCells = 15;

    CShopTouchPages() { m_aiMvCellEntry.fill(-1); }
    virtual ~CShopTouchPages() = default;

    // The touch layout.
    virtual void MovilCrear() = 0;
    virtual void MovilUbicar() = 0;
    virtual void MovilRefrescar() = 0;
    virtual void MovilReunir() = 0;
    virtual void MovilLimpiar() = 0;
    virtual void MovilLiberarTex() = 0;
    virtual void MovilOnTab(gui::CComponent* button) = 0;
    virtual void MovilOnCelda(gui::CComponent* button) = 0;
    void MovilOnPrev(gui::CComponent* = nullptr);
    void MovilOnNext(gui::CComponent* = nullptr);
    void MovilOnMenos(gui::CComponent* = nullptr);
    void MovilOnMas(gui::CComponent* = nullptr);
    void MovilOnMax(gui::CComponent* = nullptr);

    // What the layout shows, for tests.
    int GetMvTab() const { return m_iMvTab; }
    int GetMvCount() const { return m_iMvCount; }
    gui::CButton* GetMvCell(int c) const { return m_apMvCell[c]; }

protected:
    // The page and count buttons under the root, in the grey look, their taps linked to the steps above.
    void CreateStepButtons(gui::CComponent* root, std::vector<gui::CSlot>& slots);
    // What else a count step undoes before the redraw.
    virtual void OnCountStep() {}

    int m_iMvTab = -1;
    int m_iMvPage = 0;
    int m_iMvPages = 1;
    int m_iMvSel = -1;
    int m_iMvSelPos = -1;
    int m_iMvCount = 1;
    int m_iMvLeft = 0;
    int m_bMvRefresh = 0;
    std::array<int, kCells> m_aiMvCellEntry{};
    std::array<gui::CTexture*, kCells + 1> m_apMvTex{};
    bool m_bTouchBuilt = false;

    gui::CPanel* m_pMvBack = nullptr;
    gui::CButton* m_pMvClose = nullptr;
    gui::CPanel* m_pMvTabMark = nullptr;
    std::array<gui::CButton*, kCells> m_apMvCell{};
    gui::CPanel* m_pMvCellMark = nullptr;
    gui::CStaticBox* m_pMvEmpty = nullptr;
    gui::CPanel* m_pMvIcon = nullptr;
    gui::CStaticBox* m_pMvName1 = nullptr;
    gui::CStaticBox* m_pMvName2 = nullptr;
    gui::CStaticBox* m_pMvCountLabel = nullptr;
    gui::CStaticBox* m_pMvTotal = nullptr;
    gui::CStaticBox* m_pMvHint = nullptr;
    gui::CButton* m_pMvPrev = nullptr;
    gui::CButton* m_pMvNext = nullptr;
    gui::CButton* m_pMvMinus = nullptr;
    gui::CButton* m_pMvPlus = nullptr;
    gui::CButton* m_pMvMax = nullptr;
};
