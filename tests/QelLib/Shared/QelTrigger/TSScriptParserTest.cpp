// The trigger script format: tokens, the parser's states, automatic names,
// properties, building and the stream over files and buffers.
#include <gtest/gtest.h>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSScrStream.h"
#include "QelLib/Shared/QelTrigger/QelTSScrTokenizer.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "tests/QelLib/Shared/QelTrigger/TSTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/trigger/TSScriptWriter.h"

using ts_test::CBaseFactory;
using ts_test::CParsedScript;
using ts_test::CStdoutCapture;
using vyr_trigger::CTSScriptWriter;

namespace {

// Collects the tokens the parser would see. Peeking alone moves on to the next token, and
// PopToPeek then drops those already peeked. A null token means the end of the text or a text that
// could not be split.
std::vector<std::string> Tokens(const std::string& text)
{
    CStdoutCapture capture;
    // The length is passed explicitly, so a null character inside the text does not end it.
    CQelTSScrTokenizer tokenizer("t", text.data(), static_cast<int>(text.size()));
    std::vector<std::string> out;
    for (;;) {
        const CQelTSScrTokenizer::CToken* token = tokenizer.PeekNextToken();
        if (!token)
            break;
        out.push_back(token->strToken);
        tokenizer.PopToPeek();
    }
    capture.Text();
    return out;
}

// The value the parser stores for a container's "prelnk" written as `value`.
std::string StoredPrelnk(const std::string& value)
{
    CBaseFactory factory;
    // The value passes through two stages, the parser joining its tokens and the container reading
    // links from the result. What comes back is therefore the container's own spelling, with a ";"
    // after each link.
    CParsedScript script(factory, "CQelTSCont { prelnk = " + value + " ; }");
    EXPECT_TRUE(script.ok) << value << script.output;
    CQelTSScrProperty bag;
    if (CQelTSCont* cont = script.Root<CQelTSCont>(0))
        cont->TakeScriptDataForScript(bag);
    // Has is asked first because a container without links writes no such property, and GetValue
    // would print a message for the unknown name.
    return bag.Has("prelnk") ? bag.GetValue("prelnk") : "";
}

} // namespace

TEST(TSScriptParser, TokenizerSplitsWordsOperatorsStringsAndComments)
{
    // Operators split words without any spaces around them, and a comment runs to the end of its
    // line, so d on the next line is still read.
    EXPECT_EQ(Tokens("a=b;c//x y\nd"), (std::vector<std::string>{"a", "=", "b", ";", "c", "d"}));
    // A quote opens a string only at the start of a token; inside a word it is an ordinary
    // character.
    EXPECT_EQ(Tokens("x\"y z"), (std::vector<std::string>{"x\"y", "z"}));
    // Two quotes in a row inside a string stand for one quote. A single slash starts no comment
    // and is a token by itself.
    EXPECT_EQ(Tokens("\"a \"\"b\"\" c\" /"), (std::vector<std::string>{"a \"b\" c", "/"}));
    // The token is cut at the null inside the quotes, but scanning goes on to the closing quote,
    // so "cd" is skipped and e is read as a separate token.
    EXPECT_EQ(Tokens(std::string("\"ab\0cd\" e", 10)), (std::vector<std::string>{"ab", "e"}));
    // The tokenizer does hand out an empty token here and goes on to the ";". Ending the script at
    // it is the parser's doing.
    EXPECT_EQ(Tokens("a = \"\" ;"), (std::vector<std::string>{"a", "=", "", ";"}));
    // Bytes above 0x7F pass through unchanged, even the last one, which is not valid UTF-8.
    EXPECT_EQ(Tokens("\xC3\xA9t\xE9"), (std::vector<std::string>{"\xC3\xA9t\xE9"}));
    // An unterminated string drops the whole script.
    CStdoutCapture capture;
    CQelTSScrTokenizer broken("t", "a b \"cd", 7);
    // Not even a and b are handed out, although they stand before the open quote. The 7 in the
    // message equals the length of the text.
    EXPECT_EQ(broken.PeekNextToken(), nullptr);
    EXPECT_NE(capture.Text().find("Parsing the string is failed. Info[7]."), std::string::npos);
}

