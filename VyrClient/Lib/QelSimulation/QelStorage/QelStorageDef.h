// The option storage's sections, groups and serializer kinds.
#pragma once

enum eQEL_STORAGE_TYPE : int {
    eQEL_STORAGE_TYPE_ACCOUNT = 0,
    eQEL_STORAGE_TYPE_GRAPHIC = 1,
    eQEL_STORAGE_TYPE_SOUND = 2,
    eQEL_STORAGE_TYPE_GAMEINFO = 3,
    eQEL_STORAGE_TYPE_ETC = 4,
    eQEL_STORAGE_TYPE_CHAT = 5,
    eQEL_STORAGE_TYPE_GAUGEL = 6,
    eQEL_STORAGE_TYPE_QUEST = 7,
    eQEL_STORAGE_TYPE_CHARACTER = 8,
    eQEL_STORAGE_TYPE_CHARACTER_ETC = 9,
    eQEL_STORAGE_TYPE_CHARACTER_GAUGEL = 10,
    eQEL_STORAGE_TYPE_SYSTEM_ETC = 11,
    eQEL_STORAGE_TYPE_NUMS = 12,
    eQEL_STORAGE_TYPE_INVALID = 255,
};

enum eQEL_STORAGE_GROUP_TYPE : int {
    eQEL_STORAGE_GROUP_ACCOUNT = 0,
    eQEL_STORAGE_GROUP_SYSTEM = 1,
    eQEL_STORAGE_GROUP_GAMEINFO = 2,
    eQEL_STORAGE_GROUP_GAUGEL = 3,
    eQEL_STORAGE_GROUP_QUEST = 4,
    eQEL_STORAGE_GROUP_CHARACTER = 5,
    eQEL_STORAGE_GROUP_NUMS = 6,
};

enum eQEL_STORAGE_SERIALIZER_TYPE : int {
    eQEL_STORAGE_SERIALIZER_TEXT = 0,
    eQEL_STORAGE_SERIALIZER_BINARY = 1,
    eQEL_STORAGE_SERIALIZER_NONE = 3,
};

// The section line of each storage type; types 6 and 10 share "[GAUGEL]".
extern const char* const g_acQelStorageTypeString[eQEL_STORAGE_TYPE_NUMS];

class CQelStorageUnit;
// Applies one section to the running game; false reports a failure.
typedef bool (*QelStorageApplyFunc)(CQelStorageUnit* unit, unsigned int flags);

// The tag that ends a binary option file.
inline constexpr unsigned int QEL_STORAGE_END_TAG = 0xFFFFFFFF;
