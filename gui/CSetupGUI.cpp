// GUI start-up in its fixed order; the component types come from their one list.
#include "gui/CSetupGUI.h"

#include "gui/widgets/CFlash_Generic.h"
#include "gui/core/CFontManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlMetaTagContainter.h"
#include "gui/widgets/CInputBox_Generic.h"
#include "gui/widgets/CParticleDoc.h"
#include "gui/core/UiScale.h"
#include "gui/GuiComponentTypes.h"

namespace gui {
CGUIManager* CSetupGUI::m_pGuiManager = nullptr;

bool CSetupGUI::Init(HWND__* window, int width, int height, CGUIManager* manager, char* fontTable, char* metaTags,
                     char* flashFonts, char* particleScript)
{
    RegisterGuiComponentTypes();
    CInputBox_Generic::StaticOnCreateDevice(window);
    // Departure [gui-setup-undone-on-failure]: a start that stops here undoes what it made (the
    // component types, the movie manager, the fonts read so far), since no Deinit follows it.
    const auto fail = [] {
        GetGuiFontManager()->Terminate();
        Deinit();
        m_pGuiManager = nullptr;
        return false;
    };
    if (!CFlash_Generic::CreateFlashManager(window))
        return fail();
    if (!CFlash_Generic::ParseFlashFont(flashFonts))
        return fail();
    m_pGuiManager = manager;
    escala_ui::CargarConfig(nullptr);
    ApplyScreenSize(width, height);
    if (!GetGuiFontManager()->Initialize(fontTable))
        return fail();
    CHtmlMetaTagContainter::GetInstance()->SetHtmlFromFile(metaTags);
    CParticleDoc::GetInstance()->Load(particleScript);
    return true;
}

void CSetupGUI::ApplyScreenSize(int width, int height)
{
    escala_ui::ConfigurarPantalla(width, height);
    int virtualWidth = width;
    int virtualHeight = height;
    escala_ui::TamanoVirtual(width, height, &virtualWidth, &virtualHeight);
    if (m_pGuiManager)
        m_pGuiManager->SetSize(virtualWidth, virtualHeight);
    CFlash_Generic::SetScreenSize(width, height);
}

void CSetupGUI::Resize(int width, int height, int)
{
    ApplyScreenSize(width, height);
}

void CSetupGUI::Deinit()
{
    UnregisterGuiComponentTypes();
    CFlash_Generic::DeleteFlashManager();
}
} // namespace gui
