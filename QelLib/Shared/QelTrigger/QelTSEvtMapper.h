// The base of the event mappers: event key and trigger-set name to the ids
// of the triggers that can start on that event, with its binary form.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSControlObject.h"

class CQelTSTrigger;
class CQelTSMemInput;

class CQelTSEvtMapper : public CQelTSControlObject
{
public:
    using TS_LIST = std::vector<unsigned short>;
    using NAME_MAP = std::map<std::string, TS_LIST>;
    using KEY_MAP = std::map<unsigned int, NAME_MAP>;
    using TRIGGER_MAP = std::map<unsigned short, CQelTSTrigger*>;
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    virtual const TS_LIST* FindTSList(unsigned int key, const std::string& name) const;
    virtual void Clear() { m_mapTSList.clear(); }
    // False, keeping the table, when the file cannot be opened; a file whose
    // content does not fit its counts empties the table and gives false.
    virtual bool Load(const char* path);
    // False with an empty table on the first read that does not fit.
    virtual bool Load(const void* buffer, int size);
    // False when the file cannot be opened or a write fails.
    virtual bool Save(const char* path);
    virtual bool AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* data, void* extra);
    virtual bool DelBuildData(const std::string& name);

    const KEY_MAP& GetTable() const { return m_mapTSList; }

protected:
    void AddTS(unsigned int key, const std::string& name, unsigned short tid) { m_mapTSList[key][name].push_back(tid); }

    KEY_MAP m_mapTSList;

private:
    bool ReadTable(CQelTSMemInput& input);
};
