// The MSXML-shaped DOM over pugixml: XPath positions, navigation, texts,
// node creation, saving and the result codes the game relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/IXMLDOMNamedNodeMap.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/IXMLDOMParseError.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Releases a DOM object at the end of a scope.
template <class T>
struct Loose {
    // Holds one reference, or null while no call has filled it. Copying the holder would release
    // the same object twice, so it is used in place and p is passed on where a function only reads
    // the node.
    T* p = nullptr;
    ~Loose()
    {
        if (p)
            p->Release();
    }
    // Lets the holder be passed as an out parameter. It does not release what p already holds, so
    // a holder is used again only after calls that left it null.
    T** operator&() { return &p; }
    T* operator->() { return p; }
};

// Takes ownership of the string and frees it. Null comes back as empty text, so a test that must
// tell the two apart looks at the pointer itself.
std::wstring Take(wchar_t* s)
{
    std::wstring r = s ? s : L"";
    SysFreeString(s);
    return r;
}

// The caller receives the document's reference and must release it. A failed load is recorded but
// the document is still returned, so the test goes on.
IXMLDOMDocument* Cargar(const std::string& utf8)
{
    IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
    VARIANT_BOOL success = 0;
    EXPECT_EQ(doc->CargarUtf8(utf8, &success), S_OK);
    EXPECT_EQ(success, VARIANT_TRUE);
    return doc;
}

std::wstring Text(IXMLDOMNode* n)
{
    wchar_t* t = nullptr;
    EXPECT_EQ(n->get_text(&t), S_OK);
    return Take(t);
}

std::wstring TextOf(IXMLDOMDocument* doc, const wchar_t* xpath)
{
    Loose<IXMLDOMNode> n;
    EXPECT_EQ(doc->selectSingleNode(xpath, &n), S_OK) << VyrXmlW2A(xpath);
    return n.p ? Text(n.p) : L"<none>";
}

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The first ItemTable holds the column titles, so with positions counted from zero the data rows
// start at 1.
const char* kTable = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<dataroot>\n"
                     "  <ItemTable><Index>Index</Index><Name>Name</Name></ItemTable>\n"
                     "  <ItemTable><Index>1</Index><Name>Sword</Name></ItemTable>\n"
                     "  <ItemTable><Index>2</Index><Name>Shield</Name></ItemTable>\n"
                     "</dataroot>\n";

TEST(IXMLDOMDocument, ZeroBasedPositionsSelectTableRows)
{
    IXMLDOMDocument* doc = Cargar(kTable);
    // Plain numbers in brackets count from zero, unlike standard XPath: [1] is the Sword row, and
    // [002] means 2, the Shield row. Predicates such as last() or a comparison keep their usual
    // meaning. A position past the end gives an empty list, not a failure.
    struct {
        const wchar_t* xpath;
        std::vector<std::wstring> textList;
    } caseRows[] = {
        {L"/dataroot/ItemTable[0]/*", {L"Index", L"Name"}},     {L"/dataroot/ItemTable[1]/*", {L"1", L"Sword"}},
        {L"/dataroot/ItemTable[002]/Name", {L"Shield"}},        {L"/dataroot/ItemTable[3]/*", {}},
        {L"/dataroot/ItemTable[last()]/Index", {L"2"}},         {L"//Name[. = 'Sword']", {L"Sword"}},
        {L"/dataroot/ItemTable/Index", {L"Index", L"1", L"2"}},
    };
    for (const auto& c : caseRows) {
        SCOPED_TRACE(VyrXmlW2A(c.xpath));
        Loose<IXMLDOMNodeList> list;
        ASSERT_EQ(doc->selectNodes(c.xpath, &list), S_OK);
        long n = -1;
        list->get_length(&n);
        ASSERT_EQ(n, long(c.textList.size()));
        for (long i = 0; i < n; ++i) {
            Loose<IXMLDOMNode> item;
            ASSERT_EQ(list->get_item(i, &item), S_OK);
            EXPECT_EQ(Text(item.p), c.textList[size_t(i)]);
        }
        // Both calls below fail and leave the holder null, so it can serve twice.
        Loose<IXMLDOMNode> away;
        EXPECT_EQ(list->get_item(n, &away), S_FALSE);
        EXPECT_EQ(list->get_item(-1, &away), S_FALSE);
    }
    Loose<IXMLDOMNode> nothing;
    // No match is S_FALSE, while a malformed expression or one that yields a number is E_FAIL.
    // Callers that only test for failure would therefore miss the first case and must check the
    // pointer as well.
    EXPECT_EQ(doc->selectSingleNode(L"/dataroot/Missing", &nothing), S_FALSE);
    EXPECT_EQ(doc->selectSingleNode(L"/dataroot[", &nothing), E_FAIL);
    EXPECT_EQ(doc->selectSingleNode(L"count(/dataroot)", &nothing), E_FAIL) << "not a node set";
    EXPECT_EQ(nothing.p, nullptr);
    EXPECT_EQ(doc->selectSingleNode(L"/dataroot", nullptr), E_INVALIDARG);
    doc->Release();
}

