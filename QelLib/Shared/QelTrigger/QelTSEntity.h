// The base of every entity of a trigger tree; its defaults serve the leaves
// (events, conditions, actions).
#pragma once

#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSDefine.h"
#include "QelLib/Shared/QelTrigger/QelTSScrObject.h"

class CQelTSRecv;

class CQelTSEntity : public CQelTSScrObject
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    CQelTSScrObject* GetParentForScript() override { return m_pParent; }
    void SetParentForScript(CQelTSScrObject* parent) override;
    CQelTSScrObject* BeginChildForScript() override { return nullptr; }
    CQelTSScrObject* NextChildForScript() override { return nullptr; }
    void AttachChildForScript(CQelTSScrObject* child) override {}
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override {}
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override {}
    // Walks with its own stack: a downloaded script may nest containers
    // far deeper than the call stack reaches.
    void MakeAllObjectList(std::vector<CQelTSScrObject*>& list) final;
    // Appends the direct children the tree walk descends into, in order.
    virtual void AppendTreeChildren(std::vector<CQelTSEntity*>& children) const {}

    virtual unsigned int GetEntityType() const { return QELTS_ENTITY_TYPE_PLAIN; }
    virtual unsigned int SearchSelf(CQelTSRecv* recv, void* param);
    virtual unsigned int RunSelf(CQelTSRecv* recv, void* param);

    CQelTSScrObject* GetParent() const { return m_pParent; }

private:
    CQelTSScrObject* m_pParent = nullptr;
};
