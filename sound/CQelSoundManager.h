// The sound manager singleton as the interface uses it: requests checked and started
// per channel group, sounds known by handle until stopped. Output comes with the
// sound layer proper; until then a started sound is a record of its request.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sound/sQelSoundPlayParameta.h"

class CQelSoundManager
{
public:
    enum EResult
    {
        RESULT_OK = 0,
        RESULT_NO_FILE_NAME = 1,
        RESULT_BAD_GROUP = 2,
        RESULT_GROUP_PROHIBITED = 13,
        RESULT_GROUP_TWO = 14,
    };
    static constexpr int kGroupCount = 4;

    static CQelSoundManager* GetInstance();

    int Play(sQelSoundPlayParameta* request);
    void Stop(unsigned int& handle);
    void SetGroupProhibited(int group, bool prohibited);

    struct Playing
    {
        std::string file;
        int group = 0;
        bool loop = false;
    };
    const std::map<unsigned int, Playing>& GetPlaying() const { return m_Playing; }
    void StopAll() { m_Playing.clear(); }

private:
    std::map<unsigned int, Playing> m_Playing;
    unsigned int m_nNextHandle = 1;
    bool m_bProhibited[kGroupCount] = {};
};
