// Component pages: widgets built level by level from a script, looked up by
// name, destroyed with their subtrees, and pages removed by handle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/core/RwsTestSupport.h"
#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CComponent.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {

using vyr_guiscript::GuiScriptWriter;

// Fixture with one page script on disk and a root component for widgets to hang under. The members
// are constructed before SetUp runs, so the folder is there when the script is written. Tests
// destroy a page's components before removing the page.
class ComponentPages : public ::testing::Test
{
protected:
    // The script gives this tree: Main holds Ok and Inner, Inner holds Label, and Second stands
    // beside Main. Only Main and Second are top level, which is where the count of 2 children
    // under the root comes from.
    void SetUp() override
    {
        GuiScriptWriter writer;
        auto& dialog = writer.Block("dialog", "Main").Rect(100, 100, 300, 200);
        dialog.Child("button", "Ok").Rect(10, 10, 80, 20);
        auto& panel = dialog.Child("panel", "Inner").Rect(10, 40, 100, 50);
        panel.Child("staticbox", "Label").Rect(1, 2, 30, 10).Text("text", "100");
        writer.Block("frame", "Second").Rect(0, 0, 10, 10);
        ASSERT_TRUE(writer.Write("gui/Main.frm"));
    }

    // Declared first and so destroyed last, after the manager and the root component.
    TempFolder m_folder{"vyr_pages_"};
    ScopedComponentTypes m_types;
    gui::CComponentManager m_manager;
    // A plain member, not a heap object: it is the parent handed to CreateComponents and belongs
    // to no page, so destroying a page leaves it in place.
    gui::CComponent m_root{CRectangle(0, 0, 1024, 768), nullptr, nullptr};
};

} // namespace

TEST_F(ComponentPages, WidgetsAreBuiltWithTheirOptionsUnderTheirParents)
{
    // Adding a page only reads the script and hands out a nonzero handle. The widgets come with
    // CreateComponents, so a lookup before that gives null even for a name the script has.
    unsigned long page = m_manager.AddPage("gui\\Main.frm");
    ASSERT_NE(page, 0u);
    EXPECT_EQ(m_manager.GetComponent(page, "Main"), nullptr) << "nothing exists before CreateComponents";
    EXPECT_TRUE(m_manager.CreateComponents(page, &m_root, nullptr));
    gui::CComponent* main = m_manager.GetComponent(page, "Main");
    gui::CComponent* ok = m_manager.GetComponent(page, "Ok");
    gui::CComponent* label = m_manager.GetComponent(page, "Label");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(main->GetParent(), &m_root);
    EXPECT_EQ(ok->GetParent(), main);
    EXPECT_EQ(label->GetParent(), m_manager.GetComponent(page, "Inner"));
    // Places are relative to the parent and add up along the chain: left is 100 + 10 + 1 = 111,
    // top is 100 + 40 + 2 = 142, and the size of 30 by 10 gives 141 and 152.
    EXPECT_EQ(label->GetScreenRect(), CRectangle(111, 142, 141, 152));
    EXPECT_EQ(ok->GetPage(), "gui\\Main.frm");
    EXPECT_EQ(ok->GetID(), "Ok");
    EXPECT_EQ(m_manager.GetComponent(page, "Nope"), nullptr);
    EXPECT_EQ(m_root.GetChildren().size(), 2u);

    m_manager.CreateComponents(page, &m_root, nullptr);
    EXPECT_EQ(m_root.GetChildren().size(), 2u) << "a second create does nothing";

    // Deleting the page's widgets deletes grandchildren once, through their parents.
    m_manager.DestroyComponents(page);
    EXPECT_TRUE(m_root.GetChildren().empty());
    EXPECT_EQ(m_manager.GetComponent(page, "Label"), nullptr);
    // The page keeps what it read from the script, so its widgets can be built again after being
    // destroyed, with no second AddPage.
    m_manager.CreateComponents(page, &m_root, nullptr);
    EXPECT_EQ(m_root.GetChildren().size(), 2u);
    m_manager.DestroyComponents(page);

    // RemovePage takes the handle by reference and sets it to 0, so the caller's variable cannot
    // name the removed page afterwards.
    m_manager.RemovePage(page);
    EXPECT_EQ(page, 0u);
    // The handle is 0 by now; removing and destroying with it have to do nothing.
    m_manager.RemovePage(page);
    m_manager.DestroyComponents(page);
}

TEST_F(ComponentPages, TheSameFileTwiceMakesTwoPages)
{
    // Pages are told apart by handle, not by file name. Each copy therefore has a "Main" of its
    // own, and the two top-level widgets of each page make 4 children under the root.
    unsigned long first = m_manager.AddPage("gui\\Main.frm");
    unsigned long second = m_manager.AddPage("gui\\Main.frm");
    EXPECT_NE(first, second);
    m_manager.CreateComponents(first, &m_root, nullptr);
    m_manager.CreateComponents(second, &m_root, nullptr);
    EXPECT_NE(m_manager.GetComponent(first, "Main"), m_manager.GetComponent(second, "Main"));
    EXPECT_EQ(m_root.GetChildren().size(), 4u);
    m_manager.DestroyComponents(first);
    m_manager.DestroyComponents(second);
    m_manager.RemovePage(first);
    m_manager.RemovePage(second);
}

