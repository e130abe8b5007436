// Reads the tutorial timeline from ".\script\tl.lua": the script runs once in
// a Lua state of its own, and each call of a glue function appends one step
// to the current sync group (TLSyncGroup starts the next group). The loader
// owns every step and group it made.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

class CQelLuaState;
class CVyrTLEntity;
class CVyrTLSyncGroup;

class CVyrTLLoader
{
public:
    CVyrTLLoader();
    ~CVyrTLLoader();
    CVyrTLLoader(const CVyrTLLoader&) = delete;
    CVyrTLLoader& operator=(const CVyrTLLoader&) = delete;

    // 1 once the script ran whole; 0 logs "TL loader failed".
    int Load();
    void Unload();
    const std::list<CVyrTLSyncGroup*>& GetTLSyncGroupList() const { return m_listSyncGroup; }
    // Steps and groups the script made, kept until Unload.
    std::size_t GetStepCount() const { return m_vecOwned.size(); }

    // For the glue: the loader that is loading, and the ways it grows the timeline.
    static CVyrTLLoader* GetLoading() { return s_pIntance; }
    CQelLuaState* GetLuaState() const { return m_pLua.get(); }
    void AddSyncGroup();
    void AddEntity(std::unique_ptr<CVyrTLEntity> entity);

private:
    static CVyrTLLoader* s_pIntance;
    std::unique_ptr<CQelLuaState> m_pLua;
    std::vector<std::unique_ptr<CVyrTLEntity>> m_vecOwned;
    std::list<CVyrTLSyncGroup*> m_listSyncGroup;
};
