// A container: one step of a trigger, holding its event, conditions and
// actions in the order they were attached, and the ids of the containers
// that lead to it. Children are not owned.
#pragma once

#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"

class CQelTSCont : public CQelTSEntity
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    CQelTSScrObject* BeginChildForScript() override;
    CQelTSScrObject* NextChildForScript() override;
    void AttachChildForScript(CQelTSScrObject* child) override;
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;
    void AppendTreeChildren(std::vector<CQelTSEntity*>& children) const override;
    unsigned int GetEntityType() const override { return QELTS_ENTITY_TYPE_CONT; }
    virtual unsigned int SearchAll(CQelTSRecv* recv, void* param);
    virtual unsigned int RunAll(CQelTSRecv* recv, void* param);

    unsigned char GetID() const { return m_byID; }
    void SetID(unsigned char id) { m_byID = id; }
    const std::vector<unsigned char>& GetPrevLinks() const { return m_vecPrevLink; }
    const std::vector<CQelTSEntity*>& GetChildren() const { return m_vecChildren; }

    // The first action with this id; null for 255.
    CQelTSEntity* FindChildEntity(unsigned char actionId) const;
    // The first child whose type is an event type.
    CQelTSEntity* GetEventEntity() const;

    // Appends the ids of a "prelnk" text; a character that is neither a digit,
    // a space nor ";" empties the list and fails.
    bool ParsePrevLinks(const std::string& text);

private:
    unsigned char m_byID = QELTS_INVALID_ID;
    std::vector<CQelTSEntity*> m_vecChildren;
    size_t m_nCursor = 0;
    std::vector<unsigned char> m_vecPrevLink;
};
