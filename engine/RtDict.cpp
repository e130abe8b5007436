// Named-entry dictionaries over growable arrays of entry references.
#include "engine/RtDict.h"

#include <cstring>

#include "engine/RwStream.h"
#include "engine/memory/RwSList.h"

namespace rtdict_detail {
// Makes an empty dictionary and enters it in the schema's list. Each failure frees what was made
// before it, so the caller gets either a complete dictionary or null with nothing left behind.
RtDict* create(RtDictSchema* schema)
{
    const uint32_t hint = schema->dictChunkType | 0x30000;
    auto* dict = static_cast<RtDict*>(RwMalloc(sizeof(RtDict), hint));
    if (dict == nullptr)
        return nullptr;
    dict->schema = schema;
    dict->entries = _rwSListCreate(sizeof(void*), hint);
    if (dict->entries == nullptr) {
        RwFree(dict);
        return nullptr;
    }
    // Registration comes last, so a dictionary that could not be completed never shows up in the
    // schema's list.
    auto** slot = static_cast<RtDict**>(_rwSListGetNewEntry(schema->dictionaries, hint));
    if (slot == nullptr) {
        _rwSListDestroy(dict->entries);
        RwFree(dict);
        return nullptr;
    }
    *slot = dict;
    return dict;
}
} // namespace rtdict_detail

// Must run before any dictionary of this kind is read, because create adds to this list. Null
// means the list could not be allocated.
RtDictSchema* RtDictSchemaInit(RtDictSchema* schema)
{
    schema->dictionaries = _rwSListCreate(sizeof(RtDict*), schema->dictChunkType | 0x40000);
    schema->current = nullptr;
    return schema->dictionaries != nullptr ? schema : nullptr;
}

// Frees only the list of pointers, not the dictionaries in it. One that outlives this call can
// still go to RtDictDestroy, which skips the list when it is null, but the schema object itself
// must still exist because its destroyCB is used.
int32_t RtDictSchemaDestruct(RtDictSchema* schema)
{
    if (schema->dictionaries != nullptr)
        _rwSListDestroy(schema->dictionaries);
    schema->dictionaries = nullptr;
    schema->current = nullptr;
    return 1;
}

RtDict* RtDictSchemaGetCurrentDict(RtDictSchema* schema)
{
    return schema->current;
}

// Stores the pointer without taking a reference; null leaves no current dictionary. RtDictDestroy
// resets it when the current dictionary goes.
RtDictSchema* RtDictSchemaSetCurrentDict(RtDictSchema* schema, RtDict* dict)
{
    schema->current = dict;
    return schema;
}

RtDict* RtDictSchemaStreamReadDict(RtDictSchema* schema, RwStream* stream)
{
    uint32_t length = 0, version = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, &version))
        return nullptr;
    // The struct chunk's header has been read but not its contents, so the compatibility callback
    // starts at the first byte of those contents. Without a callback an older stream simply fails.
    if (version < schema->compatibilityVersion)
        return schema->streamReadCompatibilityCB ? schema->streamReadCompatibilityCB(stream) : nullptr;
    int32_t count = 0;
    if (length < 4 || RwStreamReadInt32(stream, &count, 4) == nullptr)
        return nullptr;
    // Passes over whatever follows the count, so that the search for the first entry starts after
    // the struct chunk. A length of 12 skips 8 bytes.
    if (length > 4 && RwStreamSkip(stream, length - 4) == nullptr)
        return nullptr;
    // A negative count is refused before anything is allocated; a count of zero gives a valid
    // empty dictionary.
    if (count < 0)
        return nullptr;
    RtDict* dict = rtdict_detail::create(schema);
    if (dict == nullptr)
        return nullptr;
    for (int32_t i = 0; i < count; ++i) {
        void* entry = nullptr;
        // A missing chunk leaves entry null and so ends in the same cleanup as a failed read.
        if (RwStreamFindChunk(stream, schema->entryChunkType, nullptr, nullptr))
            entry = schema->streamReadCB(stream);
        auto** slot =
            entry ? static_cast<void**>(_rwSListGetNewEntry(dict->entries, schema->dictChunkType | 0x30000)) : nullptr;
        if (slot == nullptr) {
            // The entry is not in the list yet, so RtDictDestroy would miss it and it has to be
            // released here. The entries stored earlier are released by that call.
            if (entry != nullptr)
                schema->destroyCB(entry);
            RtDictDestroy(dict);
            return nullptr;
        }
        *slot = entry;
        // The dictionary takes its own reference before the reader's is given up. An entry read
        // with a count of 1 goes to 2 and back to 1; in the reverse order it would reach 0 and be
        // gone while the list still pointed to it.
        schema->addRefCB(entry);
        schema->destroyCB(entry);
    }
    return dict;
}

// Searches in list order with a case-sensitive compare, so the first of two equal names wins.
// Unnamed entries are passed over. No reference is added for the caller, who must take one to keep
// the entry beyond the dictionary's life.
void* RtDictFindNamedEntry(RtDict* dict, const char* name)
{
    if (dict == nullptr || name == nullptr)
        return nullptr;
    const int32_t count = _rwSListGetNumEntries(dict->entries);
    for (int32_t i = 0; i < count; ++i) {
        void* entry = *static_cast<void**>(_rwSListGetEntry(dict->entries, i));
        const char* entryName = dict->schema->getNameCB(entry);
        if (entryName != nullptr && std::strcmp(entryName, name) == 0)
            return entry;
    }
    return nullptr;
}

int32_t RtDictDestroy(RtDict* dict)
{
    if (dict == nullptr)
        return 0;
    RtDictSchema* schema = dict->schema;
    // Cleared first, so the schema is not left pointing at freed memory.
    if (schema->current == dict)
        schema->current = nullptr;
    // The last pointer fills the gap and the list is cut by one: destroying A in [A, B, C] leaves
    // [C, B]. The order of dictionaries is therefore not kept.
    if (schema->dictionaries != nullptr) {
        const int32_t count = _rwSListGetNumEntries(schema->dictionaries);
        for (int32_t i = 0; i < count; ++i) {
            auto** slot = static_cast<RtDict**>(_rwSListGetEntry(schema->dictionaries, i));
            if (*slot != dict)
                continue;
            *slot = *static_cast<RtDict**>(_rwSListGetEntry(schema->dictionaries, count - 1));
            _rwSListDestroyEndEntries(schema->dictionaries, 1);
            break;
        }
    }
    // Gives up the one reference held per entry; an entry shared with another owner lives on. The
    // list is freed only afterwards, since the entries are read from it.
    const int32_t entries = _rwSListGetNumEntries(dict->entries);
    for (int32_t i = 0; i < entries; ++i)
        schema->destroyCB(*static_cast<void**>(_rwSListGetEntry(dict->entries, i)));
    _rwSListDestroy(dict->entries);
    RwFree(dict);
    return 1;
}