TEST(IXMLDOMDocument, AttributeHandles)
{
    IXMLDOMDocument* doc = Cargar("<a x=\" 1 \" y=\"2\"><b/></a>");
    Loose<IXMLDOMNode> attr;
    ASSERT_EQ(doc->selectSingleNode(L"/a/@x", &attr), S_OK);
    wchar_t* s = nullptr;
    attr->get_nodeName(&s);
    EXPECT_EQ(Take(s), L"x");
    attr->get_nodeValue(&s);
    // The value keeps the blanks around it, while get_text trims them from the same attribute.
    EXPECT_EQ(Take(s), L" 1 ");
    EXPECT_EQ(Text(attr.p), L"1");
    Loose<IXMLDOMNode> another;
    // An attribute handle cannot be the start of a query, not even for its parent element.
    EXPECT_EQ(attr->selectSingleNode(L"..", &another), E_FAIL);
    Loose<IXMLDOMNodeList> children;
    // Children of an attribute are an empty list with S_OK, but its attribute map is S_FALSE with
    // a null pointer, so the two need different checks.
    EXPECT_EQ(attr->get_childNodes(&children), S_OK);
    long n = -1;
    children->get_length(&n);
    EXPECT_EQ(n, 0);
    Loose<IXMLDOMNamedNodeMap> map;
    EXPECT_EQ(attr->get_attributes(&map), S_FALSE);
    EXPECT_EQ(map.p, nullptr);
    // Writing through the handle changes the document itself, as the fresh query below shows.
    EXPECT_EQ(attr->put_text(L"3"), S_OK);
    EXPECT_EQ(TextOf(doc, L"/a/@x"), L"3");

    Loose<IXMLDOMNode> a;
    ASSERT_EQ(doc->selectSingleNode(L"/a", &a), S_OK);
    Loose<IXMLDOMNamedNodeMap> mapA;
    ASSERT_EQ(a->get_attributes(&mapA), S_OK);
    Loose<IXMLDOMNode> y, z, Y;
    EXPECT_EQ(mapA->getNamedItem(L"y", &y), S_OK);
    // Attribute names are case-sensitive: y exists and Y does not.
    EXPECT_EQ(mapA->getNamedItem(L"Y", &Y), S_FALSE);
    EXPECT_EQ(mapA->getNamedItem(L"z", &z), S_FALSE);
    Loose<IXMLDOMNamedNodeMap> mapDoc;
    EXPECT_EQ(doc->get_attributes(&mapDoc), S_FALSE);
    doc->Release();
}

