// The root of every script object: its type record and the hooks through
// which the script parser links, fills and collects a tree.
#pragma once

#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSRTTI.h"

class CQelTSScrProperty;

class CQelTSScrObject
{
public:
    static const CQelTSRTTI s_RTTI;

    virtual const CQelTSRTTI* GetRTTI() const { return &s_RTTI; }
    virtual ~CQelTSScrObject() = default;
    virtual CQelTSScrObject* GetParentForScript() = 0;
    virtual void SetParentForScript(CQelTSScrObject* parent) = 0;
    virtual CQelTSScrObject* BeginChildForScript() = 0;
    virtual CQelTSScrObject* NextChildForScript() = 0;
    virtual void AttachChildForScript(CQelTSScrObject* child) = 0;
    virtual void ApplyScriptDataForScript(const CQelTSScrProperty& properties) = 0;
    virtual void TakeScriptDataForScript(CQelTSScrProperty& properties) = 0;
    // Appends the object and then its subtree, in pre-order.
    virtual void MakeAllObjectList(std::vector<CQelTSScrObject*>& list) = 0;

    const char* GetClassName() const { return GetRTTI()->GetClassName(); }
    bool IsDerivedClass(const char* name) const { return GetRTTI()->IsDerivedClass(name); }
};
