// Every touch window on the two desktop sizes the client opens at (1024 x 768
// and the 1280 x 720 of a 1920 x 1080 display): each shown widget lies inside
// the screen and each label's text is drawn whole in its box with the game's
// own font.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/gui/GuiFontFixture.h"

#include <functional>
#include <sstream>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/touch/CMovilAvisoGui.h"
#include "VyrClient/Client/Main/ui/status/CMovilEquipoGui.h"
#include "VyrClient/Client/Main/ui/item/CMovilInventarioGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilMapaGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMenuGui.h"
#include "VyrClient/Client/Main/ui/options/CMovilOpcionesGui.h"
#include "VyrClient/Client/Main/ui/community/CMovilSocialGui.h"
#include "VyrClient/Client/Main/ui/touch/MobileHud.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "gui/core/CGuiFont.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/LineBreak.h"
#include "presentation/core/QelPLEvent.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tests/support/WrittenOnce.h"

namespace {

// Why a label's text is not all seen in its box; empty when it is.
std::string LabelCut(const gui::CStaticBox& box)
{
    const std::wstring text = box.GetText();
    // An empty label has nothing to cut, so it passes even without a font.
    if (text.empty())
        return {};
    const gui::CGuiFont* font = box.GetFont();
    if (!font)
        return "no font";
    const int lines = box.GetLineCount();
    // Index in the full text of the first character that the lines seen so far do not account for.
    int at = 0;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < lines; ++i) {
        const std::wstring line = box.GetLine(i);
        // Three dots are a cut only where the text itself does not have them at that place:
        // "Espera..." drawn whole passes, while "Clas..." drawn for "Clase nueva" is reported.
        if (line.ends_with(L"...") && text.compare(at, line.size(), line) != 0)
            return "cut with an ellipsis";
        const CPos pos = box.GetLinePosition(i);
        const SIZE size = font->GetTextWSize(line.c_str(), static_cast<int>(line.size()));
        if (pos.x < 0 || pos.x + size.cx > box.GetWidth())
            return "line " + std::to_string(i) + " " + std::to_string(size.cx) + " wide in " +
                   std::to_string(box.GetWidth());
        if (pos.y < 0 || pos.y + font->GetHeight() > box.GetHeight())
            return "line " + std::to_string(i) + " below the box (" + std::to_string(pos.y) + " + " +
                   std::to_string(font->GetHeight()) + " in " + std::to_string(box.GetHeight()) + ")";
        at += static_cast<int>(line.size());
        if (i + 1 < lines && at < length) {
            // The spaces at a line break belong to neither line and are stepped over here. "Tienes
            // carta" on two lines goes from 0 to 6, over the space to 7, and ends at 12, its full
            // length; without this step it would end at 11 and look undrawn.
            if (gui::IsBreakSpace(text[static_cast<std::size_t>(at)])) {
                while (at < length && gui::IsBreakSpace(text[static_cast<std::size_t>(at)]))
                    ++at;
            } else if (!gui::CanBreakBefore(text.c_str(), at, length)) {
                return "a word broken across lines";
            }
        }
    }
    // The box ran out of lines before the text ran out of characters.
    if (at < length)
        return "text left undrawn";
    return {};
}

std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// Walks what the player sees of a window and lists what falls off the screen or is cut.
void Check(const gui::CComponent* c, int w, int h, std::ostringstream& faults)
{
    // A hidden component takes its whole subtree out of the check, as none of it is seen.
    if (!c || !c->IsVisible())
        return;
    const CRectangle r = c->GetScreenRect();
    // Components without an area are not held to the screen, though their children still are. A
    // right edge equal to the width is inside.
    if (r.GetWidth() > 0 && r.GetHeight() > 0 && (r.left < 0 || r.top < 0 || r.right > w || r.bottom > h)) {
        faults << "off the screen (" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
        if (const auto* box = dynamic_cast<const gui::CStaticBox*>(c))
            faults << " \"" << Narrow(box->GetText()) << "\"";
        faults << "\n";
    }
    // Separate from the screen check, so one label can be listed for both faults.
    if (const auto* box = dynamic_cast<const gui::CStaticBox*>(c))
        if (const std::string cut = LabelCut(*box); !cut.empty())
            faults << "\"" << Narrow(box->GetText()) << "\": " << cut << "\n";
    for (const gui::CComponent* child : c->GetChildren())
        Check(child, w, h, faults);
}

