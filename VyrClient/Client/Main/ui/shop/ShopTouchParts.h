// What the shops' and carts' touch layouts share: their palette, their
// flat panels and fixed labels, an icon on a panel, the script's root made
// and given back, and the steps of the page and count buttons.
#pragma once
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "gui/core/CSignal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CGamePacketGenerator;
class CQelPLGui;
struct sITEM_TBLDAT;
namespace gui {
class CTexture;
} // namespace gui

namespace ShopTouchParts {

constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kCaption = 0xC8B8B4;
constexpr unsigned int kBlue = 0x82CDFF;
constexpr unsigned int kTitle = 0x32AAFF;
constexpr unsigned int kShort = 0x646EFF;
constexpr unsigned int kDim = 0xBEBEBE;
constexpr unsigned int kLeft = 4, kCentre = 8, kRight = 16;

CGamePacketGenerator* Game();
// The client's size, 1024 x 768 before there is a client.
int ScreenWidth();
int ScreenHeight();
std::wstring TableText(int category, std::uint32_t id);
// A good bought for a while: it goes through the extension dialog.
bool Timed(const sITEM_TBLDAT* record);
// The jobs of the merchants who sell for tournament points.
bool TournamentMerchant(std::uint8_t job);

void SetColour(gui::CStaticBox* label, unsigned int rgb);
// A label and a panel the pointer passes through.
gui::CStaticBox* Label(gui::CComponent* parent, int w, int h, int size, unsigned int colour, unsigned int align);
gui::CPanel* Flat(gui::CComponent* parent, const SGuiTouchLook& look, int w, int h);
// The item window closed when the owner asked for it.
void HideInfoOf(int owner);

// The script's components made under the manager's root; its "dlgMain", or nothing.
gui::CComponent* OpenScript(CQelPLGui& dialog, const std::string& rsr, const std::string& srf, const std::string& frm);
// The slots and the script's components given back before the dialog's own Destroy.
void DropScript(CQelPLGui& dialog, std::vector<gui::CSlot>& slots, gui::CComponent*& dlgMain, gui::CComponent*& root);
// The script's face hidden, its images and components, under the touch layout; false without a dialog.
bool HideScriptFace(gui::CComponent* dlgMain);

// The shop's dialog closed, a repair or identify mode the shop set ended first.
void CloseShopDialog(int dialogId);
// The NPC's shop of that kind asked of the server; a tournament merchant's is its event item shop.
void AskShop(std::uint32_t npcHandle, std::uint8_t kind);
// The NPC out of its talk pose as its shop closes; true while the NPC talk goes on, the shop kept open
// then, and `askEnd` called once the talk is leaving.
bool KeptForTalk(std::uint32_t npc, std::uint32_t none, const std::function<void()>& askEnd);
// The layout, 780 wide, against the screen's right edge from 12 down to 12 above its foot (a screen of
// 796 x 624 at the least), its back panel filling it; the layout's left edge on the screen.
int DockRight(gui::CComponent* dlgMain, gui::CPanel* back);
// "page / pages" and the arrows, shown only over more than one page; an arrow answers where it leads.
void ShowPages(gui::CStaticBox* label, gui::CButton* prev, gui::CButton* next, int page, int pages);
// A page or count button's step; true when the value changed.
bool PageBack(int& page);
bool PageOn(int& page, int pages);
bool CountDown(int& count);

} // namespace ShopTouchParts
