/*
 * Switches one dialog between a desktop and a touch face, and pages the touch cards. NoteDesktop
 * has to run before touch widgets are added, as it records every child it finds; ShowTouchFace and
 * ShowDesktopFace then swap the faces through the same SDesktopFace.
 */
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"

#include <list>

namespace touch_cards {

// Appends to `shown` without clearing it, so it is meant for a fresh SDesktopFace.
gui::CDialog* NoteDesktop(gui::CComponent* main, SDesktopFace& desktop)
{
    auto* dialog = dynamic_cast<gui::CDialog*>(main);
    if (dialog)
        for (gui::CComponent* child : dialog->GetChildren())
            desktop.shown.emplace_back(child, child->IsVisible());
    return dialog;
}

void ShowTouchFace(gui::CDialog& main, SDesktopFace& desktop, std::span<gui::CComponent* const> touch)
{
    for (auto& [child, visible] : desktop.shown) {
        // Visibility is read again before hiding. Two calls without ShowDesktopFace between them
        // would note every widget as hidden and the backdrop as empty.
        visible = child->IsVisible();
        child->Show(false);
    }
    if (std::list<gui::CSurface>* surfaces = main.GetSurface()) {
        desktop.surfaces.assign(surfaces->begin(), surfaces->end());
        surfaces->clear();
    }
    for (gui::CComponent* component : touch)
        component->Show(true);
}

void ShowDesktopFace(gui::CDialog& main, const SDesktopFace& desktop)
{
    for (gui::CComponent* child : main.GetChildren())
        child->Show(false);
    if (std::list<gui::CSurface>* surfaces = main.GetSurface())
        surfaces->assign(desktop.surfaces.begin(), desktop.surfaces.end());
    for (const auto& [child, visible] : desktop.shown)
        child->Show(visible);
}

int CardOf(std::span<gui::CButton* const> buttons, const gui::CComponent* pressed)
{
    for (std::size_t j = 0; j < buttons.size(); ++j)
        if (buttons[j] == pressed)
            return static_cast<int>(j);
    return -1;
}

bool PageBack(int& page)
{
    if (page <= 0)
        return false;
    --page;
    return true;
}

// With 3 pages, 1 goes on to 2 and 2 stays. With 0 pages, page 0 stays as well.
bool PageOn(int& page, int pages)
{
    if (page >= pages - 1)
        return false;
    ++page;
    return true;
}

// `icons` needs at least as many entries as `textures`. The panel drops its surface before the
// texture is deleted, so it is not left pointing at it, and the nulled entry keeps a second call
// from deleting it again.
void ReleaseIcons(std::span<gui::CPanel* const> icons, std::span<gui::CTexture*> textures, int side)
{
    for (std::size_t j = 0; j < textures.size(); ++j) {
        if (!textures[j])
            continue;
        if (icons[j]) {
            icons[j]->ClearSurface();
            icons[j]->AddSurface(GuiColor(255, 255, 255, 255, side, side));
            icons[j]->Show(false);
        }
        Logic_DeleteTexture(textures[j]);
        textures[j] = nullptr;
    }
}

} // namespace touch_cards
