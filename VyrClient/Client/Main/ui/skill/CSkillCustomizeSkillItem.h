// A skill tree's node (a box with its skill's icon, its background telling
// the kind of skill and whether it is learned, its SP and RP buttons) and its
// connector lines, as widgets under the tree container. Where they sit comes
// from SkillTreeLineGeometry and their looks from SkillTreeNodeLook.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/skill/SkillTreeLineGeometry.h"
#include "gui/core/CSurface.h"
#include "shared/tables/Table.h"

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CSurfaceManager;
class CTexture;
} // namespace gui

class CSkillCustomizeSkillItem;

class CSkillCustomizeLineItem
{
public:
    enum KIND : std::uint8_t { UPGRADE = 0, OPTION = 1 };

    CSkillCustomizeLineItem(gui::CComponent* parent, std::uint8_t kind, std::uint8_t beginSide, std::uint8_t endSide,
                            const CSkillCustomizeSkillItem& begin, const CSkillCustomizeSkillItem& end,
                            const std::string& lineName, std::string* error);
    ~CSkillCustomizeLineItem();
    CSkillCustomizeLineItem(const CSkillCustomizeLineItem&) = delete;
    CSkillCustomizeLineItem& operator=(const CSkillCustomizeLineItem&) = delete;

    void SetActive(bool active);
    bool IsActive() const { return m_bActive; }
    std::uint8_t GetKind() const { return m_byKind; }
    // The lowest bottom edge of its segments, in the container.
    std::int32_t GetBottom() const;
    const std::vector<skill_tree::LineSegment>& GetSegments() const { return m_vecSegments; }

private:
    gui::CSurface LineSurface(const std::string& name, const skill_tree::Rect& rect) const;

    std::vector<skill_tree::LineSegment> m_vecSegments;
    gui::CPanel* m_pPanel = nullptr;
    gui::CSurfaceManager* m_pSurfaces = nullptr;
    std::uint8_t m_byKind;
    bool m_bActive = false;
};

class CSkillCustomizeSkillItem
{
public:
    // `error` (may be null) collects the record's faults.
    CSkillCustomizeSkillItem(gui::CComponent* parent, std::uint8_t kind, sTBLDAT* record, bool mastery, std::int32_t x,
                             std::int32_t y, gui::CSurfaceManager* surfaces, std::string* error);
    ~CSkillCustomizeSkillItem();
    CSkillCustomizeSkillItem(const CSkillCustomizeSkillItem&) = delete;
    CSkillCustomizeSkillItem& operator=(const CSkillCustomizeSkillItem&) = delete;

    // Chooses the not-learned or learned background; says which buttons the record needs.
    void SetActive(bool learned, std::string* error = nullptr, bool* needSP = nullptr, bool* needRP = nullptr);
    void SetInitSkill();
    void SetSkillData(sTBLDAT* record);
    // A texture someone else owns (the learned skill's icon).
    void SetIconTexture(gui::CTexture* texture);
    // The icon drawn that many pixels in on every side (a pressed icon), 0 for its own size.
    void SetIconInset(int inset);
    int GetIconInset() const { return m_iIconInset; }
    void SetLineActive(bool active, std::uint8_t lineKind);
    std::int32_t GetBottomPos() const;
    void Show(bool show);
    bool IsShow() const;
    void SetColor(unsigned char red, unsigned char green, unsigned char blue);
    void AddLine(std::unique_ptr<CSkillCustomizeLineItem> line) { m_vecLines.push_back(std::move(line)); }

    std::uint8_t GetKind() const { return m_byKind; }
    TBLIDX GetBaseIndex() const { return m_tblidxBase; }
    sTBLDAT* GetCurrentRecord() const { return m_pRecord; }
    bool IsMastery() const { return m_bMastery; }
    bool IsLearnedLook() const { return m_bLearnedLook; }
    const skill_tree::Rect& GetPanelRect() const { return m_rtPanel; }
    gui::CPanel* GetNodePanel() const { return m_pNode; }
    gui::CPanel* GetIconPanel() const { return m_pIcon; }
    gui::CButton* GetSPButton() const { return m_pSP; }
    gui::CButton* GetRPButton() const { return m_pRP; }
    gui::CStaticBox* GetNameBox() const { return m_pName; }
    gui::CTexture* GetIconTexture() const { return m_pTexture; }
    bool OwnsTexture() const { return m_bOwnTexture; }
    const std::vector<std::unique_ptr<CSkillCustomizeLineItem>>& GetLines() const { return m_vecLines; }

private:
    void ReleaseTexture();
    void ShowTexture(gui::CTexture* texture);

    gui::CSurfaceManager* m_pSurfaces = nullptr;
    gui::CPanel* m_pNode = nullptr;
    gui::CPanel* m_pIcon = nullptr;
    gui::CButton* m_pSP = nullptr;
    gui::CButton* m_pRP = nullptr;
    gui::CStaticBox* m_pName = nullptr;
    std::vector<std::unique_ptr<CSkillCustomizeLineItem>> m_vecLines;
    skill_tree::Rect m_rtPanel;
    TBLIDX m_tblidxBase = INVALID_TBLIDX;
    sTBLDAT* m_pRecord = nullptr;
    gui::CTexture* m_pTexture = nullptr;
    std::uint8_t m_byKind;
    bool m_bMastery;
    bool m_bOwnTexture = false;
    bool m_bLearnedLook = false;
    int m_iIconInset = 0;
};
