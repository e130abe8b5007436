// Lines NPCs say in speech balloons, grouped by group and situation with cumulative chances.
#pragma once

#include <list>
#include <map>

#include "shared/tables/TableColumnConvention.h"

enum eNPC_SPEECH_TYPE : std::uint8_t {
    NPC_SPEECH_TYPE_FAINTING = 0,
    NPC_SPEECH_TYPE_IDLE = 1,
    NPC_SPEECH_TYPE_FIGHTING = 2,
    NPC_SPEECH_TYPE_COUNT = 3,
    NPC_SPEECH_TYPE_INVALID = 255,
};

struct sSPEECH_DATA {
    std::uint8_t byRate; // cumulative, at most 100
    std::uint32_t speechTblidx;
};

struct sNPC_SPEECH_GROUP {
    struct sENTRY {
        std::uint8_t byRateLeft = 0;
        std::list<sSPEECH_DATA> listSpeech;
    };
    sENTRY aEntry[NPC_SPEECH_TYPE_COUNT];

    bool SetSpeechData(std::uint8_t byType, std::uint8_t byRate, TBLIDX speechTblidx);
};

struct sNPC_SPEECH_TBLDAT : public sTBLDAT {
    std::uint32_t dwDialog_Group;
    char szDialog_Type[17];
    std::uint8_t byRate;
    std::uint8_t abyReserved0[2];
    std::uint32_t dwText_Index;
    std::uint8_t byBallon_Type;
    std::uint8_t abyReserved1[3];
    std::uint32_t dwDisplay_Time;
    char szNote[33];
    std::uint8_t bySpeechType; // eNPC_SPEECH_TYPE, from "Dialog_Type"
    std::uint8_t abyReserved2[2];

    int GetDataSize() override { return 76; }
    void SanitizeAfterRead() override
    {
        szDialog_Type[16] = 0;
        szNote[32] = 0;
    }
};

class CNpcSpeechTable : public CTableColumnConvention<sNPC_SPEECH_TBLDAT>
{
public:
    CNpcSpeechTable();
    ~CNpcSpeechTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool AddSpeechGroup(sNPC_SPEECH_TBLDAT* pTbldat);
    // The group of a "Dialog_Group" value, or null.
    const sNPC_SPEECH_GROUP* FindSpeechGroup(std::uint32_t dwGroup) const;

protected:
    const CTableColumnMap<sNPC_SPEECH_TBLDAT>& Columns() const override;
    void OnReset() override { m_mapSpeechGroup.clear(); }

private:
    std::map<std::uint32_t, sNPC_SPEECH_GROUP> m_mapSpeechGroup;
};
