// CQelPLCharacterParser: the process-wide dictionary between the animation
// keywords of model scripts and the numbers the rest of the client plays:
// character tables 0-2 (one numbering), the vehicle table 3 and the
// projectile effect types of "script\\sldef.lua" in table 4.
#pragma once

#include <initializer_list>
#include <string>

#include "presentation/character/QelMatchingTable.h"

class CQelPLCharacterParser
{
public:
    enum EKeywordTable {
        KEYWORD_CHARACTER,
        KEYWORD_CHARACTER_REDUCED,
        KEYWORD_CHARACTER_REDUCED_2,
        KEYWORD_VEHICLE,
        KEYWORD_PROJECTILE_EFFECT,
        KEYWORD_UNUSED,
        KEYWORD_TABLE_COUNT
    };

    static constexpr const char* kProjectileFile = "script\\sldef.lua";

    static CQelPLCharacterParser* GetInstance();

    CQelPLCharacterParser(const CQelPLCharacterParser&) = delete;
    CQelPLCharacterParser& operator=(const CQelPLCharacterParser&) = delete;

    const CQelMatchingTable& GetTable(EKeywordTable table) const { return m_aTable[table]; }
    // The number of the first of the tables (in that order) that knows the keyword, else kNotFound.
    unsigned int FindKey(const std::string& keyword, std::initializer_list<EKeywordTable> order) const;
    // The keyword of the first of the tables that has one for the number, else null.
    const std::string* FindString(unsigned int number, std::initializer_list<EKeywordTable> order) const;

    // Reads the projectile effect types into table 4; false when the file
    // cannot be read or breaks its form (entries before the fault stay).
    bool LoadLuaProjectileEffectType(const std::string& path);
    void HandleError(const char* format, ...);
    const std::string& GetLastError() const { return m_strError; }

private:
    CQelPLCharacterParser();
    void CreateKeyword();

    CQelMatchingTable m_aTable[KEYWORD_TABLE_COUNT];
    std::string m_strError;
};
