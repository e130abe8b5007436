// Named-entry dictionaries: a schema describes one kind of shared,
// reference-counted, named entry and how to read it; dictionaries of that kind
// are read from streams, searched by name, made current and destroyed.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RwStream;
struct RwSList;
struct RtDict;

using RtDictEntryAddRefCallBack = void* (*)(void* entry);
using RtDictEntryDestroyCallBack = int32_t (*)(void* entry);
using RtDictEntryGetNameCallBack = const char* (*)(void* entry);
using RtDictEntryStreamGetSizeCallBack = uint32_t (*)(const void* entry);
using RtDictEntryStreamReadCallBack = void* (*)(RwStream* stream);
using RtDictStreamReadCompatibilityCallBack = RtDict* (*)(RwStream* stream);
using RtDictEntryStreamWriteCallBack = const void* (*)(const void* entry, RwStream* stream);

// The owner fills in the chunk types, the version and the callbacks; RtDictSchemaInit sets only
// dictionaries and current. The schema must outlive its dictionaries, which point back to it.
struct RtDictSchema {
    const char* name;
    uint32_t dictChunkType;
    uint32_t entryChunkType;
    // Streams with a version below this go to streamReadCompatibilityCB; an equal or newer one is
    // read the normal way.
    uint32_t compatibilityVersion;
    RwSList* dictionaries;
    RtDict* current;
    RtDictEntryAddRefCallBack addRefCB;
    // Gives up one reference, the counterpart of addRefCB.
    RtDictEntryDestroyCallBack destroyCB;
    // May return null for an entry without a name, which a search then never finds.
    RtDictEntryGetNameCallBack getNameCB;
    RtDictEntryStreamGetSizeCallBack streamGetSizeCB;
    // Returns an entry whose reference belongs to the caller, or null on failure.
    RtDictEntryStreamReadCallBack streamReadCB;
    // May be null, in which case older streams are refused.
    RtDictStreamReadCompatibilityCallBack streamReadCompatibilityCB;
    RtDictEntryStreamWriteCallBack streamWriteCB;
};

struct RtDict {
    RtDictSchema* schema;
    // An array of entry pointers, each standing for one reference held by this dictionary.
    RwSList* entries;
};

RtDictSchema* RtDictSchemaInit(RtDictSchema* schema);
int32_t RtDictSchemaDestruct(RtDictSchema* schema);
RtDict* RtDictSchemaGetCurrentDict(RtDictSchema* schema);
RtDictSchema* RtDictSchemaSetCurrentDict(RtDictSchema* schema, RtDict* dict);
RtDict* RtDictSchemaStreamReadDict(RtDictSchema* schema, RwStream* stream);
void* RtDictFindNamedEntry(RtDict* dict, const char* name);
int32_t RtDictDestroy(RtDict* dict);
