#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"

namespace touch_cards {

std::vector<gui::CComponent*> DesktopChildren(gui::CDialog& main)
{
    return {main.GetChildren().begin(), main.GetChildren().end()};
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

bool PageOn(int& page, int pages)
{
    if (page >= pages - 1)
        return false;
    ++page;
    return true;
}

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
