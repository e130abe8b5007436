// Named-entry dictionaries over a small test kind whose entries are named,
// counted records read from string chunks: reading, older versions, struct
// padding, exact-name lookup, and entries outliving their dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/RtDict.h"
#include "engine/RwStream.h"
#include "engine/memory/RwSList.h"
#include "tests/engine/EngineStartedFixture.h"

namespace {

constexpr uint32_t kEntryChunk = 0x7F0;

struct Entry {
    std::string name;
    int refs = 1;
};
int liveEntries = 0;

void* addRef(void* e)
{
    ++static_cast<Entry*>(e)->refs;
    return e;
}
int32_t release(void* e)
{
    auto* entry = static_cast<Entry*>(e);
    if (--entry->refs == 0) {
        delete entry;
        --liveEntries;
    }
    return 1;
}
const char* nameOf(void* e)
{
    return static_cast<Entry*>(e)->name.c_str();
}
void* readEntry(RwStream* stream)
{
    char buffer[128];
    if (_rwStringStreamFindAndRead(buffer, stream) == nullptr)
        return nullptr;
    ++liveEntries;
    return new Entry{buffer};
}

void dictPut32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
uint32_t stamp(uint32_t version)
{
    return ((((version >> 8) - 0x300) & 0x3FF) << 22) | ((version & 0x3F) << 16) | 1;
}
void chunk(std::vector<uint8_t>& out, uint32_t type, const std::vector<uint8_t>& body, uint32_t version = 0x37002)
{
    dictPut32(out, type);
    dictPut32(out, uint32_t(body.size()));
    dictPut32(out, stamp(version));
    out.insert(out.end(), body.begin(), body.end());
}
// A dictionary body (its own header already found): struct, then the named entries.
std::vector<uint8_t> dictionary(const std::vector<std::string>& names, uint32_t structVersion = 0x37002,
                                size_t structPadding = 0, int32_t count = -1)
{
    std::vector<uint8_t> body, out;
    dictPut32(body, uint32_t(count >= 0 ? count : int32_t(names.size())));
    body.resize(body.size() + structPadding, 0xAB);
    chunk(out, rwID_STRUCT, body, structVersion);
    for (const std::string& n : names) {
        std::vector<uint8_t> text(n.begin(), n.end());
        text.resize((text.size() + 4) & ~size_t{3}, 0);
        std::vector<uint8_t> entry;
        chunk(entry, rwID_STRING, text);
        chunk(out, kEntryChunk, entry);
    }
    return out;
}

class Dictionaries : public EngineStarted
{
protected:
    void SetUp() override
    {
        EngineStarted::SetUp();
        if (!started)
            return;
        schema = {"test",  0x2B,   kEntryChunk, 0x36000,   nullptr, nullptr, addRef,
                  release, nameOf, nullptr,     readEntry, nullptr, nullptr};
        ASSERT_EQ(RtDictSchemaInit(&schema), &schema);
    }
    void TearDown() override
    {
        if (started)
            RtDictSchemaDestruct(&schema);
        EngineStarted::TearDown();
    }
    RtDict* read(std::vector<uint8_t> bytes)
    {
        RwMemory memory{bytes.data(), uint32_t(bytes.size())};
        RwStream* stream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
        RtDict* dict = RtDictSchemaStreamReadDict(&schema, stream);
        RwStreamClose(stream, &memory);
        return dict;
    }
    RtDictSchema schema{};
};

TEST_F(Dictionaries, ReadFindAndDestroy)
{
    RtDict* dict = read(dictionary({"walk", "Run", "walk"}, 0x37002, 8));
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(_rwSListGetNumEntries(schema.dictionaries), 1);
    void* walk = RtDictFindNamedEntry(dict, "walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk, *static_cast<void**>(_rwSListGetEntry(dict->entries, 0))); // the first of two
    EXPECT_EQ(RtDictFindNamedEntry(dict, "run"), nullptr);                     // case matters
    EXPECT_EQ(RtDictFindNamedEntry(dict, nullptr), nullptr);
    EXPECT_EQ(RtDictSchemaGetCurrentDict(&schema), nullptr);

    RtDictSchemaSetCurrentDict(&schema, dict);
    addRef(walk); // held elsewhere, as a material would
    EXPECT_EQ(RtDictDestroy(dict), 1);
    EXPECT_EQ(RtDictSchemaGetCurrentDict(&schema), nullptr);
    EXPECT_EQ(_rwSListGetNumEntries(schema.dictionaries), 0);
    EXPECT_EQ(liveEntries, 1);
    EXPECT_EQ(static_cast<Entry*>(walk)->name, "walk");
    release(walk);
    EXPECT_EQ(liveEntries, 0);
    EXPECT_EQ(RtDictDestroy(nullptr), 0);
}

TEST_F(Dictionaries, RejectedStreams)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"older version without a reader", dictionary({"a"}, 0x35000)},
        {"negative count", dictionary({}, 0x37002, 0, 0)},
        {"more entries than chunks", dictionary({"a"}, 0x37002, 0, 2)},
        {"no struct", {}},
    };
    std::memset(&cases[1].bytes[12], 0xFF, 4);
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.bytes), nullptr) << c.what;
        EXPECT_EQ(liveEntries, 0) << c.what;
        EXPECT_EQ(_rwSListGetNumEntries(schema.dictionaries), 0) << c.what;
        clearEngineError();
    }
}

TEST_F(Dictionaries, OlderDictionariesGoToTheSchemasReader)
{
    static bool called;
    called = false;
    schema.streamReadCompatibilityCB = [](RwStream*) -> RtDict* {
        called = true;
        return nullptr;
    };
    EXPECT_EQ(read(dictionary({"a"}, 0x35000)), nullptr);
    EXPECT_TRUE(called);
}

} // namespace