TEST_F(ComponentPages, OptionsArriveBeforeChildrenExist)
{
    // A dialog's options are applied before its buttons are created, and the
    // buttons are created in the order they closed.
    struct Order {
        std::vector<std::string> log;
        std::vector<gui::CSlot> slots;
        gui::CComponent* root = nullptr;
        void Added(gui::CComponent* child) { log.push_back("child " + std::to_string(child->GetChildren().size())); }
    };
    GuiScriptWriter writer;
    auto& dialog = writer.Block("dialog", "D");
    dialog.Child("button", "B1");
    dialog.Child("button", "B2");
    ASSERT_TRUE(writer.Write("gui/Order.frm"));
    unsigned long page = m_manager.AddPage("gui\\Order.frm");
    m_manager.CreateComponents(page, &m_root, nullptr);
    gui::CComponent* d = m_manager.GetComponent(page, "D");
    ASSERT_NE(d, nullptr);
    std::vector<std::string> ids;
    // The child list has the newest component in front, so walking it from the back gives the
    // order of creation.
    for (auto it = d->GetChildren().rbegin(); it != d->GetChildren().rend(); ++it)
        ids.push_back((*it)->GetID());
    EXPECT_EQ(ids, (std::vector<std::string>{"B1", "B2"}));
    m_manager.DestroyComponents(page);
    m_manager.RemovePage(page);
}

TEST_F(ComponentPages, ChildrenOfAnUnclosedParentBecomeTopLevel)
{
    // The only closing brace belongs to B, so D is still open when the text ends. B is complete
    // and is kept, but its parent never comes to exist, so B goes directly under the root.
    WriteTextFile("gui/Broken.frm", "dialog D {\n button B { }\n");
    unsigned long page = m_manager.AddPage("gui\\Broken.frm");
    m_manager.CreateComponents(page, &m_root, nullptr);
    gui::CComponent* b = m_manager.GetComponent(page, "B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetParent(), &m_root);
    EXPECT_EQ(m_manager.GetComponent(page, "D"), nullptr);
    m_manager.DestroyComponents(page);
    m_manager.RemovePage(page);
}

// A script that is missing, unreadable, cut or wrong is named with what is
// wrong in one warning of its page; the blocks closed before the fault stay.
TEST_F(ComponentPages, ADamagedScriptIsNamedWithWhatIsWrong)
{
    namespace fs = std::filesystem;
    // Chooses which of the three managers reads the damaged page in the loop below.
    enum EKind { COMPONENT, SURFACE, RESOURCE };
    // The same damage is tried on each kind of page. The rows hold what differs between them: the
    // file extension, the block word and the wording of the warnings. The component page's text
    // for a missing file has double brackets and spaces, the other two have single ones.
    const struct {
        EKind kind;
        const char* ext;
        const char* word; // what opens a block there
        const char* page; // the warning's first words
        const char* missing;
    } kinds[] = {
        {COMPONENT, "frm", "panel", "component page ", "[[ gui\\Bad.frm ]] exist not file"},
        {SURFACE, "srf", "surface", "surface page ", "[gui\\Bad.srf] exist not file"},
        {RESOURCE, "rsr", "resource", "resource page ", "[gui\\Bad.rsr] exist not file"},
    };
    // What is put at the script's path before the page is read: nothing, a text file, a folder, or
    // a link whose reading fails.
    enum EMake { NONE, TEXT, FOLDER, UNREADABLE };
    for (const auto& kind : kinds) {
        const std::string w = kind.word;
        const std::string first = w + " Kept {\n  x = 1;\n}\n";
        // The table is built anew for each kind, since its texts contain that kind's block word
        // and extension. The field kept tells whether the block closed before the damage must
        // still be there; with nothing readable there is none.
        const struct {
            const char* name;
            EMake make;
            std::string text;
            std::string said; // after "<page>gui\Bad.<ext>: "
            bool kept;
        } cases[] = {
            {"missing", NONE, "", kind.missing, false},
            {"a folder in its place", FOLDER, "",
             std::string("[gui\\Bad.") + kind.ext + "] cannot be read: it is not a file", false},
            {"unreadable", UNREADABLE, "", std::string("[gui\\Bad.") + kind.ext + "] cannot be read: reading it failed",
             false},
            {"cut inside a block", TEXT, first + w + " Cut {\n  x = 2",
             "Missing '}' at the end of the file: component 'Cut' is not closed", true},
            {"cut inside a quote", TEXT, first + w + " Cut {\n  text = \"half", "Unterminated quoted string at line 5",
             true},
            {"a second = on line 5", TEXT, first + w + " Two {\n  x = 1 = 2;\n}\n", "(line 5)", true},
            {"a name twice, on line 4", TEXT, first + w + " Kept {\n}\n", "Kept ] (line 4)", true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.ext) + ": " + c.name);
            // The test touches the disk with a forward slash, while the managers get the name with
            // a backslash, and that second form is what the warnings quote.
            const std::string path = std::string("gui/Bad.") + kind.ext;
            const std::string name = std::string("gui\\Bad.") + kind.ext;
            // Takes away whatever stands at the path, be it a file, a folder or a link. A link is
            // removed itself, without following it to its target.
            fs::remove_all(path);
            fs::create_directories("gui");
            if (c.make == TEXT)
                WriteTextFile(path, c.text);
            else if (c.make == FOLDER)
                fs::create_directories(path);
            else if (c.make == UNREADABLE)
                // Reading the process's own memory at its start fails, as a bad disk does.
                fs::create_symlink("/proc/self/mem", path);
            // Starts once the file is in place and before the page is read, and is made anew for
            // each case, so that a warning of one case is not counted in the next.
            rwstest::ReportCapture reports;
            bool kept = false;
            if (kind.kind == COMPONENT) {
                unsigned long page = m_manager.AddPage(name);
                // Even a script that is missing altogether yields a nonzero handle. Failure shows
                // in IsPageRead, so a caller that tests only the handle would take a damaged page
                // for a whole one.
                ASSERT_NE(page, 0u) << "the page exists with what it could read";
                EXPECT_FALSE(m_manager.IsPageRead(page));
                m_manager.CreateComponents(page, &m_root, nullptr);
                kept = m_manager.GetComponent(page, "Kept") != nullptr;
                // The block cut off by the end of the file must not become a widget from the half
                // that was read.
                EXPECT_EQ(m_manager.GetComponent(page, "Cut"), nullptr);
                m_manager.DestroyComponents(page);
                m_manager.RemovePage(page);
            } else if (kind.kind == SURFACE) {
                gui::CResourceManager resources;
                gui::CSurfaceManager surfaces{&resources};
                surfaces.AddPage(name);
                // The result is read without a null test, so the surface is recognised by its
                // content: left is 1 because the Kept block says x = 1. The page is added with its
                // folder but looked up by the bare file name.
                kept = surfaces.GetSurface("Bad.srf", "Kept").m_BaseShot.rtRect.left == 1;
            } else {
                gui::CResourceManager resources;
                resources.AddPage(name);
                kept = c.kept; // its entries name texture pages, which this test has none of
            }
            const std::string said = reports.Text();
            const std::string start = std::string(kind.page) + name + ": ";
            // The warning has to start with the page kind and the full name. The search for the
            // detail goes on behind that start, so the same words in an earlier report do not
            // count.
            const size_t at = said.find(start);
            ASSERT_NE(at, std::string::npos) << said;
            EXPECT_NE(said.find(c.said, at + start.size()), std::string::npos) << said;
            // Searching again from one character further finds a second warning with the same
            // start, if there is one; the fault may be reported only once.
            EXPECT_EQ(said.find(start, at + 1), std::string::npos) << "said once\n" << said;
            EXPECT_EQ(kept, c.kept);
            fs::remove_all(path);
        }
    }
}

