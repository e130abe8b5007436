// The resource pack manager: every game file of the client served from the
// resource packs under "pack_local", or from the "mods" override folder,
// by its Windows-style game path. Loaders of the other layers are the free
// functions at the end, handed to their Link hooks at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "presentation/core/QelPLResourcePack.h"

struct RwTexture;
class CQelXMLDoc;

// Where a located game file lies: the file to open, where the entry starts and its size.
struct _SPackResFileData {
    std::string strPath;
    std::uint32_t uiOffset = 0;
    std::uint32_t uiSize = 0;
};

class CQelPLResoucePackManager
{
public:
    enum EPackType {
        PACK_TEXTURE,
        PACK_OBJECT,
        PACK_GUI,
        PACK_FLASH,
        PACK_SOUND,
        PACK_LANGUAGE,
        PACK_SCRIPT,
        PACK_TABLE,
        PACK_PROPERTY,
        PACK_TERRAIN,
        PACK_COUNT
    };

    // Bits of the active-type flags that callers test: set, they read through
    // the packs; clear, from the loose file.
    static constexpr unsigned int kActiveLanguage = 0x020;
    static constexpr unsigned int kActiveScript = 0x040;
    static constexpr unsigned int kActiveProperty = 0x100;
    static constexpr unsigned int kActiveTerrain = 0x200;

    static constexpr int kPathBufferSize = 1024;
    static constexpr int kMaxPathEntries = 20;

    static CQelPLResoucePackManager* GetInstance();

    // Makes the ten empty packs; once per process (GetInstance does it).
    bool CreateAllPack();
    void DeleteAllPack();
    bool IsCreated() const { return m_bCreated; }
    // Re-creates the packs and loads every header under "pack_local"; always 0.
    int LoadPackHeader();

    void SetActiveTypeFlags(unsigned int uiFlags) { m_uiActiveTypeFlags = uiFlags; }
    unsigned int GetActiveTypeFlags() const { return m_uiActiveTypeFlags; }
    CQelPLResourcePack* GetPack(EPackType eType) const { return m_apPack[eType].get(); }

    // Byte loaders: a new array (free with delete[]) and its size, or null and 0.
    bool LoadGui(const char* pPath, void** ppBuffer, unsigned int* pSize);
    bool LoadFlash(const char* pPath, void** ppBuffer, int* pSize);
    bool LoadSound(const char* pPath, void** ppBuffer, int* pSize);
    bool LoadLanguage(const char* pPath, void** ppBuffer, int* pSize);
    bool LoadScript(const char* pPath, void** ppBuffer, int* pSize);
    // Parses a script XML file into the document: from the script pack when the
    // packs serve scripts, else from the loose file. A script the pack lacks
    // leaves the document empty and sets *pMissing; false only when parsing
    // (or, loose, opening) fails.
    bool LoadScriptDocument(const char* pPath, CQelXMLDoc& doc, bool* pMissing = nullptr);
    bool LoadProperty(const char* pPath, void** ppBuffer, int* pSize);
    // Also reads the loose table files of the root folder when no pack or
    // override holds the table (the demo data keeps its tables loose).
    bool LoadTable(const char* pPath, void** ppBuffer, int* pSize);

    // Locators: 1 with the record filled, else 0. They read nothing.
    int LoadObject(const char* pPath, _SPackResFileData* pData);
    int LoadTerrain(const char* pPath, _SPackResFileData* pData);

    bool IsExistSoundFile(const char* pPath);

    RwTexture* LoadTexture(const char* pImagePath, const char* pName, const char* pMaskName);
    // Fills the thread's name and search-path buffers; false with more path entries than fit.
    bool FilterPathBuffer(const char* pImagePath, const char* pName);

    // The folder that holds "pack_local", "mods" and the loose tables ("." by default).
    void SetRootFolder(const std::string& strFolder) { m_strRootFolder = strFolder; }
    const std::string& GetRootFolder() const { return m_strRootFolder; }
    // "<root>/pack_local/<type word><n>.pak".
    std::string GetPackDataPath(EPackType eType, unsigned int uiFileNum) const;

    // Lower case, "/" as "\", repeated separators collapsed, a leading ".\" dropped.
    static std::string NormalizeName(const char* pszName);

    // The calling thread's buffers, as the last loader left them.
    static const char* GetFileBuffer();
    static const char* GetFullBuffer();
    static const char* GetPathBuffer(int iEntry);
    static int GetCurrPathNum();

private:
    static thread_local char m_chFileBuffer[kPathBufferSize];
    static thread_local char m_chFullBuffer[kPathBufferSize];
    static thread_local int m_iBufferSize;
    static thread_local char m_chPathBuffer[kMaxPathEntries][kPathBufferSize];
    static thread_local int m_iCurrPathNum;

    bool LoadBytes(EPackType eType, bool bOverride, const char* pPath, void** ppBuffer, std::uint32_t* pSize);
    bool ReadPackEntry(EPackType eType, const SFilePackHeaderElement& record, void** ppBuffer,
                       std::uint32_t* pSize) const;
    bool LocatePackEntry(EPackType eType, const SFilePackHeaderElement& record, _SPackResFileData* pData) const;
    bool LoadLooseTable(const char* pPath, void** ppBuffer, int* pSize) const;

    bool m_bCreated = false;
    unsigned int m_uiActiveTypeFlags = 0;
    std::unique_ptr<CQelPLResourcePack> m_apPack[PACK_COUNT];
    std::string m_strRootFolder = ".";
};

// A regular file (stat), with its size.
bool ResourcePack_IsRegularFile(const std::string& path, std::uint64_t* pSize);
// Lower case, '/' to '\', a doubled '\' dropped, into the buffer; false past its room.
bool ResourcePack_NormalizePath(const char* pPath, char* pOut, int iRoom);
// ".\" and the normalised path from the first occurrence of the word; false without it.
bool ResourcePack_MakeKey(const char* pNormalized, const char* pWord, char* pOut, int iRoom, int* pLength);
// A key that names a file inside the data folder: no "..", no drive, no absolute path.
bool ResourcePack_IsSafeKey(const std::string& key);
// "<root>/mods/<key after .\>" with '/' separators; empty for an unsafe key.
std::string ResourcePack_ModPath(const char* pKey);

bool ModFileRead(const char* pKey, void** ppBuffer, unsigned int* pSize);

RwTexture* ResourcPackTextureLoad(const char* pImagePath, const char* pName, const char* pMaskName);
void GuiPackLoad(const char* pPath, void** ppBuffer, unsigned int* pSize);
void FlashPackLoad(const char* pPath, void** ppBuffer, int* pSize);
void SoundPackLoad(const char* pPath, void** ppBuffer, int* pSize);
bool IsExistSoundFile(const char* pPath);
void ScriptPackLoad(const char* pPath, void** ppBuffer, int* pSize);
void LanguagePackLoad(const char* pPath, void** ppBuffer, int* pSize);
