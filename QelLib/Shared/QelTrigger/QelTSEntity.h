// The base of every entity of a trigger tree; its defaults serve the leaves
// (events, conditions, actions).
#pragma once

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
    void MakeAllObjectList(std::vector<CQelTSScrObject*>& list) override { list.push_back(this); }

    virtual unsigned int GetEntityType() const { return QELTS_ENTITY_TYPE_PLAIN; }
    virtual unsigned int SearchSelf(CQelTSRecv* recv, void* param);
    virtual unsigned int RunSelf(CQelTSRecv* recv, void* param);

    CQelTSScrObject* GetParent() const { return m_pParent; }

private:
    CQelTSScrObject* m_pParent = nullptr;
};