TEST(TSScriptParser, TokenizerReportsOffsetsAndLines)
{
    const std::string text = "ab\n// c\n \"q\" ;";
    CQelTSScrTokenizer tokenizer("t", text.data(), static_cast<int>(text.size()));
    int offset = -1;
    EXPECT_EQ(tokenizer.PeekNextToken(&offset)->strToken, "ab");
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(tokenizer.PeekNextToken(&offset)->strToken, "q");
    // A word reports the position of its first character, but a string the one just past its
    // closing quote: the quotes are at 9 and 11, so the offset is 12.
    EXPECT_EQ(offset, 12);
    // Lines count from 0, and two line ends come before the string.
    EXPECT_EQ(tokenizer.GetCurLine(), 2);
    tokenizer.PopToPeek();
    // Popping dropped both peeked tokens, so the next peek goes on after the string and does not
    // start again at "ab".
    EXPECT_EQ(tokenizer.PeekNextToken()->strToken, ";");
}

TEST(TSScriptParser, TriggerWithGroupBuildsLinkedTree)
{
    CBaseFactory factory;
    // Only the first trigger is given a name, the other objects get automatic ones. The four Close
    // calls in a row end the action, the container, the group and the trigger, so the second
    // trigger is a root and not a child.
    const std::string text = CTSScriptWriter()
                                 .Open("CQelTSTrigger", "main")
                                 .Prop("tid", 5)
                                 .Open("CQelTSGroup")
                                 .Prop("gid", 0)
                                 .Open("CQelTSCont")
                                 .Prop("cid", 3)
                                 .Open("CQelTSAction")
                                 .Prop("taid", 1)
                                 .Close()
                                 .Close()
                                 .Close()
                                 .Close()
                                 .Open("CQelTSTrigger")
                                 .Prop("tid", 6)
                                 .Close()
                                 .Text();
    CParsedScript script(factory, text);
    ASSERT_TRUE(script.ok) << script.output;
    ASSERT_EQ(script.roots.size(), 2u);
    CQelTSTrigger* trigger = script.Root<CQelTSTrigger>(0);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetID(), 5);
    CQelTSGroup* group = trigger->GetGroup(0);
    ASSERT_NE(group, nullptr);
    // Building links both ways: the parent finds the child by its id, and the child knows its
    // parent.
    EXPECT_EQ(group->GetParent(), trigger);
    CQelTSCont* cont = group->GetChildCont(3);
    ASSERT_NE(cont, nullptr);
    EXPECT_NE(cont->FindChildEntity(1), nullptr);
    EXPECT_EQ(script.Root<CQelTSTrigger>(1)->GetID(), 6);
}

TEST(TSScriptParser, ValuesJoinTokensWithoutSpaces)
{
    // An entity that keeps the bag it was filled from.
    struct CBagEntity : CQelTSEntity {
        // Keeps the strings as the parser stored them, before any class turns them into numbers or
        // links.
        void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override { bag = properties; }
        CQelTSScrProperty bag;
    };
    struct CBagType : CQelTSScrFactoryType {
        // The property has to be registered, because the parser refuses a name that the type does
        // not know.
        CBagType() { RegisterProperty("v", PROPERTY_TYPE_OTHER); }
        CQelTSScrObject* CreateObj() override { return new CBagEntity; }
    };
    struct CBagFactory : CBaseFactory {
        // Files the test type under the name CQelTSEntity, which is what makes the cast to
        // CBagEntity below valid.
        CBagFactory() { RegisterType("CQelTSEntity", std::make_unique<CBagType>()); }
    } factory;
    // Tokens are joined with nothing between them, so "- 1.5" becomes "-1.5". Spaces survive only
    // inside quotes. After the first "=" a further one belongs to the value, and no tokens at all
    // give an empty value.
    const std::pair<const char*, const char*> cases[] = {
        {"- 1.5", "-1.5"}, {"a b", "ab"}, {"\"a b\"", "a b"}, {"a , b", "a,b"}, {"=1", "=1"}, {"", ""},
    };
    for (const auto& [written, stored] : cases) {
        CParsedScript script(factory, std::string("CQelTSEntity { v = ") + written + "; }");
        ASSERT_TRUE(script.ok) << written << script.output;
        EXPECT_EQ(static_cast<CBagEntity*>(script.roots[0])->bag.GetValue("v"), stored) << written;
    }
    // The parser joins the two tokens into "12" before the container sees them, so this is one
    // link, not two.
    EXPECT_EQ(StoredPrelnk("1 2"), "12;");
    // Inside quotes the ";" does not end the property. The container gets "1 ; 2", skips the
    // spaces and reads two links.
    EXPECT_EQ(StoredPrelnk("\"1 ; 2\""), "1;2;");
}

