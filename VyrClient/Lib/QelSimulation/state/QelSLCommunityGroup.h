// The base of the avatar's lists of other characters (party, guild, friends,
// blocked): members found by key, name or place, kept in display order.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>

// The lists extend it with fields of their own.
struct sCommunityMember {
    virtual ~sCommunityMember() = default;

    std::uint32_t uiKey = 0;
    wchar_t wszMemberName[17] = {};
};

class CQelSLCommunityGroup
{
public:
    using MemberList = std::list<std::unique_ptr<sCommunityMember>>;

    virtual ~CQelSLCommunityGroup() = default;
    virtual int Create() { return 1; }
    virtual void Destroy() {}
    virtual void ClearMember();
    virtual void Leave() {}
    // Kind 0 sorts by name; the lists sort their own columns.
    virtual void Sort(std::uint8_t kind, int ascending);
    virtual bool IsHaveGroup() const { return false; }

    // False, and the record is dropped, when the key is a member already.
    bool AddMember(std::uint32_t key, std::unique_ptr<sCommunityMember> record);
    void DelMember(std::uint32_t key);
    sCommunityMember* GetMemberbyKey(std::uint32_t key) const;
    bool IsMember(std::uint32_t key) const { return m_mapMember.count(key) != 0; }
    sCommunityMember* GetMemberbyName(const wchar_t* name) const;
    sCommunityMember* GetMemberbyIndex(std::uint32_t index) const;
    std::uint32_t GetMemberCount() const { return static_cast<std::uint32_t>(m_listMember.size()); }
    MemberList::const_iterator Begin() const { return m_listMember.begin(); }
    MemberList::const_iterator End() const { return m_listMember.end(); }

    static bool CompareAscentName(const sCommunityMember* a, const sCommunityMember* b);
    static bool CompareDecentName(const sCommunityMember* a, const sCommunityMember* b);

protected:
    using MemberLess = bool (*)(const sCommunityMember*, const sCommunityMember*);
    // A stable sort: members that compare equal keep their order.
    void SortMembers(MemberLess less);

private:
    std::map<std::uint32_t, sCommunityMember*> m_mapMember;
    MemberList m_listMember;
};
