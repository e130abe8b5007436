// CQelPLObjectType: the role a placed object may carry in the terrain world.
// The plain type has no settings; the mini-indoor shells carry their own
// environment record (CQelPLObjectTypeHasProperty).
#pragma once

#include <cstdio>

class CQelPLObject;

class CQelPLObjectType
{
public:
    CQelPLObjectType() = default;
    virtual ~CQelPLObjectType() = default;
    CQelPLObjectType(const CQelPLObjectType&) = delete;
    CQelPLObjectType& operator=(const CQelPLObjectType&) = delete;

    virtual int Create(const CQelPLObject* pOwner);
    virtual void Destroy();
    virtual void Update(float fElapsed) { (void)fElapsed; }
    virtual int LoadFromFile(FILE* pFile)
    {
        (void)pFile;
        return 1;
    }
    virtual int SaveIntoFile(FILE* pFile)
    {
        (void)pFile;
        return 1;
    }
    virtual unsigned int GetType() const { return 0; }
    virtual int IsPropertyType() const { return 0; }

protected:
    const CQelPLObject* m_pOwner = nullptr;
};