TEST(IXMLDOMDocument, WhitespaceOnlyTextIsInvisible)
{
    IXMLDOMDocument* doc = Cargar("<r><s>   </s><t>\n  <u/></t><v> text </v></r>");
    Loose<IXMLDOMNode> n;
    // The three blanks inside s can be reached neither by a query nor as a first child.
    EXPECT_EQ(doc->selectSingleNode(L"/r/s/text()", &n), S_FALSE);
    Loose<IXMLDOMNodeList> list;
    EXPECT_EQ(doc->selectNodes(L"/r/s/text()", &list), S_OK);
    long length = -1;
    list->get_length(&length);
    EXPECT_EQ(length, 0);

    Loose<IXMLDOMNode> s, t, primero, none;
    doc->selectSingleNode(L"/r/s", &s);
    EXPECT_EQ(s->get_firstChild(&none), S_FALSE);
    doc->selectSingleNode(L"/r/t", &t);
    // The line break and blanks before u are passed over, so the first child is the element.
    ASSERT_EQ(t->get_firstChild(&primero), S_OK);
    wchar_t* name = nullptr;
    primero->get_nodeName(&name);
    EXPECT_EQ(Take(name), L"u");

    Loose<IXMLDOMNode> text;
    ASSERT_EQ(doc->selectSingleNode(L"/r/v/text()", &text), S_OK);
    wchar_t* value = nullptr;
    text->get_nodeValue(&value);
    // Text with other characters in it keeps its outer blanks as a value; only get_text trims
    // them.
    EXPECT_EQ(Take(value), L" text ");
    EXPECT_EQ(Text(text.p), L"text");
    text->get_nodeName(&name);
    EXPECT_EQ(Take(name), L"#text");
    doc->Release();
}

TEST(IXMLDOMDocument, TextJoinsDescendantsAndKeepsCdata)
{
    IXMLDOMDocument* doc = Cargar("<r><a><b>x</b>\n  <c>y</c></a><d><b>x</b><c>y</c></d>"
                                  "<e>  <![CDATA[  z ]]>  </e><f> p <!-- c --> q <?pi?></f></r>");
    // The blank text between b and c is hidden as a node but still adds one blank here, where
    // /r/d, with nothing between them, gives "xy".
    EXPECT_EQ(TextOf(doc, L"/r/a"), L"x y");
    EXPECT_EQ(TextOf(doc, L"/r/d"), L"xy");
    // CDATA keeps its own blanks while the blank text on both sides is trimmed away.
    EXPECT_EQ(TextOf(doc, L"/r/e"), L"  z ");
    // The comment and the instruction add nothing, but the blanks on both sides of the comment
    // remain, hence two.
    EXPECT_EQ(TextOf(doc, L"/r/f"), L"p  q");
    wchar_t* t = nullptr;
    doc->get_text(&t);
    // Trimming applies only to the ends of the whole text. Inside it each blank run counts as one
    // blank: before z there is one from the run and two from the CDATA, after z one from the
    // CDATA, one from the run and one from " p ".
    EXPECT_EQ(Take(t), L"x yxy   z   p  q");
    doc->Release();
}

TEST(IXMLDOMDocument, TextOfDeeplyNestedElements)
{
    // Deep enough that a text walk, parse or release that recursed once per level could exhaust
    // the stack.
    const int kDepth = 200000;
    std::string xml;
    for (int i = 0; i < kDepth; ++i)
        xml += "<e>";
    xml += "fondo";
    for (int i = 0; i < kDepth; ++i)
        xml += "</e>x";
    // Drops the last x, which would be text outside the root element.
    xml.resize(xml.size() - 1);
    IXMLDOMDocument* doc = Cargar(xml);
    wchar_t* t = nullptr;
    ASSERT_EQ(doc->get_text(&t), S_OK);
    std::wstring text = Take(t);
    // The five letters of fondo and one x for each closing tag but the last: 5 + 199999 = 200004.
    EXPECT_EQ(text.size(), 5u + kDepth - 1);
    EXPECT_TRUE(text.starts_with(L"fondox"));
    doc->Release();
}

