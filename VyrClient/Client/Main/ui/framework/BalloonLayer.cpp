/*
 * Sets up a balloon layer, measures its speech texts and orders its balloons by distance. The
 * creating step loads the pages, registers the layer and makes a hidden box; that box is later
 * handed to the measuring step, which reads the line count and fitting width from it. Without a
 * box the text comes back with both numbers at zero.
 */
#include "VyrClient/Client/Main/ui/framework/BalloonLayer.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/GuiUtility.h"
#include "gui/widgets/CStaticBox.h"

namespace vyr_balloon {

gui::CComponent* CreateBalloonLayer(CQelPLGui& layer, int priority, gui::CStaticBox*& measure)
{
    if (!layer.CQelPLGui::Create("", "gui\\Balloon.srf", "gui\\Balloon.frm"))
        return nullptr;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    bridge->AddGui(&layer);
    layer.CreateComponents(bridge->GetGuiManager());
    gui::CComponent* root = layer.GetComponent("dlgMain");
    if (!root)
        return nullptr;
    root->Show(true);
    root->Enable(false);
    root->SetPriority(static_cast<unsigned short>(priority));
    measure = new gui::CStaticBox(CRectangle(400, 300, 611, 370), root, bridge->GetSurfaceManager(), 4, 0);
    char font[] = "Default";
    measure->CreateFontStd(font, 95, 0);
    measure->Enable(false);
    measure->Show(false);
    return root;
}

std::wstring MeasureBalloonText(gui::CStaticBox* measure, const std::wstring& text, int& lines, int& width)
{
    lines = 0;
    width = 0;
    std::wstring shown = text;
    if (measure) {
        measure->SetText(text.c_str());
        lines = measure->GetLineCount();
        width = measure->GetFitWidthToString();
        shown = measure->GetText();
    }
    // Escapes already in the text go first; in the other order this would strip the ones just
    // written.
    gui::RemoveCStyleLineFeed(shown);
    gui::ChangeLineFeedToCStyle(shown);
    return shown;
}

// A sort comparison: distances 10 and 4 give -1, which puts the 10 in front.
int FartherFirst(float a, float b)
{
    if (a == b)
        return 0;
    return a < b ? 1 : -1;
}

} // namespace vyr_balloon
