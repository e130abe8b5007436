// A player's values: its PC table record on top of the social values.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"

#include <string>

struct sPC_TBLDAT;

class CQelSobPlayerAttr : public CQelSobSocialAttr
{
    QEL_DECLARE_FREELIST(CQelSobPlayerAttr)
public:
    // A creation message fills the values from the player's brief and PC record.
    void HandleEvents(RWS::CMsg& msg) override;
    // The model, race, class, gender and run speeds of the player's PC record.
    void FillFromPcRecord(const sPC_TBLDAT& record);
    // A class change or an adult switch: the record of the new form.
    void ChangeForm(const RWS::CMsg& msg);

    sPC_TBLDAT* m_pPcTbl = nullptr;
    // 1 while the player stands in a free-battle area.
    std::uint8_t m_byFreePvpZone = 0;
    // Set by the game server: a first-class avatar may now change its class.
    std::uint8_t m_byChangeClassAuthority = 0;
    // Bit 0 switches the title off.
    std::uint8_t m_byTitleHidden = 0;
    // The looks, as the brief or the profile gives them: face, hair style, hair colour, skin colour.
    std::uint8_t m_byFace = 0;
    std::uint8_t m_byHair = 0;
    std::uint8_t m_byHairColor = 0;
    std::uint8_t m_bySkinColor = 0;
    std::wstring m_wstrTitleName;

    void SetTitleName(const wchar_t* name)
    {
        m_wstrTitleName.clear();
        if (name)
            m_wstrTitleName = name;
    }
};
