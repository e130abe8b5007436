// The shore-line property read from its XML: its three kinds of container,
// their animations and the lookup by name, which a sector's strip makes.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "presentation/world/environment/QelPLShoreLine.h"
#include "presentation/world/environment/QelPLShoreLineProp.h"
#include "presentation/core/QelWorldParam.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"
#include "tests/core/RwsTestSupport.h"
#include "tools/property/PropertyWriter.h"

namespace {

// Every element of the three lists, read as the property container reads them.
bool LoadAll(CQelPLShoreLineProp& prop, const std::string& xml)
{
    CQelXMLDoc doc;
    // Text that does not parse fails here, before any container is loaded.
    if (!doc.Create() || !doc.LoadXML(xml.c_str()))
        return false;
    // Takes the loader as a member pointer so the three lists share one loop. A loader's 1 is
    // turned into true; any other result makes the element count as failed.
    auto each = [&](const char* path, int (CQelPLShoreLineProp::*load)(CQelXMLDoc*, IXMLDOMNode*)) {
        return VyrXmlForEachNode(doc.SelectNodeList(path),
                                 [&](IXMLDOMNode* node) { return (prop.*load)(&doc, node) == 1; });
    };
    // The lists are read in this order and the first failure stops the rest. A list that is
    // missing from the XML counts as read, so a document may hold just one kind.
    return each("shoreline_property/uv_single_element/element", &CQelPLShoreLineProp::LoadUVSingleShoreLineContainer) &&
           each("shoreline_property/uv_dual_element/element", &CQelPLShoreLineProp::LoadUVDualShoreLineContainer) &&
           each("shoreline_property/sequence_element/element", &CQelPLShoreLineProp::LoadSequenceShoreLineContainer);
}

TEST(ShoreLinePropTest, EachKindAnimatesAsItsRecordSays)
{
    rwstest::ReportCapture reports; // the demo's pictures are not here: their slots stay empty
    CQelPLShoreLineProp prop;
    ASSERT_TRUE(LoadAll(prop, vyr_property::CPropertyWriter::ShoreLineXml(1, 1, 1)));
    ASSERT_EQ(prop.GetContainerCount(), 3u);
    auto* single = dynamic_cast<CUVSingleShoreLineContainer*>(prop.GetContainer("single_0"));
    auto* dual = dynamic_cast<CUVDualShoreLineContainer*>(prop.GetContainer("dual_0"));
    auto* sequence = dynamic_cast<CSequenceShoreLineContainer*>(prop.GetContainer("sequence_0"));
    // Each cast also proves the kind of container behind the name. The assertion stops the test
    // before a null one is used below.
    ASSERT_TRUE(single && dual && sequence);
    EXPECT_EQ(single->m_Slide.pTexture, nullptr);
    EXPECT_NE(reports.Text().find("Texture load failed."), std::string::npos);

    // Frames of 1/64 s, which add up exactly: the slide turns in the frame that passes its end.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            prop.Update(1.0f / 64.0f);
    };
    // The slide covers 0.25 in 0.5 s, that is 0.5 a second. It reaches the end exactly in frame 32
    // and turns in frame 33, which would have passed it.
    frames(32);
    EXPECT_FLOAT_EQ(single->m_Slide.fOffset, -0.25f) << "down first, to -uvrange in half a second";
    EXPECT_EQ(single->m_Slide.bDown, 1) << "at its end, not past it";
    frames(1);
    EXPECT_FLOAT_EQ(single->m_Slide.fOffset, -0.25f) << "held at the end";
    EXPECT_EQ(single->m_Slide.bDown, 0) << "and turned";
    EXPECT_FLOAT_EQ(single->m_Slide.matTexture.at.y, -0.25f) << "the v translation of the texture";
    // At 0.25 a second this slide has gone 33/64 of its way after 33 frames, about -0.129, and has
    // not turned yet.
    EXPECT_FLOAT_EQ(dual->m_aSlide[1].fOffset, -0.25f * 33.0f / 64.0f) << "the second slide at its own speed";
    // 64 frames at 0.5 a second carry the slide 0.5 upwards, from -0.25 to 0.25.
    frames(64);
    EXPECT_FLOAT_EQ(single->m_Slide.fOffset, 0.25f) << "a second later at the other end";