// Loads the game's fonts before any window is made, so that labels are laid out and measured with
// them, then builds the same world as the game stage with slot names and a levelled avatar to fill
// the windows. Screen changes the client's size for windows opened later and for those already
// open.
class TouchLayoutFitTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        // Comes before anything of this fixture is made. TearDown still runs after a skip or a
        // failed assertion here, and made tells it which case it has.
        VYR_SKIP_UNLESS_INSTALLED(gui_test::GameFontsPresent(),
                                  "fonts-dejavu, fonts-unifont or fonts-wqy-zenhei not installed");
        ASSERT_TRUE(gui_test::LoadGameFonts());
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The slot names as the demo's texts give them.
        LoadTexts({{"DST_EQUIP_SLOT_TYPE_HAND", L"Mano"},
                   {"DST_EQUIP_SLOT_TYPE_SUB_WEAPON", L"Secundaria"},
                   {"DST_EQUIP_SLOT_TYPE_JACKET", L"Chaqueta"},
                   {"DST_EQUIP_SLOT_TYPE_PANTS", L"Pantal\u00F3n"},
                   {"DST_EQUIP_SLOT_TYPE_BOOTS", L"Botas"},
                   {"DST_EQUIP_SLOT_TYPE_GAUGEL", L"Gaugel"},
                   {"DST_EQUIP_SLOT_TYPE_NECKLACE", L"Collar"},
                   {"DST_EQUIP_SLOT_TYPE_DOGI", L"Dogi"},
                   {"DST_EQUIP_SLOT_TYPE_EARRING", L"Pendiente"},
                   {"DST_EQUIP_SLOT_TYPE_RING", L"Anillo"},
                   {"DST_EQUIP_SLOT_TYPE_HAIR", L"Pelo"},
                   {"DST_EQUIP_SLOT_TYPE_ACCESSORY1", L"Accesorio 1"},
                   {"DST_EQUIP_SLOT_TYPE_ACCESSORY2", L"Accesorio 2"},
                   {"DST_EQUIP_SLOT_TYPE_ACCESSORY3", L"Accesorio 3"}});
        world = std::make_unique<dlgtest::AvatarWorld>();
        MovilVentanas_EntrarMundo();
        MobileHud_ProcessEvent(nullptr);
        // Gives the windows that show the avatar a name, a level and an experience limit to draw.
        if (auto* attr = dynamic_cast<CQelSobAvatarAttr*>(world->avatar->GetSobAttr())) {
            attr->m_wstrName = L"Kael";
            attr->m_byLevel = 12;
            attr->m_uiMaxExp = 100;
        }
        // Set last. No early return lies between creating the dialog manager and this line, so
        // false means that none of what TearDown would undo exists.
        made = true;
    }
    void TearDown() override
    {
        if (made) {
            MovilVentanas_Destruir();
            world.reset();
            CDialogManager::DestoryInstance();
        }
        dlgtest::GuiFixture::TearDown();
    }
    // The screen as the client has it after a window of that size opened.
    void Screen(int w, int h)
    {
        // The stored size changes before the event goes out, so a handler that reads it finds the
        // new one.
        global->m_iClientWidth = w;
        global->m_iClientHeight = h;
        SQelPLEventResize resize{w, h, 0};
        RWS::CMsg msg(g_EventResize, &resize);
        RWS::_SendMsg(msg);
    }
    std::unique_ptr<dlgtest::AvatarWorld> world;
    bool made = false;
};

// One entry of the table: how to bring a window up and how to destroy it. The name appears only in
// failure messages.
struct Window {
    const char* name;
    // Opens the window (or one of its pages) and returns its root.
    std::function<gui::CComponent*()> open;
    std::function<void()> close;
};

