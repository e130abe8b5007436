// The block grammar of the three script formats: values, generated names,
// nesting, the writer's scripts read back, and broken scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CGUIFileParser.h"
#include "gui/core/CResourceFileParser.h"
#include "gui/core/CSurfaceFileParser.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {

using vyr_guiscript::GuiScriptWriter;

class BlockGrammar : public ::testing::Test
{
protected:
    // Parses a text as a file of the given kind.
    template <typename Parser>
    std::unique_ptr<Parser> ParseText(const std::string& text, const char* name = "gui\\Test.frm")
    {
        std::string path = name;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        WriteTextFile(path, text);
        return std::make_unique<Parser>(name);
    }
    template <typename Parser>
    static std::string Error(const Parser& parser)
    {
        std::string error;
        parser.ReadError(error);
        return error;
    }
    template <typename Parser>
    static std::vector<std::string> DepthOrder(const Parser& parser)
    {
        std::vector<std::string> names;
        for (const auto& [depth, entry] : parser.m_stlDepth)
            names.push_back(std::to_string(depth) + ":" + entry->strName);
        return names;
    }

    TempFolder m_folder{"vyr_grammar_"};
    ScopedComponentTypes m_types;
};

} // namespace

TEST(GuiBlockGrammarValues, Evaluation)
{
    const struct {
        std::vector<std::string> tokens;
        const char* value;
    } cases[] = {
        {{"1", "+", "2", "*", "3"}, "9.00"},
        {{"(", "1", "+", "2", ")", "*", "3"}, "9.00"},
        {{"10", "/", "4"}, "2.50"},
        {{"-", "5"}, "-5.00"},
        {{"3", "4"}, "4.00"},
        {{"2", "-", "-", "3"}, "-1.00"},
        {{"button.png"}, "button.png"},
        {{"1", "+", "a"}, "1 + a"},
        {{}, "0.00"},
        {{"+"}, "0.00"},
        {{"200", "+", "24"}, "224.00"},
        // Read as a double, this lies on the midpoint of two floats and narrows to 1; read as a
        // float it would round up to the next one and the product to 100000008.
        {{"1.00000005960464477539062501", "*", "100000000"}, "100000000.00"},
        // A lone literal stays as written: a caption "100" is not "100.00"
        // and visible = 1 reads as true.
        {{"100"}, "100"},
        {{"1"}, "1"},
        {{""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gui::EvaluateExpression(c.tokens), c.value) << gui::JoinTokens(c.tokens);
}

TEST_F(BlockGrammar, WriterScriptReadsBackWithEntriesDepthsAndGeneratedNames)
{
    GuiScriptWriter writer;
    auto& main = writer.Block("dialog", "Main").Number("x", 10).Expression("width", "200 + 24").Bool("visible", true);
    main.Child("button", "Close").Text("text", "Close \"now\"").Rect(4, 5, 60, 20);
    main.Child("button").Text("text", "100").Flag("enabled");
    auto& panel = main.Child("panel");
    panel.Child("button").Number("x", -5).Text("tooltip", "");
    writer.Block("button");
    writer.Block("staticbox").Text("text", "a ; b");
    writer.Style("1");
    const std::string text = writer.Text();
    auto parser = ParseText<gui::CGUIFileParser>(text);
    ASSERT_EQ(Error(*parser), "") << text;

    const auto entries = writer.Entries();
    ASSERT_EQ(parser->m_stlComponentInfo.size(), entries.size());
    std::vector<std::string> expectedOrder;
    std::multimap<int, std::string> byDepth;
    for (const auto& e : entries)
        byDepth.emplace(e.depth, e.name);
    for (const auto& [depth, name] : byDepth)
        expectedOrder.push_back(std::to_string(depth) + ":" + name);
    EXPECT_EQ(DepthOrder(*parser), expectedOrder);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        auto it = parser->m_stlComponentInfo.find(e.name);
        ASSERT_NE(it, parser->m_stlComponentInfo.end());
        EXPECT_EQ(it->second.strType, e.type);
        for (const auto& [option, value] : e.options)
            EXPECT_EQ(it->second.options.GetValue(option, 0), value) << option;
        std::vector<std::string> children;
        for (const auto* child : it->second.listChildren)
            children.push_back(child->strName);
        EXPECT_EQ(children, e.children);
    }
    EXPECT_EQ(parser->m_stlComponentInfo.at("Main").options.GetValue("width", 0), "224.00");
    EXPECT_TRUE(parser->m_stlComponentInfo.at("Main").options.GetValueAsBool("visible", 0));
    EXPECT_EQ(parser->m_stlComponentInfo.at("button00").options.GetValue("text", 0), "100");
    EXPECT_EQ(parser->m_stlComponentInfo.at("button01").options.GetValue("x", 0), "-5.00");
    ASSERT_EQ(parser->m_stlStyle.size(), 1u);
    EXPECT_EQ(parser->m_stlStyle.front(), (std::pair<std::string, std::string>("style", "1")));
}

TEST_F(BlockGrammar, WriterRefusesDuplicateNames)
{
    GuiScriptWriter writer;
    writer.Block("button");
    writer.Block("button", "button00");
    EXPECT_THROW(writer.Text(), std::invalid_argument);
}

// Each broken script gives its message and keeps the entries closed before it.
TEST_F(BlockGrammar, BrokenComponentScripts)
{
    const std::string dup =
        "Error ==>  gui component file\xBF\xA1 \xB5\xBF\xC0\xCF\xC7\xD1 \xC0\xCC\xB8\xA7 \xC1\xB8\xC0\xE7. [ %s ]";
    auto withName = [&](const std::string& name) { return gui::FormatGuiMessage(dup, name); };
    const struct {
        std::string text;
        std::string error;
        std::vector<std::string> kept;
    } cases[] = {
        {"# nothing\n", "", {}},
        {"panel A { }\nDialog B { }", "Syntax error", {"0:A"}},
        {"panel A { }\nbogus { }", "Syntax error", {"0:A"}},
        {"button { }\nbutton { }\nbutton button00 { }", withName("button00"), {"0:button00", "0:button01"}},
        {"panel A { }\npanel A { }", withName("A"), {"0:A"}},
        {"panel A { x = 1 = 2; }", "Error ==>  ; missing [ component name = A , component variable = x ]", {}},
        {"panel A { x 5; }", "Expected ';' following variable declaration. File: gui\\Test.frm", {}},
        {"panel A x", "Missing '{' following declaration of component 'A'", {}},
        {"panel A { ; }", "Expected variable-name or component-type", {}},
        {"style 5;", "Missing '=' following global style-declaration", {}},
        {"dialog P { button P { } }", "All component names must be unique", {"1:P"}},
        {"panel A { }\npanel B { x = 1;", "Missing '}' at the end of the file: component 'B' is not closed", {"0:A"}},
        {"panel A { }\npanel { x = 1;",
         "Missing '}' at the end of the file: component 'panel00' is not closed",
         {"0:A"}},
        {"panel A { }\npanel B { text = \"open;\n}", "Unterminated quoted string at line 2", {"0:A"}},
        {"panel A { }\npanel B { tooltip = \"" + std::string(1500, 'x') + "\"; }",
         "Quoted string longer than 1023 characters at line 2",
         {"0:A"}},
        {"style = 1", "Missing ';' at the end of the file", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        auto parser = ParseText<gui::CGUIFileParser>(c.text);
        EXPECT_EQ(Error(*parser), c.error);
        EXPECT_EQ(DepthOrder(*parser), c.kept);
    }
}

TEST_F(BlockGrammar, MissingFilesPerFormat)
{
    EXPECT_EQ(Error(gui::CGUIFileParser("gui\\None.frm")), "[[ gui\\None.frm ]] exist not file");
    EXPECT_EQ(Error(gui::CSurfaceFileParser("gui\\None.srf")), "[gui\\None.srf] exist not file");
    EXPECT_EQ(Error(gui::CResourceFileParser("gui\\None.rsr")), "[gui\\None.rsr] exist not file");
}

TEST_F(BlockGrammar, FlatFormatsTheirMessages)
{
    auto surfaces = ParseText<gui::CSurfaceFileParser>("a S { x = 1; }\nb S { }", "gui\\T.srf");
    EXPECT_EQ(Error(*surfaces),
              "Error ==>  gui surface file\xBF\xA1 \xB5\xBF\xC0\xCF\xC7\xD1 \xC0\xCC\xB8\xA7 \xC1\xB8\xC0\xE7. [ S ]");
    auto nested = ParseText<gui::CSurfaceFileParser>("a S { b T { } }", "gui\\T.srf");
    EXPECT_EQ(Error(*nested), "Expected ';' following variable declaration")
        << "surface blocks do not nest: b is an option name";
    auto resources = ParseText<gui::CResourceFileParser>("resource R { file = \"a.png\" = 2; }", "gui\\T.rsr");
    EXPECT_EQ(Error(*resources), "Error ==>  ; missing [ resource name = R , resource variable = file ]");
    auto bad = ParseText<gui::CResourceFileParser>("resource R { file x; }", "gui\\T.rsr");
    EXPECT_EQ(Error(*bad), "Expected ';' following variable declaration");
}

TEST_F(BlockGrammar, OptionsAreCheckedAgainstTheType)
{
    auto parser = ParseText<gui::CGUIFileParser>("panel P { text = \"no\"; x = 3; tab_id = 1; X = 2; flag; }\n"
                                                 "staticbox S { text = \"yes\"; }\n"
                                                 "flashime F { readonly = true; }\n"
                                                 "particlebox Q { mode = 1; y = 2; }\n"
                                                 "dialog D { flash { } }\n");
    ASSERT_EQ(Error(*parser), "");
    const auto& info = parser->m_stlComponentInfo;
    EXPECT_FALSE(info.at("P").options.Exists("text"));
    EXPECT_FALSE(info.at("P").options.Exists("tab_id"));
    EXPECT_FALSE(info.at("P").options.Exists("X"));
    EXPECT_FALSE(info.at("P").options.Exists("flag"));
    EXPECT_EQ(info.at("P").options.GetValue("x", 0), "3");
    EXPECT_EQ(info.at("S").options.GetValue("text", 0), "yes");
    EXPECT_TRUE(info.at("F").options.Exists("readonly"));
    EXPECT_FALSE(info.at("Q").options.Exists("mode"));
    EXPECT_TRUE(info.at("Q").options.Exists("y"));
    ASSERT_EQ(info.at("D").listChildren.size(), 1u) << "a type name inside a block opens a child";
    EXPECT_EQ(info.at("D").listChildren.front()->strName, "flash00");
    EXPECT_EQ(info.at("D").listChildren.front()->pType, gui::CGUIFileParser::IsComponentType("flash"));
}

TEST_F(BlockGrammar, EmptyOptionsAndEmptyValues)
{
    auto parser = ParseText<gui::CSurfaceFileParser>("s A { x ; y = ; t = \"\"; z = 1; }", "gui\\T.srf");
    ASSERT_EQ(Error(*parser), "");
    const auto& options = parser->m_stlComponentInfo.at("A").options;
    EXPECT_TRUE(options.Exists("x"));
    EXPECT_EQ(options.GetValue("x", 0), "");
    EXPECT_EQ(options.GetValue("y", 0), "0.00");
    EXPECT_EQ(options.GetValue("t", 0), "") << "an empty string is a value, not the end of the file";
    EXPECT_EQ(options.GetValue("z", 0), "1");
}
