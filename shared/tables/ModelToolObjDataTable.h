// Model data blocks by name, held for the model tools; nothing loads them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CModelToolObjDataTable
{
public:
    typedef std::vector<std::uint8_t> BLOCK;

    ~CModelToolObjDataTable() { Destroy(); }

    // Files a block under its key; false, keeping the earlier block, for a key already held.
    bool Add(const std::string& key, std::unique_ptr<BLOCK> block)
    {
        return m_mapData.emplace(key, std::move(block)).second;
    }
    const BLOCK* Find(const std::string& key) const
    {
        auto it = m_mapData.find(key);
        return it == m_mapData.end() ? nullptr : it->second.get();
    }
    std::size_t GetCount() const { return m_mapData.size(); }
    void Destroy() { m_mapData.clear(); }

private:
    std::map<std::string, std::unique_ptr<BLOCK>> m_mapData;
};
