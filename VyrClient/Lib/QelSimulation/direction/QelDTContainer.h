// The direction splines of the scripted camera and character moves, by
// name, read once from the direction spline file.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

class CQelDTProp;
class CQelSerializer;

class CQelDTContainer
{
public:
    CQelDTContainer();
    ~CQelDTContainer();
    CQelDTContainer(const CQelDTContainer&) = delete;
    CQelDTContainer& operator=(const CQelDTContainer&) = delete;

    bool Create(const char*) { return true; }
    // False when the file cannot be read or a record in it is damaged; the
    // splines before a damaged record stay.
    bool Load(const char* path);
    bool Load(CQelSerializer& in);
    void Destroy();
    CQelDTProp* Find(const char* name) const;
    std::size_t GetCount() const { return m_mapProp.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<CQelDTProp>> m_mapProp;
};
