// The window in which the guild master composes the guild's emblem: a mark
// and a frame picked from two scrolling rows of four part images (the
// background follows the frame), a palette colour for each of the three, a
// preview, and the create or change request. Its opener makes, places, links
// and unmakes it; a refused request enables it again with the choice kept.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"
#include "gui/core/CTexture.h"
#include "presentation/character/QelPLEmblemFactor.h"

class CKey;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CGuildEmblemMakerGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kRows = 2, kSlots = 4, kPaletteCells = 32;
    static constexpr std::uint8_t kNone = 255, dSLOTSTUFF_TYPE_PALETTE = 3;
    static constexpr int kClosed = 10, kRefused = 11;

    explicit CGuildEmblemMakerGui(const char* name);
    ~CGuildEmblemMakerGui() override;

    bool Create();
    void Destroy() override;
    void UpdateBeforeCamera(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void Active(bool show);

    void SetTextureStuff(signed char type, unsigned int first);
    std::uint8_t PtInRectStuffEmblem(signed char row, int x, int y) const;
    std::uint8_t PtInRectPalette(int x, int y) const;

    void OnClicked_LeftAButton(gui::CComponent*);
    void OnClicked_LeftBButton(gui::CComponent*);
    void OnClicked_RightAButton(gui::CComponent*);
    void OnClicked_RightBButton(gui::CComponent*);
    void OnClicked_MarkColorButton(gui::CComponent*);
    void OnClicked_FrameColorButton(gui::CComponent*);
    void OnClicked_BackgroundColorButton(gui::CComponent*);
    void OnClicked_OKButton(gui::CComponent*);
    void OnClicked_CancelButton(gui::CComponent*);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);

    // What the window holds, for its checks.
    const sEmblemFactor& Factor() const { return m_Factor; }
    std::uint8_t SlotPart(int row, int slot) const { return m_aSlots[Index(row, slot)].byPart; }
    bool SlotHasImage(int row, int slot) const { return m_aSlots[Index(row, slot)].surface.GetTexture() != nullptr; }
    std::uint8_t ColorTarget() const { return m_byColorTarget; }
    bool HasPreview() const { return m_Preview.GetTexture() != nullptr; }
    gui::CButton* Button(const char* name) const;
    // Where slot `slot` of row `row` and palette cell `cell` lie inside the window.
    static CRectangle SlotRect(int row, int slot);
    static CRectangle PaletteRect(int cell);

private:
    struct SSlot {
        std::uint8_t byPart = kNone;
        CSurfaceGui surface;
    };
    static std::size_t Index(int row, int slot) { return static_cast<std::size_t>(row * kSlots + slot); }
    const std::vector<unsigned char>& PartList(int row) const { return m_avecParts[static_cast<std::size_t>(row)]; }
    void Scroll(int row, bool forward);
    void PickColorTarget(std::uint8_t target);
    void ReleasePreview();
    void PlaceSlots();

    // The slot pressed with the mouse: row A (0), row B (1) or the palette, and its index.
    struct sMouseInfo {
        std::uint8_t bySlotType = kNone;
        std::uint8_t bySlotIdx = kNone;
    } m_MouseInfo;
    int m_aiSelected[kRows] = {-1, -1};
    gui::CStaticBox* m_pTitle = nullptr;
    std::array<gui::CButton*, 11> m_apButtons{};
    std::vector<gui::CSlot> m_vecSlots;
    std::array<SSlot, kRows * kSlots> m_aSlots{};
    std::uint8_t m_byColorTarget = kNone;
    std::uint8_t m_byPaletteHover = kNone;
    int m_bSlotHover = 0;
    CSurfaceGui m_aSelect[kRows];
    CSurfaceGui m_SlotHover;
    CSurfaceGui m_PaletteHover;
    CSurfaceGui m_Preview;
    std::vector<unsigned char> m_avecParts[kRows];
    sEmblemFactor m_Factor{kNone, kNone, kNone, 0, 0, 0};
    // Wraps the preview without a reference of its own: the name releases it.
    std::unique_ptr<gui::CTexture> m_pPreviewTexture;
    std::string m_strPreviewName;
    int m_bEmblemChanged = 1;
    bool m_bLinked = false;
    bool m_bInUpdateList = false;
};