TEST(TSScriptParser, EmptyAndRepeatedPropertiesKeepTheFirstValue)
{
    CBaseFactory factory;
    // The second tid is ignored without an error. A property with no "=" and one with nothing
    // after it are both accepted, and here both flags stay false.
    CParsedScript script(factory, "CQelTSTrigger { tid = 7; tid = 9; rq; sq = ; }");
    ASSERT_TRUE(script.ok) << script.output;
    CQelTSTrigger* trigger = script.Root<CQelTSTrigger>(0);
    EXPECT_EQ(trigger->GetID(), 7);
    EXPECT_FALSE(trigger->IsRepeatQuest());
    EXPECT_FALSE(trigger->IsShareQuest());
}

TEST(TSScriptParser, QuotedOperatorsActAsOperators)
{
    CBaseFactory factory;
    // The parser goes by a token's text and does not know whether it was quoted. The quoted ";"
    // therefore ends the value 4, and the quoted braces open and close the object.
    CParsedScript script(factory, "CQelTSTrigger \"{\" tid = 4 \";\" \"}\" CQelTSTrigger t2 { rq = \"1\"; }");
    ASSERT_TRUE(script.ok) << script.output;
    ASSERT_EQ(script.roots.size(), 2u);
    EXPECT_EQ(script.Root<CQelTSTrigger>(0)->GetID(), 4);
    EXPECT_TRUE(script.Root<CQelTSTrigger>(1)->IsRepeatQuest());
}

// An empty quoted string is the end of the script wherever it stands, and an
// object still open there is dropped; the script is not refused for it.
TEST(TSScriptParser, EmptyQuotedStringEndsTheScript)
{
    struct Case {
        const char* text;
        std::vector<int> rootIds;
    };
    // The first trigger is closed before the empty string in each case that has one, so id 4
    // survives. Text behind the empty string is not checked either: Unknown and "/" would fail the
    // parse if they were reached.
    const Case cases[] = {
        {"CQelTSTrigger { tid = 4; } CQelTSTrigger t2 { tid = \"\"; rq = 1; }", {4}},
        {"CQelTSTrigger { tid = 4; } \"\" CQelTSTrigger { tid = 5; }", {4}},
        {"CQelTSTrigger { tid = 4; } CQelTSTrigger \"\" { tid = 5; }", {4}},
        {"CQelTSTrigger { tid = 4; } CQelTSTrigger { tid \"\" 5; }", {4}},
        {"\"\" Unknown { }", {}},
        {"CQelTSTrigger { tid = 4; } CQelTSTrigger { \"\" / }", {4}},
    };
    for (const Case& c : cases) {
        CBaseFactory factory;
        CParsedScript script(factory, c.text);
        EXPECT_TRUE(script.ok) << c.text << "\n" << script.output;
        std::vector<int> ids;
        // -1 marks a root that is not a trigger, so a wrong class shows up as a wrong id.
        for (size_t i = 0; i < script.roots.size(); ++i)
            ids.push_back(script.Root<CQelTSTrigger>(i) ? script.Root<CQelTSTrigger>(i)->GetID() : -1);
        EXPECT_EQ(ids, c.rootIds) << c.text;
    }
}

