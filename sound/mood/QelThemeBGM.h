// Music bound to kinds of NPC, monster or trigger object, listed in the
// theme script: when such an object is near the avatar its music plays once.
#pragma once

#include "sound/mood/QelSoundNode.h"

#include <map>
#include <string>

class CQelThemeBGM : public CQelSoundNode
{
public:
    enum eWorldKind {
        WORLD_KIND_FIELD = 0,
        WORLD_KIND_PARTY_DUNGEON = 1,
        NUM_WORLD_KIND = 2,
        WORLD_KIND_NO_THEME = 3,
    };

    enum eTableType {
        TABLE_TYPE_NPC = 0,
        TABLE_TYPE_MOB = 1,
        TABLE_TYPE_OBJECT = 2,
        TABLE_TYPE_NONE = 3,
    };

    struct sTHEME_BGM {
        int eWorldKind = WORLD_KIND_FIELD;
        int eTableType = TABLE_TYPE_NONE;
        unsigned int uiTableIndex = 0xFFFFFFFF;
        std::string strFileName;
        float fRange = -1.0f;
        bool bLoop = false;
    };

    struct sTHEME_SUBJECT {
        sTHEME_BGM* pThemeBGM;
        unsigned int hSerial;
        unsigned int bPlayed;
    };

    ~CQelThemeBGM() override;

    bool Create() override;
    void LoadScript();
    // Reads the theme script from text (the document form of LoadScript).
    void LoadScriptFromText(const char* text);
    void Update(float elapsedSeconds) override;
    void Destory() override;
    void HandleEvents(RWS::CMsg& msg) override;

    void RegisterLiveSobject(unsigned int serial, unsigned int tableIndex);
    void UnregiLiveSobject(unsigned int serial);

    const std::map<unsigned int, sTHEME_BGM*>& GetThemeTable(int worldKind) const { return m_mapTheme[worldKind]; }
    const std::map<unsigned int, sTHEME_SUBJECT*>& GetSubjects() const { return m_mapSubject; }
    int GetWorldKind() const { return m_eWorldKind; }
    unsigned int GetPlayingHandle() const { return m_hPlayingHandle; }

private:
    void ClearTables();

    std::map<unsigned int, sTHEME_BGM*> m_mapTheme[NUM_WORLD_KIND];
    std::map<unsigned int, sTHEME_SUBJECT*> m_mapSubject;
    int m_eWorldKind = WORLD_KIND_FIELD;
    unsigned int m_hPlayingSerial = 0xFFFFFFFF;
    unsigned int m_hPlayingHandle = 0xFFFFFFFF;
    float m_fUpdateTimer = 0.0f;
};
