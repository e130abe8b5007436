// Base of every game data table: records filed by index, the XML walk, the
// fixed-record binary form, the cell parsers and the shared error callback.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "shared/maths/QelVector.h"

class CQelSerializer;
class CQelXMLDoc;

typedef std::uint32_t TBLIDX;
inline constexpr TBLIDX INVALID_TBLIDX = 0xFFFFFFFF;

// Record base. The data bytes of a record run from tblidx on, GetDataSize()
// of them; that is the record of the binary form.
struct sTBLDAT {
    sTBLDAT() : tblidx(INVALID_TBLIDX) {}
    virtual ~sTBLDAT() = default;
    virtual int GetDataSize() { return static_cast<int>(sizeof(TBLIDX)); }

    void* GetData() { return &tblidx; }
    // Bytes read from a file may lack terminators or hold flag bytes other
    // than 0 and 1: every text field gets a terminator, every flag 0 or 1.
    virtual void SanitizeAfterRead() {}

    static void SanitizeBool(bool& flag)
    {
        unsigned char byte;
        std::memcpy(&byte, &flag, 1);
        flag = byte != 0;
    }

    TBLIDX tblidx;
};

class CTable
{
public:
    typedef std::map<TBLIDX, sTBLDAT*> TABLE;
    typedef TABLE::iterator TABLEIT;
    typedef TABLE::const_iterator TABLECIT;
    typedef void (*ERROR_CALLBACK)(const char* text, void* arg);

    enum eLOADING_METHOD : std::uint8_t {
        LOADING_METHOD_XML = 0,
        LOADING_METHOD_BINARY = 1,
        LOADING_METHOD_SECURED_BINARY = 2,
        LOADING_METHOD_INVALID = 0xFF,
    };

    CTable();
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    virtual ~CTable();
    virtual sTBLDAT* FindData(TBLIDX tblidx);
    virtual const char16_t* const* GetSheetListInWChar() = 0;
    virtual sTBLDAT* AllocNewTable(const char16_t* pwszSheetName, std::uint32_t dwCodePage) = 0;
    virtual bool DeallocNewTable(sTBLDAT* pTbldat, const char16_t* pwszSheetName) = 0;
    virtual bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) = 0;
    virtual bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                              const char16_t* bstrData) = 0;
    virtual bool LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate) = 0;
    virtual bool SaveToBinary(CQelSerializer& serializer) = 0;
    // What the XML walk calls for each cell of one column, resolved once per
    // sheet. The default goes through SetTableData.
    struct sCOLUMN_SETTER {
        bool (*pfnSet)(CTable& table, const void* pvReader, sTBLDAT* pTbldat, const char16_t* pwszSheetName,
                       const std::u16string& strFieldName, const char16_t* bstrData) = nullptr;
        const void* pvReader = nullptr;
    };
    virtual sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName);
    virtual bool InitializeFromXmlDoc(CQelXMLDoc* pXmlDoc, const char16_t* pwszFileName, bool bReload, bool bUpdate);

    bool Create(std::uint32_t dwCodePage);
    void Reset();
    bool LoadFromXml(const char16_t* pwszFileNameWithPath, bool bReload, bool bUpdate);

    TABLEIT Begin() { return m_mapTableList.begin(); }
    TABLEIT End() { return m_mapTableList.end(); }
    std::size_t GetNumberOfTables() const { return m_mapTableList.size(); }
    std::uint32_t GetCodePage() const { return m_dwCodePage; }
    const char16_t* GetXmlFileName() const { return m_wszXmlFileName; }

    // Cell parsers. "@" in the first unit means "no value": the default.
    static std::int8_t READ_CHAR(const char16_t* text, const char16_t* column, std::int8_t def = -1);
    static std::int8_t READ_CHAR(const char16_t* text, const wchar_t* column, std::int8_t def = -1);
    static std::uint8_t READ_BYTE(const char16_t* text, const char16_t* column, std::uint8_t def = 0xFF);
    static std::uint8_t READ_BYTE(const char16_t* text, const wchar_t* column, std::uint8_t def = 0xFF);
    static std::uint16_t READ_WORD(const char16_t* text, const char16_t* column, std::uint16_t def = 0xFFFF);
    static std::uint16_t READ_WORD(const char16_t* text, const wchar_t* column, std::uint16_t def = 0xFFFF);
    static TBLIDX READ_TBLIDX(const char16_t* text, TBLIDX def = INVALID_TBLIDX);
    static std::uint32_t READ_DWORD(const char16_t* text, std::uint32_t def = 0xFFFFFFFF);
    static float READ_FLOAT(const char16_t* text, const char16_t* column, float def);
    static float READ_FLOAT(const char16_t* text, const wchar_t* column, float def);
    static double READ_DOUBLE(const char16_t* text, const char16_t* column, double def);
    static double READ_DOUBLE(const char16_t* text, const wchar_t* column, double def);
    static bool READ_BOOL(const char16_t* text, const char16_t* column, bool def = false);
    static bool READ_BOOL(const char16_t* text, const wchar_t* column, bool def = false);
    static bool READ_STR(std::wstring& out, const char16_t* text, const wchar_t* def = nullptr);
    static bool READ_STRING(const char16_t* text, char* out, std::size_t count, const char* def = "");
    static bool READ_STRINGW(const char16_t* text, char16_t* out, std::size_t count, const wchar_t* def = L"");
    static std::uint32_t HexToDec(const char16_t* text);

    void CheckNegativeInvalid(const char16_t* column, const char16_t* text) {}

    // A few tables report these their own way.
    virtual void ReportDuplicate(TBLIDX tblidx);
    virtual void ReportUnknownColumn(const std::u16string& column);

    // Direction rule of the table records: exactly (0, 0, 0) becomes (1, 0, 0);
    // a non-zero vector shorter than 1e-6 refuses the record (false).
    static bool NormalizeDirection(CQelVector& direction);

    static void SetErrorCallbackFunction(ERROR_CALLBACK pfn, void* pvArg);
    // %S and %s-in-wide-formats take UTF-16 texts; %d int, %u unsigned.
    static void CallErrorCallbackFunction(const char* format, ...);
    static void CallErrorCallbackFunction(const wchar_t* format, ...);

    static constexpr std::size_t kXmlFileNameUnits = 129;
    static constexpr std::size_t kReportBytes = 1025;