TEST(IXMLDOMDocument, NodeNamesAndValues)
{
    IXMLDOMDocument* doc = Cargar("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--c--><?go now?><r><![CDATA[d]]></r>");
    Loose<IXMLDOMNodeList> children;
    ASSERT_EQ(doc->get_childNodes(&children), S_OK);
    long n = 0;
    children->get_length(&n);
    ASSERT_EQ(n, 4);
    const wchar_t* names[] = {L"xml", L"#comment", L"go", L"r"};
    // The declaration's value is its attributes written out again, and the instruction's is the
    // text after its name. An element has no value.
    const wchar_t* values[] = {L"version=\"1.0\" encoding=\"UTF-8\"", L"c", L"now", nullptr};
    for (long i = 0; i < n; ++i) {
        Loose<IXMLDOMNode> h;
        children->get_item(i, &h);
        wchar_t* s = nullptr;
        h->get_nodeName(&s);
        EXPECT_EQ(Take(s), names[i]);
        HRESULT hr = h->get_nodeValue(&s);
        if (values[i]) {
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(Take(s), values[i]);
        } else {
            EXPECT_EQ(hr, S_FALSE);
            // Before the call s still held the address of the name that Take freed, so null proves
            // that get_nodeValue overwrote it even without a value.
            EXPECT_EQ(s, nullptr);
        }
    }
    wchar_t* s = nullptr;
    doc->get_nodeName(&s);
    EXPECT_EQ(Take(s), L"#document");
    Loose<IXMLDOMNode> cdata;
    doc->selectSingleNode(L"/r/node()", &cdata);
    cdata->get_nodeName(&s);
    EXPECT_EQ(Take(s), L"#cdata-section");
    doc->Release();
}

TEST(IXMLDOMDocument, SupplementaryCharactersBecomeSurrogatePairs)
{
    IXMLDOMDocument* doc = Cargar("<a>\xF0\x9F\x98\x80</a>");
    Loose<IXMLDOMNode> a;
    doc->selectSingleNode(L"/a", &a);
    // The DOM's wide strings carry UTF-16 units, so one character outside the basic plane takes
    // two wchar_t even where one could hold it.
    EXPECT_EQ(Text(a.p), (std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}));
    char16_t* shortSide = nullptr;
    ASSERT_EQ(a->get_text(&shortSide), S_OK);
    EXPECT_EQ(std::u16string(shortSide), u"\U0001F600");
    SysFreeString(shortSide);
    doc->Release();
}

TEST(IXMLDOMDocument, StringConversions)
{
    // The narrow form has one byte per character: U+00E9 becomes E9, and what does not fit becomes
    // a question mark.
    EXPECT_EQ(VyrXmlW2A(L"\u00e9\u4e2d"), "\xE9?");
    EXPECT_EQ(VyrXmlA2W("\xE9"), L"\u00e9");
    EXPECT_EQ(vyrxml::UtfDesdeAncho(L"\u00e9\xD83D"), "\xC3\xA9\xED\xA0\xBD");
    EXPECT_EQ(vyrxml::UtfDesdeAncho(nullptr), "");
    // Malformed bytes are not refused. A lone 80 stands for itself. E4 B8 lacks its third byte, so
    // the bits at hand are joined, 4 * 64 + 0x38 = 0x138, and the z is kept.
    EXPECT_EQ(Take(vyrxml::BstrDesdeUtf("a\x80\xC3\xA9\xE4\xB8z")), (std::wstring{L'a', 0x80, 0xE9, 0x138, L'z'}));
    EXPECT_EQ(Take(SysAllocString(u"\U0001F600")), (std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}));
    EXPECT_EQ(VyrXmlWcsLen(nullptr), 0u);
}