    // The 97 frames above have also advanced the sequence, so its state is set back before the
    // exact checks.
    sequence->m_fAccum = 0.0f;
    sequence->m_nCurFrame = 0;
    sequence->Update(2.05f);
    EXPECT_EQ(sequence->m_nCurFrame, 0) << "only the fraction of a second counts";
    // This is the check that tells the cases apart: frame 0 alone could also come from whole turns
    // of the four frames.
    EXPECT_NEAR(sequence->m_fAccum, 0.05f, 1e-5f);
    sequence->Update(0.36f);
    // 0.05 s left over and 0.36 s more make 0.41 s, enough for four steps: 0, 1, 2, 3 and back to
    // 0.
    EXPECT_EQ(sequence->m_nCurFrame, 0) << "four steps of four frames wrap round";
    // A rate of zero has no step length, so the frame must stay where it is however much time
    // passes.
    sequence->m_nFPS = 0;
    sequence->Update(0.5f);
    EXPECT_EQ(sequence->m_nCurFrame, 0) << "no rate never steps";
}

TEST(ShoreLinePropTest, ALookupTakesTheFirstListAndAMissingOrLongAttributeFailsTheElement)
{
    rwstest::ReportCapture reports;
    CQelPLShoreLineProp prop;
    // Both lists hold an element named "a"; the type of the container found tells which list was
    // searched first.
    const std::string both = "<shoreline_property><uv_single_element><element name=\"a\" size=\"1\" mps=\"1\" "
                             "uvrange=\"1\" texname0=\"t\"/></uv_single_element><sequence_element><element "
                             "name=\"a\" size=\"1\" fps=\"5\" frame=\"2\" texname0=\"s\"/></sequence_element>"
                             "</shoreline_property>";
    ASSERT_TRUE(LoadAll(prop, both));
    EXPECT_NE(dynamic_cast<CUVSingleShoreLineContainer*>(prop.GetContainer("a")), nullptr);
    EXPECT_EQ(prop.GetContainer("A"), nullptr) << "names match exactly";

    CQelPLShoreLineProp bad;
    EXPECT_FALSE(LoadAll(bad, "<shoreline_property><uv_single_element><element name=\"a\" size=\"1\" mps=\"1\" "
                              "texname0=\"t\"/></uv_single_element></shoreline_property>"))
        << "uvrange missing";
    // A name needs room for its terminator as well: 31 characters and the zero make 32, while 32
    // characters would need 33.
    const std::string longName(32, 'n');
    EXPECT_FALSE(LoadAll(bad, "<shoreline_property><sequence_element><element name=\"" + longName +
                                  "\" size=\"1\" fps=\"5\" frame=\"2\" texname0=\"s\"/></sequence_element>"
                                  "</shoreline_property>"))
        << "32 characters do not fit";
    // An element that fails leaves no container behind, so the same property can go on to load a
    // good one.
    EXPECT_EQ(bad.GetContainerCount(), 0u);
    EXPECT_TRUE(LoadAll(bad, "<shoreline_property><sequence_element><element name=\"" + std::string(31, 'n') +
                                 "\" size=\"1\" fps=\"5\" frame=\"2\" texname0=\"s\"/></sequence_element>"
                                 "</shoreline_property>"))
        << "31 do";
}

} // namespace

namespace {

// A version "1.4" shore record: count, container type, the name and three vertices.
void WriteShoreRecord(std::FILE* file, std::uint32_t type, const std::string& name)
{
    // Values are written in the byte order of the machine, four bytes each.
    const auto u32 = [file](std::uint32_t v) { std::fwrite(&v, 4, 1, file); };
    u32(3);
    u32(type);
    u32(static_cast<std::uint32_t>(name.size()));
    // The name goes out without a terminator; the length before it is what marks its end.
    std::fwrite(name.data(), 1, name.size(), file);
    // A vertex takes 24 + 4 + 8 = 36 bytes. Its first float and its u both follow the index, so
    // vertex 2 must read back with x = 2 and u = 1, and a reader out of step by a field would be
    // noticed.
    for (int i = 0; i < 3; ++i) {
        const float v[6] = {static_cast<float>(i), 0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
        std::fwrite(v, 4, 6, file);
        u32(0x80FFFFFFu);
        const float uv[2] = {0.5f * static_cast<float>(i), 1.0f};
        std::fwrite(uv, 4, 2, file);
    }
    // Besides going back to the start, this is the repositioning that C requires between writing
    // and reading one stream.
    std::rewind(file);
}

} // namespace

TEST(ShoreLinePropTest, AStripFindsItsContainerByNameOrReportsItAndDrawsNothing)
{
    rwstest::ReportCapture reports;
    CQelPLShoreLineProp prop;
    ASSERT_TRUE(LoadAll(prop, vyr_property::CPropertyWriter::ShoreLineXml(1, 1, 1)));
    // A copy, not a pointer: the next line overwrites the array it was taken from. The version is
    // global, so it is put back at the end for the tests that follow.
    const std::string version = g_sQelWorldParam.WorldLoadVer;
    std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "1.4");
    struct Case {
        std::uint32_t type;
        const char* name;
        bool found;
    };
    // A container of another kind than the record's is no container for it: it would be drawn as the wrong kind.
    for (const Case& c : {Case{1, "single_0", true}, Case{3, "sequence_0", true}, Case{1, "nowhere", false},
                          Case{3, "single_0", false}, Case{1, "sequence_0", false}}) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        WriteShoreRecord(file, c.type, c.name);
        CQelPLShoreLine strip;
        // Set before loading, because the container is expected to be resolved as soon as the load
        // returns.
        strip.SetProperty(&prop);
        // A failed lookup does not fail the load: the vertices are read and kept either way.
        ASSERT_EQ(strip.LoadFromFile(file), 1) << c.name;
        std::fclose(file);
        EXPECT_EQ(strip.GetContainerType(), c.type);
        EXPECT_EQ(strip.GetContainer(), c.found ? prop.GetContainer(c.name) : nullptr) << c.name;
        ASSERT_EQ(strip.GetVertices().size(), 3u);
        EXPECT_FLOAT_EQ(strip.GetVertices()[2].u, 1.0f);
        EXPECT_EQ(strip.GetVertices()[1].color, 0x80FFFFFFu);
        if (!c.found) {
            // The captured text grows over the cases, but the three names not found differ, so an
            // earlier report cannot stand in for a later one.
            EXPECT_NE(reports.Text().find(std::string("Property find failed.(Name:") + c.name + ")"), std::string::npos)
                << c.name;
            EXPECT_EQ(strip.Render(), 1) << "without a container nothing is drawn";
        }
    }
    std::snprintf(g_sQelWorldParam.WorldLoadVer, sizeof g_sQelWorldParam.WorldLoadVer, "%s", version.c_str());
}

