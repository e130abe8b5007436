// Background music chosen by situation: range and theme music, the world's
// music rest time on entry, and music ordered by the server.
#pragma once

#include "core/RwsEventHandler.h"

#include <list>

class CQelSoundNode;
struct sWORLD_TBLDAT;
struct sGU_PLAY_BGM;

class CQelSoundMoodManager : public RWS::CEventHandler
{
public:
    ~CQelSoundMoodManager() override;

    static bool CreateInstance();
    static void DestroyInstance();
    static CQelSoundMoodManager* GetInstance() { return m_pInstance; }

    static void Condition_EnterWorld(sWORLD_TBLDAT* world);
    // The packet's file name must be terminated (its handler checks the length).
    static void Condition_AskPlay_from_Server(sGU_PLAY_BGM* packet);
    // Whether a file name from the server may be played: "BGM\" then a plain
    // name ending in ".ogg".
    static bool IsAcceptableServerBGM(const char* file);

    void HandleEvents(RWS::CMsg& msg) override;

    unsigned int GetServerMusicHandle() const { return m_hServerMusic; }
    const std::list<CQelSoundNode*>& GetSources() const { return m_listNode; }

    static CQelSoundMoodManager* m_pInstance;

private:
    CQelSoundMoodManager() = default;
    void LinkMessages();
    void UnLinkMessages();

    unsigned int m_hServerMusic = 0xFFFFFFFF;
    std::list<CQelSoundNode*> m_listNode;
};
