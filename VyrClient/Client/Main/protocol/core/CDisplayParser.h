// Reads a language file of "key = text" lines into an ordered key-to-text map.
#pragma once
#include <map>
#include <string>

class CDisplayParser
{
public:
    CDisplayParser() = default;
    explicit CDisplayParser(const std::string& fileName);

    // False when the file could not be read; the map is then unchanged.
    bool ParseUnicodeData(const std::string& fileName);
    // Parses text already in memory (the tests and the fuzz target use it).
    void ParseText(const wchar_t* text);

    const std::map<std::string, std::wstring>& GetDataMap() const { return m_mapData; }
    bool HasKey(const std::string& key) const { return m_mapData.count(key) != 0; }

private:
    template <class Tokenizer>
    void Parse(Tokenizer& tokenizer);

    std::map<std::string, std::wstring> m_mapData;
};
