// One engine object handed out by the resource manager: its dictionary
// name, its kind, the object, how many holders it has and whether it is a
// clone of a kept master copy.
#pragma once

#include <string>

class CQelPLResourceManager;

// Which dictionary a request names; the manager files every kind the same way.
enum EResDictType { RES_DICT_DEFAULT = 0, RES_DICT_WORLD, RES_DICT_OBJECT, RES_DICT_CHARACTER, RES_DICT_EFFECT };

class CQelPLResource
{
public:
    const std::string& GetName() const { return m_strName; }
    unsigned int GetType() const { return m_uiType; }
    void* GetData() const { return m_pData; }
    unsigned int GetRefCount() const { return m_uiRefCount; }
    bool IsClone() const { return m_bClone != 0; }

private:
    friend class CQelPLResourceManager;
    CQelPLResource(std::string strName, unsigned int uiType, void* pData, bool bClone)
        : m_strName(std::move(strName)), m_uiType(uiType), m_pData(pData), m_bClone(bClone ? 1 : 0)
    {}

    std::string m_strName;
    unsigned int m_uiType;
    void* m_pData;
    unsigned int m_uiRefCount = 1;
    unsigned char m_bClone;
};
