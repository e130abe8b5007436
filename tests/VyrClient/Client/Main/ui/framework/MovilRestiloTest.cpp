// The touch restyle of a desktop dialog: entering hides the desktop widgets
// and frame and shows the touch ones, every frame keeps the layout centred
// for the screen, and leaving puts back what was shown and where.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"

namespace {

// A minimal restyle that supplies only the layout step and counts how often the base class asks
// for it. Everything else under test, such as hiding, restoring and centring, comes from
// CMovilRestilo.
class RestyleTest : public CMovilRestilo
{
public:
    // Sets the size that the base class then centres. The width follows a narrow screen, the
    // height stays at 500, so a small screen exercises both a base that fits and one that does
    // not. It reads m_iAnchoPantalla, which must be set before the call.
    void Disponer() override
    {
        ++disposed;
        m_iAnchoBase = std::min(m_iAnchoPantalla, 600);
        m_iAltoBase = 500;
    }
    // A touch widget is hidden when registered, because the dialog starts in its desktop form and
    // entering is what shows it.
    void AddTouch(gui::CComponent* widget)
    {
        widget->Show(false);
        m_vecMovil.push_back(widget);
    }
    int disposed = 0;
};

class TouchRestyleTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        dialog = std::make_unique<dlgtest::PlainDialog>("Restyled");
        ASSERT_EQ(dialog->Create(), 1);
        root = dynamic_cast<gui::CDialog*>(dialog->GetRoot());
        ASSERT_NE(root, nullptr);
        root->SetPosition(CRectangle(40, 30, 340, 230));
        root->AddSurface(GuiColor(20, 20, 40, 255, 300, 200));
        gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
        shown = new gui::CPanel(CRectangle(0, 0, 10, 10), root, surfaces);
        // One desktop panel is visible and one hidden at capture, so the tests can tell restoring
        // the earlier state from simply showing everything.
        hidden = new gui::CPanel(CRectangle(0, 20, 10, 30), root, surfaces);
        hidden->Show(false);
        dialog->SetMovable(1);
        // The capture comes after both desktop panels exist and before the touch panel is created.
        // If the touch panel were already under the root, it could be taken for a desktop widget
        // and hidden on entry.
        restyle.CapturarPc(dialog.get(), root);
        touch = new gui::CPanel(CRectangle(0, 0, 50, 50), root, surfaces);
        restyle.AddTouch(touch);
    }
    // The dialog is destroyed while the GUI is still up, before the base fixture takes that down.
    // The panels are not deleted here, as they hang under the dialog's root.
    void TearDown() override
    {
        dialog->Destroy();
        dialog.reset();
        GuiFixture::TearDown();
    }
    std::unique_ptr<dlgtest::PlainDialog> dialog;
    gui::CDialog* root = nullptr;
    gui::CPanel* shown = nullptr;
    gui::CPanel* hidden = nullptr;
    gui::CPanel* touch = nullptr;
    RestyleTest restyle;
};

TEST_F(TouchRestyleTest, EnteringSwapsTheDesktopWidgetsForTheTouchOnesAndLeavingPutsThemBack)
{
    restyle.SalirBase();
    EXPECT_TRUE(shown->IsVisible()) << "leaving without entering changes nothing";
    EXPECT_EQ(root->GetSurface()->size(), 1u);

    dialog->SetMovable(1);
    EXPECT_TRUE(root->IsMovable()) << "the switch reaches the root";
    restyle.EntrarBase();
    EXPECT_TRUE(restyle.EnBase());
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_TRUE(touch->IsVisible());
    EXPECT_TRUE(root->GetSurface()->empty()) << "the desktop frame is not drawn";
    EXPECT_EQ(dialog->GetMovable(), 0);
    EXPECT_FALSE(root->IsMovable()) << "the root itself no longer drags";

    // The desktop code goes on running under the touch layout and may show its panels at any time,
    // so hiding them once on entry is not enough: MantenerBase hides them again.
    shown->Show(true); // the desktop logic switching a tab
    restyle.MantenerBase();
    EXPECT_FALSE(shown->IsVisible()) << "a desktop panel never shows through";

    restyle.SalirBase();
    EXPECT_FALSE(restyle.EnBase());
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(hidden->IsVisible()) << "hidden on entry, hidden after";
    EXPECT_FALSE(touch->IsVisible());
    EXPECT_EQ(root->GetSurface()->size(), 1u);
    // Entering and MantenerBase may move and resize the root, so leaving has to bring back the
    // rectangle set in SetUp as well as the frame's one surface.
    EXPECT_EQ(root->GetPosition(), CRectangle(40, 30, 340, 230));
}

TEST_F(TouchRestyleTest, TheLayoutIsRemadeForEachScreenSizeAndCentredOnIt)
{
    // `disposed` is the running total of layouts since the start of the test, not the number made
    // for that row.
    struct Row {
        int width, height;
        int disposed;
        CRectangle at;
    };
    // At 1024 by 768 the base of 600 by 500 starts at (1024 - 600) / 2 = 212 and (768 - 500) / 2 =
    // 134. At 500 by 400 the width shrinks to 500 and the top would be -50, so it is held at 0 and
    // the bottom reaches 500.
    const Row rows[] = {
        {1024, 768, 1, CRectangle(212, 134, 812, 634)},
        {1024, 768, 1, CRectangle(212, 134, 812, 634)}, // the same screen lays out nothing again
        {1280, 720, 2, CRectangle(340, 110, 940, 610)},
        {500, 400, 3, CRectangle(0, 0, 500, 500)}, // smaller than the base: at 0, past the far edge
    };
    restyle.EntrarBase();
    for (const Row& row : rows) {
        global->m_iClientWidth = row.width;
        global->m_iClientHeight = row.height;
        restyle.MantenerBase();
        EXPECT_EQ(restyle.disposed, row.disposed) << row.width << "x" << row.height;
        EXPECT_EQ(root->GetPosition(), row.at) << row.width << "x" << row.height;
    }
    // The screen is still 500 by 400, so the fourth layout comes from the new entry alone: the
    // size remembered from the earlier stay must not suppress it.
    restyle.SalirBase();
    restyle.EntrarBase();
    restyle.MantenerBase();
    EXPECT_EQ(restyle.disposed, 4) << "every entry lays out once";
}

} // namespace