TEST(IXMLDOMDocument, CreatesAppendsAndSaves)
{
    TempFolder tmp{"vyr_dom_", TempFolder::Stay};
    const fs::path& dir = tmp.Path();
    IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
    // Saving a document with no content succeeds and leaves an empty file.
    EXPECT_EQ(doc->save(VyrXmlVariant((dir / "empty.xml").c_str())), S_OK);
    EXPECT_EQ(Read(dir / "empty.xml"), "");

    Loose<IXMLDOMProcessingInstruction> decl;
    // The instruction is not appended anywhere below, yet the saved files begin with it: creating
    // one named xml is enough to give the document its declaration.
    doc->createProcessingInstruction(L"xml", L"version=\"1.0\" encoding=\"UTF-8\"", &decl);
    Loose<IXMLDOMElement> root, child, second;
    Loose<IXMLDOMText> text;
    doc->createElement(L"Config", &root);
    doc->createElement(L"Opcion", &child);
    doc->createTextNode(L"valor & <m\u00e1s>", &text);
    // The narrow byte E9 is read as the character U+00E9, so the file holds it as C3 A9.
    EXPECT_EQ(child->setAttribute(L"nombre", VyrXmlVariant("\xE9")), S_OK);
    EXPECT_EQ(child->appendChild(text.p), S_OK);
    Loose<IXMLDOMNode> returned;
    EXPECT_EQ(root->appendChild(child.p, &returned), S_OK);
    // The same object comes back rather than a second handle, with a reference of its own that the
    // holder releases. The cast makes both sides the same pointer type.
    EXPECT_EQ(returned.p, static_cast<IXMLDOMNode*>(child.p));
    EXPECT_EQ(doc->appendChild(root.p), S_OK);
    doc->createElement(L"Otra", &second);
    // The document takes one root element only, and the refused node remains usable, as it is
    // tried again on another document below.
    EXPECT_EQ(doc->appendChild(second.p), E_FAIL) << "a second root";
    EXPECT_EQ(doc->appendChild(nullptr), E_INVALIDARG);
    // root already contains child, so this would close a loop in the tree.
    EXPECT_EQ(child->appendChild(root.p), E_FAIL) << "into itself";

    EXPECT_EQ(doc->save(VyrXmlVariant((dir / "raw.xml").c_str())), S_OK);
    EXPECT_EQ(Read(dir / "raw.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config><Opcion nombre=\"\xC3\xA9\">"
                                     "valor &amp; &lt;m\xC3\xA1s&gt;</Opcion></Config>");
    // Changes how later saves are written: each element goes on its own line behind tabs, but one
    // that holds only text stays on one line, so its text gains no blanks.
    doc->PedirSangria();
    EXPECT_EQ(doc->save(VyrXmlVariant((dir / "indent.xml").c_str())), S_OK);
    EXPECT_EQ(Read(dir / "indent.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config>\n\t<Opcion nombre=\"\xC3\xA9\">"
              "valor &amp; &lt;m\xC3\xA1s&gt;</Opcion>\n</Config>\n");

    // The saved file loads back (through the backslash path form) with the same texts.
    IXMLDOMDocument* other = IXMLDOMDocument::Crear();
    VARIANT_BOOL success = 0;
    std::string path = (dir / "indent.xml").string();
    EXPECT_EQ(other->load(VyrXmlVariant(path.c_str()), &success), S_OK);
    EXPECT_EQ(TextOf(other, L"/Config/Opcion"), L"valor & <m\u00e1s>");
    EXPECT_EQ(TextOf(other, L"/Config/Opcion/@nombre"), L"\u00e9");
    // Nodes of another document's context are refused.
    EXPECT_EQ(other->appendChild(second.p), E_INVALIDARG);
    other->Release();

    // Saving does not create missing folders.
    EXPECT_EQ(doc->save(VyrXmlVariant((dir / "no/such/dir.xml").c_str())), E_FAIL);
    doc->Release();
}

TEST(IXMLDOMDocument, PutTextReplacesChildren)
{
    IXMLDOMDocument* doc = Cargar("<a><b>1</b><c/></a>");
    Loose<IXMLDOMNode> a;
    doc->selectSingleNode(L"/a", &a);
    // Both b and c are removed, not just the text between them; the query for b afterwards finds
    // nothing.
    EXPECT_EQ(a->put_text(L"nuevo"), S_OK);
    EXPECT_EQ(TextOf(doc, L"/a"), L"nuevo");
    Loose<IXMLDOMNode> b;
    EXPECT_EQ(doc->selectSingleNode(L"/a/b", &b), S_FALSE);
    // Text cannot be set on the document node itself.
    EXPECT_EQ(doc->put_text(L"x"), E_FAIL);
    doc->Release();
}

TEST(IXMLDOMDocument, LoadFailuresRegisterTheError)
{
    IXMLDOMDocument* doc = Cargar("<keep/>");
    VARIANT_BOOL success = 1;
    // A file that cannot be opened gives S_FALSE, which is not a failure code, so callers must
    // look at the success flag or compare with S_OK.
    EXPECT_EQ(doc->load(VyrXmlVariant("/no/such/file.xml"), &success), S_FALSE);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(TextOf(doc, L"/keep"), L"") << "a file that does not open keeps the document";
    Loose<IXMLDOMParseError> error;
    doc->get_parseError(&error);
    wchar_t* reason = nullptr;
    error->get_reason(&reason);
    EXPECT_EQ(Take(reason), L"The system cannot locate the object specified.");
    int line = -1;
    error->get_line(&line);
    // Zero means that no line was reached, as nothing was parsed.
    EXPECT_EQ(line, 0);
    // The success pointer is required, whatever the path.
    EXPECT_EQ(doc->load(VyrXmlVariant("x"), nullptr), E_INVALIDARG);

    // Old handles keep their nodes across a reload.
    Loose<IXMLDOMNode> old;
    doc->selectSingleNode(L"/keep", &old);
    EXPECT_EQ(doc->loadXML(L"<a>\n<b></a>", &success), S_FALSE);
    Loose<IXMLDOMParseError> error2;
    doc->get_parseError(&error2);
    error2->get_line(&line);
    EXPECT_EQ(line, 2);
    wchar_t* name = nullptr;
    old->get_nodeName(&name);
    EXPECT_EQ(Take(name), L"keep");
    doc->Release();
    old->get_nodeName(&name);
    EXPECT_EQ(Take(name), L"keep") << "a handle outlives its document";
}

// A file's text is parsed where it was read: handles into it outlive the next
// load and the document; a load that skips blank text shows the same tree.
TEST(IXMLDOMDocument, FileLoadsKeepTheirTextForTheirHandles)
{
    TempFolder tmp{"vyr_dom_"}; // the files are named relative to it
    TempFolder::Write("uno.xml", "<r>\n  <a>uno &amp; medio</a>\n  <b/>\n</r>\n");
    TempFolder::Write("dos.xml", "<r><a>dos</a></r>");
    // Runs once with blank text parsed and hidden, and once with it skipped by the parser; both
    // must show the same nodes.
    for (const bool omit : {false, true}) {
        IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
        if (omit)
            doc->SkipWhitespaceText();
        VARIANT_BOOL success = 0;
        ASSERT_EQ(doc->load(VyrXmlVariant("uno.xml"), &success), S_OK);
        Loose<IXMLDOMNode> a, r, primero;
        doc->selectSingleNode(L"/r/a", &a);
        doc->selectSingleNode(L"/r", &r);
        ASSERT_EQ(r->get_firstChild(&primero), S_OK);
        wchar_t* name = nullptr;
        primero->get_nodeName(&name);
        EXPECT_EQ(Take(name), L"a") << omit;
        Loose<IXMLDOMNodeList> children;
        r->get_childNodes(&children);
        long length = -1;
        children->get_length(&length);
        // Only a and b count, although the file has blank text before, between and after them.
        EXPECT_EQ(length, 2) << omit;
        // Loads again while a, r and the child list still point into the first file's tree.
        ASSERT_EQ(doc->load(VyrXmlVariant("dos.xml"), &success), S_OK);
        EXPECT_EQ(TextOf(doc, L"/r/a"), L"dos");
        doc->Release();
        // The document is released first on purpose: from here only the handles can be keeping the
        // text alive. The entity must also read as a plain ampersand.
        EXPECT_EQ(Text(a.p), L"uno & medio") << omit;
    }
}

} // namespace
