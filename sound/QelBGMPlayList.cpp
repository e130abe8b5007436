// The BGM play list. The share draw is uniform in [0, 1) on every platform.
#include "sound/QelBGMPlayList.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Holds the wanted files of each BGM type and chooses the next one: the highest type from
// cinematic down to main theme, then by chance a share theme, then the local theme. Setters ignore
// unknown types. The choice is returned through one static answer, which the next request
// overwrites.
struct sDefault {
    float fRestTime;
    int bLoop;
};

// Indexed by type, so the order of rows must follow the BGM_TYPE values.
constexpr sDefault kDefaults[NUM_BGM_TYPE] = {
    {120.0f, 0}, {120.0f, 0}, {20.0f, 0}, {120.0f, 0}, {10.0f, 0}, {10.0f, 1}, {10.0f, 0}, {5.0f, 0}, {5.0f, 0},
};

sPLAY_BGM_PARAMETA s_tAnswer;

} // namespace

CQelBGMPlayList::CQelBGMPlayList()
{
    for (int type = 0; type < NUM_BGM_TYPE; ++type) {
        m_aEntry[type].fRestTime = kDefaults[type].fRestTime;
        m_aEntry[type].bLoop = kDefaults[type].bLoop;
    }
}

CQelBGMPlayList::~CQelBGMPlayList() = default;

bool CQelBGMPlayList::Create()
{
    return true;
}
void CQelBGMPlayList::Destroy() {}

void CQelBGMPlayList::AddBGMList(int type, const char* file)
{
    if (!file || !*file || !IsKnown(type))
        return;
    // Only the share theme collects several files; for other types a new file replaces the old
    // one, even under a lock.
    if (type != BGM_TYPE_SHARE_THEME)
        m_aEntry[type].listFile.clear();
    m_aEntry[type].listFile.emplace_back(file);
}

void CQelBGMPlayList::ClearBGMList(int type)
{
    if (IsKnown(type) && !m_aEntry[type].bLock)
        m_aEntry[type].listFile.clear();
}

void CQelBGMPlayList::SetLock(int type, int lock)
{
    if (IsKnown(type))
        m_aEntry[type].bLock = lock;
}

void CQelBGMPlayList::SetLoop(int type, bool loop)
{
    if (IsKnown(type))
        m_aEntry[type].bLoop = loop;
}

void CQelBGMPlayList::SetRestTime(int type, float seconds)
{
    if (IsKnown(type))
        m_aEntry[type].fRestTime = seconds;
}

float CQelBGMPlayList::GetRestTime(int type)
{
    return IsKnown(type) ? m_aEntry[type].fRestTime : 0.0f;
}

void CQelBGMPlayList::SetShareBGMSelectRate(float rate)
{
    m_fShareSelectRate = std::clamp(rate, 0.0f, 1.0f);
}

void CQelBGMPlayList::Answer(int type, const std::string& file)
{
    s_tAnswer.eType = type;
    s_tAnswer.bValid = 1;
    s_tAnswer.bLoop = m_aEntry[type].bLoop;
    s_tAnswer.fRestTime = m_aEntry[type].fRestTime;
    s_tAnswer.strFileName = file;
}

sPLAY_BGM_PARAMETA* CQelBGMPlayList::GetBGM_TopPriority()
{
    s_tAnswer.bValid = 0;
    for (int type = BGM_TYPE_CINEMATIC; type >= BGM_TYPE_MAIN_THEME; --type) {
        if (!m_aEntry[type].listFile.empty()) {
            Answer(type, m_aEntry[type].listFile.front());
            return &s_tAnswer;
        }
    }
    // The divisor is a double, so adding 1 cannot overflow and the draw stays below 1: rate 0
    // never picks a share theme, rate 1 always does if one is listed. After a missed draw with no
    // local theme, the answer stays invalid.
    double draw = std::rand() / (RAND_MAX + 1.0);
    const std::list<std::string>& share = m_aEntry[BGM_TYPE_SHARE_THEME].listFile;
    if (draw < m_fShareSelectRate && !share.empty()) {
        auto pick = share.begin();
        if (share.size() > 1)
            std::advance(pick, std::rand() % share.size());
        Answer(BGM_TYPE_SHARE_THEME, *pick);
        return &s_tAnswer;
    }
    if (!m_aEntry[BGM_TYPE_LOCAL_THEME].listFile.empty())
        Answer(BGM_TYPE_LOCAL_THEME, m_aEntry[BGM_TYPE_LOCAL_THEME].listFile.front());
    return &s_tAnswer;
}

bool CQelBGMPlayList::IsExistMorePriorityBGM(int type)
{
    if (type >= BGM_TYPE_CINEMATIC)
        return false;
    // A negative type starts at index 0, so any listed file outranks it. Locks are not considered.
    for (int higher = std::max(type + 1, 0); higher < NUM_BGM_TYPE; ++higher)
        if (!m_aEntry[higher].listFile.empty())
            return true;
    return false;
}