template <class WindowClass>
Window Simple(const char* name)
{
    return {name,
            [] {
                // The cast on the null return gives both returns of the lambda one type, which its
                // deduced return type requires.
                WindowClass* v = WindowClass::Instancia();
                if (!v)
                    return static_cast<gui::CComponent*>(nullptr);
                v->Abrir();
                return v->GetRoot();
            },
            [] { WindowClass::Destruir(); }};
}

Window SocialTab(const char* name, int tab)
{
    // The tab is captured by value because the lambda runs long after this function has returned.
    return {name,
            [tab] {
                CMovilSocialGui* v = CMovilSocialGui::Instancia();
                if (!v)
                    return static_cast<gui::CComponent*>(nullptr);
                v->AbrirTab(tab);
                return v->GetRoot();
            },
            [] { CMovilSocialGui::Destruir(); }};
}

Window OptionsTab(const char* name, int tab)
{
    return {name,
            [tab] {
                CMovilOpcionesGui* v = CMovilOpcionesGui::Instancia();
                if (!v)
                    return static_cast<gui::CComponent*>(nullptr);
                v->Abrir();
                // The page is changed by firing the tab button's own click signal, with the button
                // as sender, once the window is open.
                v->GetTab(tab)->SigClicked().Call(v->GetTab(tab));
                return v->GetRoot();
            },
            [] { CMovilOpcionesGui::Destruir(); }};
}

Window Toast(const char* name)
{
    return {name,
            [] {
                CMovilAvisoGui* v = CMovilAvisoGui::Instancia();
                if (!v)
                    return static_cast<gui::CComponent*>(nullptr);
                // The banner has no opening call: it shows once a notice is queued and an update
                // has run. An action other than TOAST_ACTION_NONE also brings up the hint, so that
                // label is checked too.
                v->Encolar(L"Clase", L"Ya puedes cambiar de clase", TOAST_ACTION_SKILLS);
                v->Update(0.1f);
                // Check passes over a hidden root without a fault, so a banner that stayed down
                // would otherwise count as a good layout.
                EXPECT_TRUE(v->IsShow()) << "the banner is up";
                return v->GetRoot();
            },
            [] { CMovilAvisoGui::Destruir(); }};
}

TEST_F(TouchLayoutFitTest, EveryTouchWindowLiesOnTheScreenWithItsLabelsWhole)
{
    const Window windows[] = {
        OptionsTab("options, graphics", 0),
        OptionsTab("options, sound", 1),
        OptionsTab("options, game", 2),
        OptionsTab("options, chat", 3),
        Simple<CMovilEquipoGui>("equipment"),
        Simple<CMovilMenuGui>("menu"),
        Simple<CMovilMapaGui>("map"),
        Simple<CMovilInventarioGui>("inventory"),
        SocialTab("social, friends", CMovilSocialGui::TAB_FRIENDS),
        SocialTab("social, party", CMovilSocialGui::TAB_PARTY),
        SocialTab("social, guild", CMovilSocialGui::TAB_GUILD),
        SocialTab("social, blocked", CMovilSocialGui::TAB_BLOCKED),
        Toast("toast"),
    };
    const struct {
        int w, h;
    } sizes[] = {{1024, 768}, {1280, 720}};
    for (const auto& size : sizes)
        for (const Window& window : windows) {
            // Made at the size, as on a first open, and then laid out again for it as after a resize.
            Screen(size.w, size.h);
            // Each window was destroyed by the close of its last turn, so this makes it new at the
            // current size and not merely resized.
            gui::CComponent* root = window.open();
            ASSERT_NE(root, nullptr) << window.name;
            Screen(size.w, size.h);
            // Faults are gathered per window, so one failure lists everything wrong with that
            // window and the loop goes on to the next.
            std::ostringstream faults;
            Check(root, size.w, size.h, faults);
            EXPECT_EQ(faults.str(), "") << window.name << " at " << size.w << " x " << size.h;
            window.close();
        }
}

} // namespace
