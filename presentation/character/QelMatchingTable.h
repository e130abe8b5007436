// CQelMatchingTable: a two-way dictionary of animation keywords and numbers.
#pragma once

#include <map>
#include <string>

class CQelMatchingTable
{
public:
    static constexpr unsigned int kNotFound = 0xFFFFFFFFu;

    // Either side's earlier entry gives way.
    void Add(const std::string& keyword, unsigned int number);
    // kNotFound when the keyword (case matters) is not in the table.
    unsigned int GetKey(const std::string& keyword) const;
    // Null when no keyword is stored under the number.
    const std::string* GetString(unsigned int number) const;

    bool IsEmpty() const { return m_mapKey.empty(); }

private:
    std::map<std::string, unsigned int> m_mapKey;
    std::map<unsigned int, std::string> m_mapString;
};
