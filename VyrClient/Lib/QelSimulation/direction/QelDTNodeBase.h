// The base of the direction players that move one object along a property.
#pragma once

class CQelDTProp;
class CQelSob;

class CQelDTNodeBase
{
public:
    CQelDTNodeBase() = default;
    virtual ~CQelDTNodeBase() = default;
    CQelDTNodeBase(const CQelDTNodeBase&) = delete;
    CQelDTNodeBase& operator=(const CQelDTNodeBase&) = delete;

    virtual void SetData(const CQelDTProp*, const CQelSob*) {}
    virtual void Update(float elapsed) = 0;
};
