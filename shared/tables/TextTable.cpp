// CTextTable: texts by id, read from the text file's columns or its binary form.
#include "shared/tables/TextTable.h"

#include "shared/io/QelSerializer.h"
#include "shared/xml/QelXMLDoc.h"
#include "shared/text/VyrMarcaAurelon.h"
#include "shared/text/VyrText.h"

namespace texttable_detail {

// The string is static so that the reference GetText hands out outlives the call.
const std::wstring& missingText()
{
    static const std::wstring space(L" ");
    return space;
}

// The text of a list item's first child; false when there is none.
bool itemText(IXMLDOMNodeList* list, long i, std::u16string& out, bool& failed)
{
    // A false return has two meanings: failed is set when a document call reports an error, and
    // left alone when the cell is simply empty.
    IXMLDOMNode* node = nullptr;
    if (list->get_item(i, &node) < 0) {
        failed = true;
        return false;
    }
    if (node == nullptr)
        return false;
    IXMLDOMNode* first = nullptr;
    const long result = node->get_firstChild(&first);
    // The node is released before the result is looked at, so every way out below has already let
    // go of it.
    node->Release();
    if (result < 0 || first == nullptr) {
        if (result < 0)
            failed = true;
        return false;
    }
    char16_t* text = nullptr;
    const long textResult = first->get_text(&text);
    first->Release();
    if (textResult < 0) {
        failed = true;
        return false;
    }
    // An element whose text is null still counts as present and gives an empty string.
    out = text ? text : u"";
    SysFreeString(text);
    return true;
}

std::u16string decimal(int n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace texttable_detail

CTextTable::CTextTable(int nColumnNumber, int nCategory) : m_nColumnNumber(nColumnNumber), m_nCategory(nCategory) {}

CTextTable::~CTextTable() = default;

// Id 0 stands for no text and is never looked up, even if a record was stored under it.
sTBLDAT* CTextTable::FindData(TBLIDX tblidx)
{
    if (tblidx == 0)
        return nullptr;
    auto it = m_mapTableList.find(tblidx);
    return it == m_mapTableList.end() ? nullptr : it->second;
}

sTBLDAT* CTextTable::AllocNewTable(const char16_t* pwszSheetName, std::uint32_t dwCodePage)
{
    return AllocConvention<sTEXT_TBLDAT>(pwszSheetName, dwCodePage);
}

bool CTextTable::DeallocNewTable(sTBLDAT* pTbldat, const char16_t* pwszSheetName)
{
    return DeallocConvention<sTEXT_TBLDAT>(pTbldat, pwszSheetName);
}

// The XML and the binary loader both pass every record through here, so the text is processed by
// VyrMarcaAurelon before it is stored, whatever its source. The reload flags play no part. On
// false the caller still owns the record and has to free it.
bool CTextTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sTEXT_TBLDAT*>(pTbldat);
    VyrMarcaAurelon(rec->wstrText);
    return InsertRecord(rec);
}

// Nothing is done per field, because InitializeFromXmlDoc fills the id and the text itself.
bool CTextTable::SetTableData(sTBLDAT*, const char16_t*, const std::u16string&, const char16_t*)
{
    return true;
}

const std::wstring& CTextTable::GetText(TBLIDX tblidx)
{
    auto* rec = static_cast<sTEXT_TBLDAT*>(FindData(tblidx));
    if (rec == nullptr || rec->wstrText.empty())
        return texttable_detail::missingText();
    return rec->wstrText;
}

bool CTextTable::GetText(TBLIDX tblidx, std::wstring* pwstrText)
{
    auto* rec = static_cast<sTEXT_TBLDAT*>(FindData(tblidx));
    if (rec == nullptr || rec->wstrText.empty()) {
        if (pwstrText)
            *pwstrText = L" ";
        return false;
    }
    if (pwstrText)
        *pwstrText = rec->wstrText;
    return true;
}

bool CTextTable::InitializeFromXmlDoc(CQelXMLDoc* pXmlDoc, const char16_t* pwszFileName, bool bReload, bool bUpdate)
{
    if (pXmlDoc == nullptr)
        return false;
    SetXmlFileName(pwszFileName);
    for (const char16_t* const* sheet = GetSheetListInWChar(); *sheet != nullptr; ++sheet) {
        // The paths select whole columns at once. For column number 21 they end in /F21 for the
        // ids and /F22 for the texts.
        const std::u16string base = u"/dataroot/" + std::u16string(*sheet) + u"/F";
        const std::u16string idPath = base + texttable_detail::decimal(m_nColumnNumber);
        const std::u16string textPath = base + texttable_detail::decimal(m_nColumnNumber + 1);
        IXMLDOMNodeList* ids = pXmlDoc->SelectNodeList(idPath.c_str());
        IXMLDOMNodeList* texts = pXmlDoc->SelectNodeList(textPath.c_str());
        // The guard releases both lists on every return below, including the one taken when just
        // one of them was found.
        struct Guard {
            IXMLDOMNodeList* a;
            IXMLDOMNodeList* b;
            ~Guard()
            {
                if (a)
                    a->Release();
                if (b)
                    b->Release();
            }
        } guard{ids, texts};
        long idCount = 0, textCount = 0;
        // Ids and texts are paired by position alone, so unequal counts would put texts under the
        // wrong ids; the load stops before adding from this sheet.
        if (ids == nullptr || texts == nullptr || ids->get_length(&idCount) < 0 || texts->get_length(&textCount) < 0 ||
            idCount != textCount)
            return false;
        for (long i = 0; i < idCount; ++i) {
            sTBLDAT* rec = AllocNewTable(*sheet, m_dwCodePage);
            if (rec == nullptr)
                return false;
            bool failed = false;
            std::u16string id, text;
            const bool haveId = texttable_detail::itemText(ids, i, id, failed);
            // The text is not read once the id has failed, so the first error decides.
            const bool haveText = !failed && texttable_detail::itemText(texts, i, text, failed);
            if (failed) {
                CallErrorCallbackFunction("[File] : %S\n[Error] : Table data is null.(Row Index : %d, Field Name = %S)",
                                          m_wszXmlFileName, static_cast<int>(i - 1), u"FIELD_NAME!");
                DeallocNewTable(rec, *sheet);
                return false;
            }
            // A row with an empty id or text cell is skipped and the load goes on; only a failed
            // document call ends it.
            if (!haveId || !haveText) {
                DeallocNewTable(rec, *sheet);
                continue;
            }
            auto* textRec = static_cast<sTEXT_TBLDAT*>(rec);
            textRec->tblidx = READ_TBLIDX(id.c_str(), INVALID_TBLIDX);
            READ_STR(textRec->wstrText, text.c_str());
            // A record the table refuses is freed here and does not fail the load.
            if (!AddTable(rec, bReload, bUpdate))
                DeallocNewTable(rec, *sheet);
        }
    }
    return true;
}

bool CTextTable::LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate)
{
    // Either flag keeps the records already held, and the new ones are added to them.
    if (!bReload && !bUpdate)
        Reset();
    std::uint8_t header = 0;
    serializer >> header;
    std::u16string units;
    while (serializer.GetDataSize() > 0) {
        // An entry starts with a 4-byte id and a 2-byte count, so 6 bytes are the least it can
        // take. Records added before a broken entry stay in this table; CTextAllTable then drops
        // the whole table.
        if (serializer.GetDataSize() < 6)
            return false;
        std::uint32_t id = 0;
        std::uint16_t count = 0;
        serializer >> id;
        serializer >> count;
        // The count is in 16-bit units, so a count of 3 needs 6 more bytes.
        if (serializer.GetDataSize() < 2 * static_cast<int>(count))
            return false;
        units.assign(count, u'\0');
        serializer.Out(units.data(), 2 * static_cast<int>(count));
        // No null check is needed for the sheet, since this is the name the allocation convention
        // accepts.
        auto* rec = static_cast<sTEXT_TBLDAT*>(AllocNewTable(kTableSheetKor, m_dwCodePage));
        rec->tblidx = id;
        rec->wstrText = vyr_text::a_wstring(units.c_str(), count);
        if (!AddTable(rec, bReload, bUpdate))
            delete rec;
    }
    return true;
}

bool CTextTable::SaveToBinary(CQelSerializer& serializer)
{
    serializer.Refresh();
    serializer << static_cast<std::uint8_t>(1);
    // An entry takes 6 bytes plus two per unit, without a terminator: a text of three units takes
    // 12 bytes.
    for (auto& entry : m_mapTableList) {
        const auto* rec = static_cast<const sTEXT_TBLDAT*>(entry.second);
        std::u16string units = vyr_text::a_utf16(rec->wstrText.c_str(), vyr_text::kNoLimit);
        if (units.size() > 0xFFFF)
            units.resize(0xFFFF); // the count field holds at most 65,535 units
        serializer << static_cast<std::uint32_t>(rec->tblidx);
        serializer << static_cast<std::uint16_t>(units.size());
        serializer.In(units.data(), static_cast<int>(units.size() * 2));
    }
    return true;
}
