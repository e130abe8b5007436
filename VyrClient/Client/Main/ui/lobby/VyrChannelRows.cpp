// The channel dialogs' shared pieces.
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRows.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "gui/core/CComponent.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"

namespace vyr_channel {

gui::CStaticBox* Label(gui::CComponent* parent, const CRectangle& rect, unsigned int style)
{
    auto* label = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    // CreateFontStd takes a writable char pointer, so the face name sits in a local array.
    char face[] = "Default";
    label->CreateFontStd(face, 90, 0);
    label->Enable(false);
    return label;
}

gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

std::wstring RowName(int record)
{
    return DisplayText("DST_LOBBY_CHANNEL") + L" " + std::to_wstring(record + 1);
}

// Text key, colour and gauge position are picked first and set together at the end, so an unknown
// status returns before the row is touched. Under status 0 the load picks the text: 49 is not
// busy, 50 to 79 normal, 80 to 99 busy, 100 and more excess. Status 2 still shows the load on the
// gauge; status 1 sets it to 0.
void ShowState(gui::CProgressBar* gauge, gui::CStaticBox* state, const sVYR_GAME_SERVER_CHANNEL_INFO& record)
{
    const std::uint32_t load = Load(record);
    const char* key = nullptr;
    unsigned int colour = 0x59FF5E;
    int position = static_cast<int>(load);
    switch (Status(record)) {
    case 2: key = "DST_LOBBY_SERVER_LOCK", colour = 0xD47D17; break;
    case 1: key = "DST_LOBBY_SERVER_CHECK", colour = 0x2D0FD4, position = 0; break;
    case 0:
        key = load < 50    ? "DST_LOBBY_SERVER_NOT_BUSY"
              : load < 80  ? "DST_LOBBY_SERVER_NORMAL"
              : load < 100 ? "DST_LOBBY_SERVER_BUSY"
                           : "DST_LOBBY_SERVER_EXCESS";
        break;
    default: return;
    }
    gauge->SetPos(position);
    state->SetTextColor(colour, 1);
    state->SetText(DisplayText(key).c_str());
}

// Both ends of a row count as hits and the lower row number wins: y 132 ends row 0 and starts row
// 1, and gives row 0. barWidth is compared with x directly, so it acts as the right edge, not as a
// width from kBarLeft.
std::uint8_t RowAt(int x, int y, int barWidth)
{
    if (x < kBarLeft || x > barWidth)
        return kNoRow;
    for (int r = 0; r < kRows; ++r)
        if (y >= kHitTop + kRowPitch * r && y <= kHitTop + kRowPitch * (r + 1))
            return static_cast<std::uint8_t>(r);
    return kNoRow;
}
} // namespace vyr_channel
