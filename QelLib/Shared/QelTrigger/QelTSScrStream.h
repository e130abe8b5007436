// One script read into objects: from a buffer when one is given, otherwise
// from the file of that name. The caller takes the built root objects.
#pragma once

#include <string>
#include <vector>

class CQelTSScrFactory;
class CQelTSScrObject;

class CQelTSScrStream
{
public:
    CQelTSScrStream(CQelTSScrFactory* factory, const std::string& name, const char* buffer = nullptr, int size = 0);

    bool Load();
    std::vector<CQelTSScrObject*>& GetObjList() { return m_vecObj; }

private:
    CQelTSScrFactory* m_pFactory;
    std::string m_strName;
    const char* m_pBuffer;
    int m_nSize;
    std::vector<CQelTSScrObject*> m_vecObj;
};