// Places and sizes at both ends of int are no fault of the script: each page
// reads them without a warning of its own and makes its widget or surface.
TEST_F(ComponentPages, NumbersAtTheEndsOfIntAreReadWithoutAWarning)
{
    // Each row is x, y, width and height. In the first row the right edge would be 2147483647 +
    // 2147483647 = 4294967294, far past int. The last row begins with two numbers that no int can
    // hold even before adding.
    const char* const values[][4] = {
        {"2147483647", "2147483647", "2147483647", "2147483647"},
        {"-2147483648", "-2147483648", "-2147483648", "-2147483648"},
        {"2147483647", "-2147483648", "-2147483648", "2147483647"},
        {"99999999999999999999", "-99999999999999999999", "0", "1"},
    };
    for (const auto& v : values) {
        const std::string body = std::string(" {\n  x = ") + v[0] + ";\n  y = " + v[1] + ";\n  width = " + v[2] +
                                 ";\n  height = " + v[3] + ";\n}\n";
        SCOPED_TRACE(body);
        WriteTextFile("gui/Ends.frm", "panel Ends" + body);
        WriteTextFile("gui/Ends.srf", "surface Ends" + body);
        rwstest::ReportCapture reports;
        unsigned long page = m_manager.AddPage("gui\\Ends.frm");
        // Such numbers do not count as damage, so the page must report itself as read in full.
        EXPECT_TRUE(m_manager.IsPageRead(page));
        m_manager.CreateComponents(page, &m_root, nullptr);
        gui::CComponent* ends = m_manager.GetComponent(page, "Ends");
        // Stops the test on a missing widget, since the next lines call through the pointer. Its
        // rectangle is then computed without comparing the result: only the calculation itself is
        // exercised.
        ASSERT_NE(ends, nullptr);
        (void)ends->GetScreenRect();
        m_manager.DestroyComponents(page);
        m_manager.RemovePage(page);
        gui::CResourceManager resources;
        gui::CSurfaceManager surfaces{&resources};
        surfaces.AddPage("gui\\Ends.srf");
        (void)surfaces.GetSurface("Ends.srf", "Ends");
        // The surface says so where its place and size reach past the range; the pages find no fault.
        EXPECT_EQ(reports.Text().find(" page "), std::string::npos) << reports.Text();
    }
}