TEST(TSScriptParser, MalformedScriptsFailWithTheirMessage)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The message names the token where parsing stopped. In "a b {" the word a is taken as the
    // object's name, so b stands where "{" was due. gid belongs to groups, so a trigger refuses it
    // with or without a value. In the last case the first group is named by hand with the very
    // name the unnamed one is given automatically, and the two collide.
    const Case cases[] = {
        {"Unknown { }", "Can not find the object type. Info[Unknown]."},
        {"CQelTSTrigger a b { }", "'{' does not exist. Info[b]."},
        {"CQelTSTrigger { tid 5 ; }", "Must be '=' or ';'. Info[5]."},
        {"CQelTSTrigger { gid = 1; }", "Don't have the variable type. Info[gid]."},
        {"CQelTSTrigger { gid ; }", "Don't have the variable type. Info[gid]."},
        {"CQelTSTrigger { / }", "Parsing is failed. ParamInfo[/]."},
        {"CQelTSGroup CQelTSGroup000 { } CQelTSGroup { }", "Inserting a object is failed."},
    };
    for (const Case& c : cases) {
        CBaseFactory factory;
        CParsedScript script(factory, c.text);
        EXPECT_FALSE(script.ok) << c.text;
        // A parse error leaves no roots, not even for objects closed before it, as in the last
        // case. Objects are built only after the whole script has been parsed.
        EXPECT_TRUE(script.roots.empty()) << c.text;
        EXPECT_NE(script.output.find(c.message), std::string::npos) << c.text << "\n" << script.output;
        EXPECT_NE(script.output.find("Parsing error. Info[test.t]."), std::string::npos) << c.text;
    }
}

// A script cut short before its last "}" keeps what was closed: the unclosed
// object is dropped and its closed children stand as roots of their own.
TEST(TSScriptParser, AnUnclosedParentLeavesItsClosedChildrenAsRoots)
{
    CBaseFactory factory;
    // Groups 2 and 3 are closed and become roots in script order. The trigger, group 4 and the
    // container inside it are still open at the end and are dropped. Container 7 was closed inside
    // a closed group, so it stays that group's child.
    CParsedScript script(factory, "CQelTSTrigger { tid = 1; CQelTSGroup { gid = 2; CQelTSCont { cid = 7; } } "
                                  "CQelTSGroup { gid = 3; } CQelTSGroup { gid = 4; CQelTSCont {");
    ASSERT_TRUE(script.ok) << script.output;
    ASSERT_EQ(script.roots.size(), 2u);
    CQelTSGroup* group = script.Root<CQelTSGroup>(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetID(), 2);
    EXPECT_EQ(group->GetParent(), nullptr);
    ASSERT_NE(group->GetChildCont(7), nullptr);
    EXPECT_EQ(group->GetChildCont(7)->GetParent(), group);
    ASSERT_NE(script.Root<CQelTSGroup>(1), nullptr);
    EXPECT_EQ(script.Root<CQelTSGroup>(1)->GetID(), 3);

    // A type name with no "{" after it is treated as cut short too: no error and no object.
    CParsedScript bare(factory, "CQelTSTrigger");
    EXPECT_TRUE(bare.ok) << bare.output;
    EXPECT_TRUE(bare.roots.empty());
}

TEST(TSScriptParser, UnregisteredTypeFailsTheBuildAndKeepsEarlierRoots)
{
    // A factory that knows the group's name for parsing but cannot make it.
    struct CNoGroups : CBaseFactory {
        // Parsing looks the type up without calling CreateObj, so the script passes the parser and
        // fails only when the group is to be made.
        CQelTSScrObject* CreateObj(const std::string& name) override
        {
            return name == "CQelTSGroup" ? nullptr : CBaseFactory::CreateObj(name);
        }
    } factory;
    CParsedScript script(factory, "CQelTSTrigger { tid = 1; } CQelTSTrigger { CQelTSGroup { } }");
    EXPECT_FALSE(script.ok);
    // The second trigger was made before its group failed, so it is in the list as well. After a
    // failed build, unlike a failed parse, there can be roots that someone has to delete.
    EXPECT_EQ(script.roots.size(), 2u);
    EXPECT_NE(script.output.find("Creating the object is failed. Info[CQelTSGroup]."), std::string::npos);
    EXPECT_NE(script.output.find("Building error. Info[test.t]."), std::string::npos);
}