// A strip written back in the version being saved reads again in that version: a name where the version holds
// one, none where it does not.
TEST(ShoreLinePropTest, AStripWrittenInAVersionReadsBackInIt)
{
    rwstest::ReportCapture reports;
    CQelPLShoreLineProp prop;
    ASSERT_TRUE(LoadAll(prop, vyr_property::CPropertyWriter::ShoreLineXml(1, 1, 1)));
    const std::string load = g_sQelWorldParam.WorldLoadVer, save = g_sQelWorldParam.WorldSaveVer;
    // Takes the array by reference with its length, so that sizeof gives 10 and not the size of a
    // pointer.
    auto setVersion = [](char (&field)[10], const char* text) { std::snprintf(field, sizeof field, "%s", text); };
    std::FILE* source = std::tmpfile();
    ASSERT_NE(source, nullptr);
    WriteShoreRecord(source, 1, "single_0");
    setVersion(g_sQelWorldParam.WorldLoadVer, "1.4");
    CQelPLShoreLine original;
    original.SetProperty(&prop);
    ASSERT_EQ(original.LoadFromFile(source), 1);
    std::fclose(source);
    for (const char* version : {"1.4", "1.1", "1.0"}) {
        // Saving and loading each go by their own version; both are set alike so that the reader
        // expects the layout just written.
        setVersion(g_sQelWorldParam.WorldSaveVer, version);
        setVersion(g_sQelWorldParam.WorldLoadVer, version);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(original.SaveIntoFile(file), 1) << version;
        // The position after saving is the length of the record. Skipping and loading must both
        // stop there, or whatever follows the strip in a file would be read from the wrong place.
        const long size = std::ftell(file);
        std::rewind(file);
        EXPECT_EQ(CQelPLShoreLine::SkipToFile(file), size) << version;
        std::rewind(file);
        CQelPLShoreLine again;
        again.SetProperty(&prop);
        ASSERT_EQ(again.LoadFromFile(file), 1) << version;
        EXPECT_EQ(std::ftell(file), size) << version;
        std::fclose(file);
        EXPECT_EQ(again.GetContainerType(), 1u) << version;
        ASSERT_EQ(again.GetVertices().size(), 3u) << version;
        EXPECT_FLOAT_EQ(again.GetVertices()[2].objVertex.x, 2.0f) << version;
        EXPECT_EQ(again.GetVertices()[1].color, 0x80FFFFFFu) << version;
        EXPECT_FLOAT_EQ(again.GetVertices()[2].u, 1.0f) << version;
        // Only version 1.4 carries the name, so only there can the container be found again; the
        // type and the vertices survive in all three. The version is made a string because
        // comparing two char pointers would compare addresses.
        EXPECT_EQ(again.GetContainer(), std::string(version) == "1.4" ? prop.GetContainer("single_0") : nullptr)
            << version;
    }
    setVersion(g_sQelWorldParam.WorldLoadVer, load.c_str());
    setVersion(g_sQelWorldParam.WorldSaveVer, save.c_str());
}
