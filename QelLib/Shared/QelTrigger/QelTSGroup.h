// A group of a trigger: its containers by id, in ascending order. Group 0 is
// the trigger's main line, the others its exception groups. Containers are
// not owned.
#pragma once

#include <map>

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"

class CQelTSCont;

class CQelTSGroup : public CQelTSEntity
{
public:
    using CONT_MAP = std::map<unsigned char, CQelTSCont*>;
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    CQelTSScrObject* BeginChildForScript() override;
    CQelTSScrObject* NextChildForScript() override;
    void AttachChildForScript(CQelTSScrObject* child) override;
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;
    void AppendTreeChildren(std::vector<CQelTSEntity*>& children) const override;
    unsigned int GetEntityType() const override { return QELTS_ENTITY_TYPE_GROUP; }
    virtual unsigned int SearchAll(CQelTSRecv* recv, void* param);

    unsigned int SearchTarget(unsigned char containerId, CQelTSRecv* recv, void* param);
    unsigned int RunTarget(unsigned char containerId, CQelTSRecv* recv, void* param);

    unsigned char GetID() const { return m_byID; }
    void SetID(unsigned char id) { m_byID = id; }
    CQelTSCont* GetChildCont(unsigned char id) const;
    CQelTSCont* GetBeginChildCont();
    CQelTSCont* GetNextChildCont();
    const CONT_MAP& GetContainers() const { return m_mapCont; }

private:
    unsigned char m_byID = QELTS_INVALID_ID;
    CONT_MAP m_mapCont;
    // The id last returned by the iteration; the next one is above it.
    int m_nCursorId = -1;
};
