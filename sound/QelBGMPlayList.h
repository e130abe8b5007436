// What background music is still wanted, per BGM type: files, loop flag,
// rest time and a lock; and which of it should play next.
#pragma once

#include "sound/QelSoundDefine.h"

#include <list>
#include <string>

struct sPLAY_BGM_PARAMETA {
    int eType = BGM_TYPE_NONE;
    int bValid = 0;
    int bLoop = 0;
    float fRestTime = 0.0f;
    std::string strFileName;
};

class CQelBGMPlayList
{
public:
    CQelBGMPlayList();
    virtual ~CQelBGMPlayList();

    bool Create();
    void Destroy();

    void AddBGMList(int type, const char* file);
    void ClearBGMList(int type);
    void SetLock(int type, int lock);
    void SetLoop(int type, bool loop);
    void SetRestTime(int type, float seconds);
    float GetRestTime(int type);
    void SetShareBGMSelectRate(float rate);
    // Valid until the next call.
    sPLAY_BGM_PARAMETA* GetBGM_TopPriority();
    bool IsExistMorePriorityBGM(int type);

    bool IsEmpty(int type) const { return !IsKnown(type) || m_aEntry[type].listFile.empty(); }
    bool IsLoop(int type) const { return IsKnown(type) && m_aEntry[type].bLoop; }
    const std::list<std::string>& GetList(int type) const { return m_aEntry[type].listFile; }

private:
    static bool IsKnown(int type) { return type >= 0 && type < NUM_BGM_TYPE; }
    void Answer(int type, const std::string& file);

    struct sEntry {
        int bLoop = 0;
        int bLock = 0;
        float fRestTime = 0.0f;
        std::list<std::string> listFile;
    };

    float m_fShareSelectRate = 0.3f;
    sEntry m_aEntry[NUM_BGM_TYPE];
};
