// CQelDefaultItemTable: the default looks of every playable character kind.
// Made on first use; the presentation layer's end empties it. Its records
// and lookups come with the character equipment.
#pragma once

// The character type that indexes per-character-type records (race, gender, class).
enum eRACE_GENDER_CLASS_TYPE : int {
    RACE_GENDER_CLASS_TYPE_FIRST = 0,
    RACE_GENDER_CLASS_TYPE_COUNT = 24,
    RACE_GENDER_CLASS_TYPE_INVALID = 25,
};

class CQelDefaultItemTable
{
public:
    static CQelDefaultItemTable* GetInstance();

    virtual ~CQelDefaultItemTable() = default;
    virtual void Destroy() {}

private:
    CQelDefaultItemTable() = default;
};
