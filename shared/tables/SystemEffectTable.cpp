// CSystemEffectTable: records and their columns.
#include "shared/tables/SystemEffectTable.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "shared/text/QelStringConvert.h"

// Files system effects by index and keeps an array that leads from an effect code to the index of
// its record. AddTable finds the code by looking the record's name up in a fixed list, so a name
// outside the list is refused, and each code can belong to one record only. FindDataWithEffectCode
// goes from code to record through the array, and GetEffectCodeWithTblidx goes the other way
// through the record. The array has no initial values of its own, so it must be filled with the
// empty mark here before the first lookup.
CSystemEffectTable::CSystemEffectTable()
{
    OnReset();
}
CSystemEffectTable::~CSystemEffectTable()
{
    Reset();
}

const CTableColumnMap<sSYSTEM_EFFECT_TBLDAT>& CSystemEffectTable::Columns() const
{
    static const CTableColumnMap<sSYSTEM_EFFECT_TBLDAT> m = [] {
        using R = sSYSTEM_EFFECT_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.StringW(u"Name", &R::wszName);
        c.Byte(u"Effect_Type", &R::byEffect_Type, 255);
        c.Byte(u"Active_Effect_Type", &R::byActive_Effect_Type, 255);
        c.Tblidx(u"Effect_Info_Text", &R::dwEffect_Info_Text, 0xFFFFFFFF);
        c.Tblidx(u"Keep_Effect_Name", &R::dwKeep_Effect_Name, 0xFFFFFFFF);
        c.Byte(u"Target_Effect_Position", &R::byTarget_Effect_Position, 255);
        c.String(u"Success_Effect_Name", &R::szSuccess_Effect_Name);
        c.Byte(u"Success_Projectile_Type", &R::bySuccess_Projectile_Type, 255);
        c.Byte(u"Success_Effect_Position", &R::bySuccess_Effect_Position, 255);
        c.String(u"Success_End_Effect_Name", &R::szSuccess_End_Effect_Name);
        c.Byte(u"End_Effect_Position", &R::byEnd_Effect_Position, 255);
        c.Word(u"Keep_Animation_Index", &R::wKeep_Animation_Index, 0xFFFF);
        return c;
    }();
    return m;
}

void CSystemEffectTable::OnReset()
{
    // Codes kept from an earlier load would make the same effects look duplicated in the next one.
    std::fill(std::begin(m_aEffectCodeTblidx), std::end(m_aEffectCodeTblidx), INVALID_TBLIDX);
}

// The reload and update flags are ignored, so an effect already filed is refused even during a
// reload.
bool CSystemEffectTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sSYSTEM_EFFECT_TBLDAT*>(pTbldat);
    std::string name;
    // Narrows the name to its low bytes for comparison with the narrow list, stopping at the
    // terminator or the end of the array.
    for (std::size_t i = 0; i < 255 && i < std::size(rec->wszName) && rec->wszName[i] != 0; ++i)
        name.push_back(static_cast<char>(rec->wszName[i] & 0xFF));
    std::uint32_t code = 0;
    // The code is the name's position in the list. The count is tested first, so the list is not
    // asked for an entry past its end; reaching the count means no match.
    while (code < kSystemEffectCodeCount && name != QelGetSystemEffectString(code))
        ++code;
    if (code == kSystemEffectCodeCount) {
        char* file = Qel_WC2MB(m_wszXmlFileName);
        std::printf("[File] : %s\n[Error] : Unknown system effect found!(System Effect Name = %s id %d)", file,
                    name.c_str(), static_cast<int>(rec->tblidx));
        // The converted file name is a heap string, so it is released once it has been printed.
        Qel_CleanUpHeapString(file);
        return false;
    }
    if (m_aEffectCodeTblidx[code] != INVALID_TBLIDX) {
        // The wide format matters: there a plain %s takes UTF-16 text, as both arguments are,
        // while in a narrow format it would take a char string.
        CallErrorCallbackFunction(L"[File] : %s\n[Error] : Duplicated system effect found!(System Effect Name = %s)",
                                  m_wszXmlFileName, rec->wszName);
        return false;
    }
    rec->effectCode = code;
    // Departure [effect-code-only-when-filed]: the code points at the record only once
    // it is filed, so a refused duplicate index never leaves the code naming another record.
    if (!InsertRecord(rec))
        return false;
    m_aEffectCodeTblidx[code] = rec->tblidx;
    return true;
}

sTBLDAT* CSystemEffectTable::FindDataWithEffectCode(std::uint32_t code)
{
    // The range test must come first, as it guards the array read beside it.
    if (code >= kSystemEffectCodeCount || m_aEffectCodeTblidx[code] == INVALID_TBLIDX)
        return nullptr;
    // The array stores an index rather than a pointer, so the record is looked up anew at each
    // call.
    return FindData(m_aEffectCodeTblidx[code]);
}

std::uint32_t CSystemEffectTable::GetEffectCodeWithTblidx(TBLIDX tblidx)
{
    auto* rec = static_cast<sSYSTEM_EFFECT_TBLDAT*>(FindData(tblidx));
    return rec ? rec->effectCode : 0xFFFFFFFF;
}