protected:
    void SetXmlFileName(const char16_t* name);

    // The record convention shared by the table classes.
    template <class T>
    T* AllocConvention(const char16_t* sheet, std::uint32_t codePage);
    template <class T>
    bool DeallocConvention(sTBLDAT* rec, const char16_t* sheet);
    // Steps 2-4 of AddTable: reload, update, insert with the duplicate report.
    bool FileRecord(sTBLDAT* rec, bool bReload, bool bUpdate, bool withReload, bool withUpdate);
    // Inserts alone (duplicate report); true when filed.
    bool InsertRecord(sTBLDAT* rec);
    // Files the record under its index without a report; false when the
    // index is taken. Rows mostly come in index order, so the end is tried first.
    bool EmplaceRecord(sTBLDAT* rec);
    // Fixed-record binary form.
    template <class T>
    bool LoadRecords(CQelSerializer& serializer, bool bReload, bool bUpdate, bool resetOnlyWhenBothFalse = false);
    bool SaveRecords(CQelSerializer& serializer);
    // Called before records are deleted, so tables can clear their extra indexes.
    virtual void OnReset() {}

    static bool IsKorSheet(const char16_t* sheet);

    TABLE m_mapTableList;
    std::uint32_t m_dwCodePage = 0;
    char16_t m_wszXmlFileName[kXmlFileNameUnits] = {};

    static ERROR_CALLBACK m_pfnErrorCallback;
    static void* m_pvErrorCallbackArg;

private:
    static void DeliverReport(std::string& text);
    bool LoadSheet(CQelXMLDoc* pXmlDoc, const char16_t* sheet, bool bReload, bool bUpdate, bool& failed);
    // The rows of one sheet, from the tree or from a load's rows and cells.
    template <class Rows>
    bool WalkSheet(Rows& rows, const char16_t* sheet, bool bReload, bool bUpdate, bool& failed);
};

// The one sheet every table lists.
inline constexpr char16_t kTableSheetKor[] = u"Table_Data_KOR";

#include "shared/tables/TableTemplates.h"