TEST(TSScriptParser, StreamReadsFilesAndBuffers)
{
    TempFolder folder;
    CBaseFactory factory;
    TempFolder::Write("ts/one.t", "CQelTSTrigger { tid = 3; }");
    // The file was written with a forward slash and is opened with a backslash, so the stream has
    // to accept the Windows separator on other platforms too.
    CQelTSScrStream fromFile(&factory, "ts\\one.t");
    EXPECT_TRUE(fromFile.Load());
    ASSERT_EQ(fromFile.GetObjList().size(), 1u);
    // The caller deletes the loaded objects through the factory; the stream only hands out the
    // list.
    factory.DeleteObj(fromFile.GetObjList()[0]);

    CStdoutCapture capture;
    CQelTSScrStream missing(&factory, "ts\\none.t");
    // A missing file is no failure: Load returns true with an empty list and prints a message. A
    // caller that needs the file has to look at the list, not at the result.
    EXPECT_TRUE(missing.Load());
    EXPECT_TRUE(missing.GetObjList().empty());
    EXPECT_NE(capture.Text().find("Can not open the file. Info[ts\\none.t]."), std::string::npos);

    const std::string text = "CQelTSTrigger { tid = 8; }";
    // With a buffer the name is only a label and no file is opened. The length is passed along, so
    // the text needs no null at its end.
    CQelTSScrStream fromBuffer(&factory, "label", text.data(), static_cast<int>(text.size()));
    EXPECT_TRUE(fromBuffer.Load());
    ASSERT_EQ(fromBuffer.GetObjList().size(), 1u);
    EXPECT_EQ(static_cast<CQelTSTrigger*>(fromBuffer.GetObjList()[0])->GetID(), 8);
    factory.DeleteObj(fromBuffer.GetObjList()[0]);
}

// A child its parent does not keep (a second container of one id, an action
// straight in a group) is deleted with the parse, not leaked.
TEST(TSScriptParser, ChildrenTheParentRefusesAreDeleted)
{
    CBaseFactory factory;
    // The second container 1 pushes out the first, which takes its action with it. The action
    // placed straight in the group fails the cast to a container. Neither makes the parse fail.
    CParsedScript script(factory, "CQelTSGroup { gid = 0; CQelTSCont { cid = 1; CQelTSAction { taid = 2; } } "
                                  "CQelTSCont { cid = 1; } CQelTSAction { taid = 3; } }");
    ASSERT_TRUE(script.ok) << script.output;
    ASSERT_EQ(script.roots.size(), 1u);
    // One container is left of the two, and the refused action is not among the group's children.
    EXPECT_EQ(script.Root<CQelTSGroup>(0)->GetContainers().size(), 1u);
    EXPECT_NE(script.output.find("Can not do type cast from CQelTSScrObject to CQelTSCont."), std::string::npos);
}

// Downloaded scripts may nest containers without limit; loading, listing and
// deleting such a tree must not run out of call stack.
TEST(TSScriptParser, DeeplyNestedContainersLoadAndDelete)
{
    // Deep enough that one nested call per level would be likely to exhaust a usual call stack, so
    // parsing, listing and deleting have to work with loops.
    constexpr int kDepth = 300000;
    std::string text = "CQelTSGroup{";
    // Each level needs 12 characters, 11 for "CQelTSCont{" and 1 for its "}". The spare 16 cover
    // the group's 12 and its closing brace, so the text does not have to grow while it is filled.
    text.reserve(static_cast<size_t>(kDepth) * 12 + 16);
    for (int i = 0; i < kDepth; ++i)
        text += "CQelTSCont{";
    // One closing brace for each container and one more for the group around them. With one fewer
    // the group would count as unclosed and its container would become the root.
    text.append(static_cast<size_t>(kDepth) + 1, '}');
    CBaseFactory factory;
    CParsedScript script(factory, text);
    ASSERT_TRUE(script.ok);
    ASSERT_EQ(script.roots.size(), 1u);
    std::vector<CQelTSScrObject*> all;
    script.roots[0]->MakeAllObjectList(all);
    // Every container is listed, plus the group at the top.
    ASSERT_EQ(all.size(), static_cast<size_t>(kDepth) + 1);
    EXPECT_EQ(all[0], script.roots[0]);
    // Pre-order: each container follows its parent.
    for (size_t i = 2; i < all.size(); ++i)
        ASSERT_EQ(static_cast<CQelTSEntity*>(all[i])->GetParent(), all[i - 1]) << i;
}
