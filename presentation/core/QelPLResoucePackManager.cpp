// CQelPLResoucePackManager: pack lookups by game path, the override folder,
// and reads of pack entries checked against the data files that hold them.
#include "presentation/core/QelPLResoucePackManager.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "port/basics/QelFile.h"
#include "port/basics/VyrRegularFile.h"
#include "shared/xml/QelXMLDoc.h"

namespace {

// Turns a game path into bytes or into a position inside a pack data file. The path is lower-cased
// and cut to a key starting at a folder word; some kinds then look for an override under the mods
// folder, after which the key is looked up in the pack's header and the record is checked against
// its data file. Most kinds hand back a new array, while terrain and objects hand back a path,
// offset and size. Working strings sit in per-thread buffers, whereas the packs belong to one
// shared manager. The root folder must be set before the headers are loaded.
struct SPackKind {
    // Header file name inside pack_local.
    const char* pHeader;
    // Start of the data file names, which can differ from the header's: terrain's header is
    // tan.pak but its data files begin with "terrain".
    const char* pTypeWord;
    // Word at which a key begins. It is null for objects, where LoadObject chooses among several
    // words, so LoadBytes must not be given that kind.
    const char* pSearchWord;
};

// One line per pack, in creation order (the EPackType order).
constexpr SPackKind kPackKinds[CQelPLResoucePackManager::PACK_COUNT] = {
    {"tex.pak", "tex", "texture"},   {"obj.pak", "obj", nullptr},     {"gui.pak", "gui", "gui"},
    {"flash.pak", "flash", "flash"}, {"sound.pak", "sound", "sound"}, {"lang.pak", "lang", "language"},
    {"scr.pak", "scr", "script"},    {"tbl.pak", "tbl", "data"},      {"prop.pak", "prop", "property"},
    {"tan.pak", "terrain", "world"},
};

// A kind missing from this list would get a pack object but no LoadPack call, so each EPackType
// needs a place here.
constexpr CQelPLResoucePackManager::EPackType kHeaderLoadOrder[] = {
    CQelPLResoucePackManager::PACK_TEXTURE,  CQelPLResoucePackManager::PACK_OBJECT,
    CQelPLResoucePackManager::PACK_TERRAIN,  CQelPLResoucePackManager::PACK_GUI,
    CQelPLResoucePackManager::PACK_FLASH,    CQelPLResoucePackManager::PACK_SOUND,
    CQelPLResoucePackManager::PACK_LANGUAGE, CQelPLResoucePackManager::PACK_SCRIPT,
    CQelPLResoucePackManager::PACK_TABLE,    CQelPLResoucePackManager::PACK_PROPERTY,
};

// Entries are handed out with int sizes.
constexpr std::uint64_t kMaxEntrySize = 0x7FFFFFFFu;

using FileCloser = int (*)(FILE*);
using UniqueFile = std::unique_ptr<FILE, FileCloser>;

// The file closes itself on each return path, and a failed open gives an empty pointer that
// callers test.
UniqueFile openForRead(const std::string& path)
{
    return UniqueFile(qel_fopen(path.c_str(), "rb"), std::fclose);
}

// The file's size, or -1; the position is left at the start.
long long fileSize(FILE* file)
{
    if (fseeko(file, 0, SEEK_SET) != 0)
        return -1;
    return vyr_fs::RegularFileSize(file, "");
}

// The negative test must come before the cast, which would turn -1 into a huge size. An entry at
// offset 100 with 50 bytes fits a file of exactly 150.
bool entryFits(std::uint64_t offset, std::uint64_t size, long long fileBytes)
{
    return fileBytes >= 0 && size <= kMaxEntrySize && offset + size <= static_cast<std::uint64_t>(fileBytes);
}

// Reads size bytes at offset into a new array; false on any short read.
bool readAt(FILE* file, std::uint64_t offset, std::uint32_t size, void** ppBuffer)
{
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return false;
    // The array comes from new[], so whoever receives it must release it with delete[]. A size of
    // 0 still gives a non-null pointer, which sets an empty entry apart from a missing one. The
    // caller's pointer is written on success alone.
    auto bytes = std::make_unique<char[]>(size);
    if (size != 0 && std::fread(bytes.get(), 1, size, file) != size)
        return false;
    *ppBuffer = bytes.release();
    return true;
}

// Runs first in each loader so that a failure reads as null and 0. Either pointer may be null, and
// the template serves both int and unsigned sizes.
template <class Size>
void clearOut(void** ppBuffer, Size* pSize)
{
    if (ppBuffer)
        *ppBuffer = nullptr;
    if (pSize)
        *pSize = 0;
}

} // namespace

// Being per thread, the buffers let loads on different threads run without overwriting each
// other's path. The next load on the same thread replaces the contents.
thread_local char CQelPLResoucePackManager::m_chFileBuffer[kPathBufferSize];
// Holds the key of the latest lookup on this thread.
thread_local char CQelPLResoucePackManager::m_chFullBuffer[kPathBufferSize];
thread_local int CQelPLResoucePackManager::m_iBufferSize = 0;
thread_local char CQelPLResoucePackManager::m_chPathBuffer[kMaxPathEntries][kPathBufferSize];
thread_local int CQelPLResoucePackManager::m_iCurrPathNum = 0;

const char* CQelPLResoucePackManager::GetFileBuffer()
{
    return m_chFileBuffer;
}
const char* CQelPLResoucePackManager::GetFullBuffer()
{
    return m_chFullBuffer;
}
const char* CQelPLResoucePackManager::GetPathBuffer(int iEntry)
{
    // An index outside the table gives an empty string, not null.
    return iEntry >= 0 && iEntry < kMaxPathEntries ? m_chPathBuffer[iEntry] : "";
}
int CQelPLResoucePackManager::GetCurrPathNum()
{
    return m_iCurrPathNum;
}

// The output size must not be null and is written on success alone. The error-code forms keep a
// missing path from throwing, and the second check catches a file that vanishes between the two
// calls.
bool ResourcePack_IsRegularFile(const std::string& path, std::uint64_t* pSize)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    *pSize = static_cast<std::uint64_t>(size);
    return true;
}

// Turns "GUI//Main.PNG" into "gui\main.png", so keys compare equal whatever case or slashes the
// caller used.
bool ResourcePack_NormalizePath(const char* pPath, char* pOut, int iRoom)
{
    if (pPath == nullptr || pOut == nullptr || iRoom <= 0)
        return false;
    int written = 0;
    for (const char* p = pPath; *p; ++p) {
        // The unsigned cast is needed because tolower is undefined for negative values other than
        // EOF.
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (c == '/')
            c = '\\';
        // Comparing with the last character written collapses mixed runs such as "/\" as well.
        if (c == '\\' && written > 0 && pOut[written - 1] == '\\')
            continue;
        // One place is held back for the terminator: a room of 4 takes three characters, and a
        // fourth empties the output and fails instead of cutting the path.
        if (written + 1 >= iRoom) {
            pOut[0] = '\0';
            return false;
        }
        pOut[written++] = c;
    }
    pOut[written] = '\0';
    return true;
}

// Cuts at the first match of the word, even inside a longer name. For "gui",
// "d:\game\gui\main.png" becomes ".\gui\main.png" with length 14, so the install folder does not
// affect the key.
bool ResourcePack_MakeKey(const char* pNormalized, const char* pWord, char* pOut, int iRoom, int* pLength)
{
    const char* start = std::strstr(pNormalized, pWord);
    if (start == nullptr)
        return false;
    const int length = 2 + static_cast<int>(std::strlen(start));
    if (length + 1 > iRoom)
        return false;
    pOut[0] = '.';
    pOut[1] = '\\';
    // The extra byte copies the terminator.
    std::memcpy(pOut + 2, start, static_cast<std::size_t>(length - 2) + 1);
    if (pLength)
        *pLength = length;
    return true;
}

// Departure [path-climb-refused]: an override key with "..", a drive or an empty part names no
// override file, so a game path cannot reach outside the mods folder.
bool ResourcePack_IsSafeKey(const std::string& key)
{
    // At least one character must follow the ".\" prefix.
    if (key.size() < 3 || key.compare(0, 2, ".\\") != 0 || key.find(':') != std::string::npos)
        return false;
    std::size_t start = 2;
    for (;;) {
        const std::size_t end = key.find_first_of("\\/", start);
        const std::string_view part(key.data() + start, (end == std::string::npos ? key.size() : end) - start);
        // Whole parts are compared: ".\gui\a..b.png" passes, while ".\gui\..\b.png" stops at its
        // second part. A trailing separator leaves an empty last part and fails too.
        if (part.empty() || part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

std::string ResourcePack_ModPath(const char* pKey)
{
    // A refused key gives an empty path, which ResourcePack_IsRegularFile turns down, so callers
    // need no separate test.
    if (pKey == nullptr || std::strlen(pKey) > 1023 || !ResourcePack_IsSafeKey(pKey))
        return {};
    // Skipping two characters drops ".\". With root "." the key ".\gui\main.png" ends up as
    // "./mods/gui/main.png".
    std::string path = CQelPLResoucePackManager::GetInstance()->GetRootFolder() + "/mods/" + (pKey + 2);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

bool ModFileRead(const char* pKey, void** ppBuffer, unsigned int* pSize)
{
    clearOut(ppBuffer, pSize);
    const std::string path = ResourcePack_ModPath(pKey);
    std::uint64_t size = 0;
    if (!ResourcePack_IsRegularFile(path, &size) || size > kMaxEntrySize)
        return false;
    UniqueFile file = openForRead(path);
    // Measuring again on the open file refuses one whose size changed since the lookup.
    if (!file || fileSize(file.get()) != static_cast<long long>(size))
        return false;
    if (!readAt(file.get(), 0, static_cast<std::uint32_t>(size), ppBuffer))
        return false;
    *pSize = static_cast<unsigned int>(size);
    return true;
}

CQelPLResoucePackManager* CQelPLResoucePackManager::GetInstance()
{
    static CQelPLResoucePackManager instance;
    // After DeleteAllPack the next call builds the packs again. They have had no header loaded at
    // that point, so LoadPackHeader is still needed.
    if (!instance.m_bCreated)
        instance.CreateAllPack();
    return &instance;
}

bool CQelPLResoucePackManager::CreateAllPack()
{
    for (int i = 0; i < PACK_COUNT; ++i)
        m_apPack[i] = std::make_unique<CQelPLResourcePack>(kPackKinds[i].pHeader, kPackKinds[i].pTypeWord);
    m_bCreated = true;
    return true;
}

void CQelPLResoucePackManager::DeleteAllPack()
{
    for (auto& pack : m_apPack)
        pack.reset();
    m_bCreated = false;
}

int CQelPLResoucePackManager::LoadPackHeader()
{
    // Fresh packs replace the old ones, so a reload does not add to earlier headers.
    DeleteAllPack();
    CreateAllPack();
    for (EPackType type : kHeaderLoadOrder)
        m_apPack[type]->LoadPack((m_strRootFolder + "/pack_local/" + kPackKinds[type].pHeader).c_str());
    // The individual LoadPack results are not passed on; 0 comes back in each case.
    return 0;
}

// With root "." and file number 2, terrain gives "./pack_local/terrain2.pak".
std::string CQelPLResoucePackManager::GetPackDataPath(EPackType eType, unsigned int uiFileNum) const
{
    return m_strRootFolder + "/pack_local/" + kPackKinds[eType].pTypeWord + std::to_string(uiFileNum) + ".pak";
}

// Unlike ResourcePack_NormalizePath this has no length limit and drops leading ".\" parts:
// "./Data//Item.TXT" becomes "data\item.txt".
std::string CQelPLResoucePackManager::NormalizeName(const char* pszName)
{
    std::string out;
    if (pszName == nullptr)
        return out;
    for (const char* p = pszName; *p; ++p) {
        char c = *p == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (c == '\\' && !out.empty() && out.back() == '\\')
            continue;
        out.push_back(c);
    }
    // Loops because the prefix may be repeated, as in ".\.\data".
    while (out.size() >= 2 && out[0] == '.' && out[1] == '\\')
        out.erase(0, 2);
    return out;
}

bool CQelPLResoucePackManager::ReadPackEntry(EPackType eType, const SFilePackHeaderElement& record, void** ppBuffer,
                                             std::uint32_t* pSize) const
{
    UniqueFile file = openForRead(GetPackDataPath(eType, record.byFileNum));
    // The size is taken from the same open file that is then read, so a record reaching past its
    // end is refused before memory is allocated for it.
    if (!file || !entryFits(record.uiOffset, record.uiSize, fileSize(file.get())))
        return false;
    if (!readAt(file.get(), record.uiOffset, record.uiSize, ppBuffer))
        return false;
    *pSize = record.uiSize;
    return true;
}

// Checks the record as ReadPackEntry does but reads nothing; the caller opens the file at the
// returned offset. The output is filled on success alone.
bool CQelPLResoucePackManager::LocatePackEntry(EPackType eType, const SFilePackHeaderElement& record,
                                               _SPackResFileData* pData) const
{
    const std::string path = GetPackDataPath(eType, record.byFileNum);
    std::uint64_t size = 0;
    if (!ResourcePack_IsRegularFile(path, &size) ||
        !entryFits(record.uiOffset, record.uiSize, static_cast<long long>(size)))
        return false;
    pData->strPath = path;
    pData->uiOffset = record.uiOffset;
    pData->uiSize = record.uiSize;
    return true;
}

bool CQelPLResoucePackManager::LoadBytes(EPackType eType, bool bOverride, const char* pPath, void** ppBuffer,
                                         std::uint32_t* pSize)
{
    // With no active type flag set, each lookup fails here, overrides included.
    if (m_uiActiveTypeFlags == 0 || pPath == nullptr || ppBuffer == nullptr || pSize == nullptr)
        return false;
    if (!ResourcePack_NormalizePath(pPath, m_chFileBuffer, kPathBufferSize) ||
        !ResourcePack_MakeKey(m_chFileBuffer, kPackKinds[eType].pSearchWord, m_chFullBuffer, kPathBufferSize,
                              &m_iBufferSize))
        return false;
    // The override wins over the pack; if it is absent or unreadable, the pack lookup still
    // follows.
    if (bOverride && ModFileRead(m_chFullBuffer, ppBuffer, pSize))
        return true;
    const SFilePackHeaderElement* record = m_apPack[eType]->FindHeader(m_chFullBuffer);
    return record != nullptr && ReadPackEntry(eType, *record, ppBuffer, pSize);
}

namespace {

template <class Size>
bool loadInto(bool found, std::uint32_t size, Size* pSize)
{
    // On a miss the caller's size keeps the 0 from clearOut.
    if (found && pSize)
        *pSize = static_cast<Size>(size);
    return found;
}

} // namespace

bool CQelPLResoucePackManager::LoadGui(const char* pPath, void** ppBuffer, unsigned int* pSize)
{
    clearOut(ppBuffer, pSize);
    // A local size lets the caller pass a null size pointer, which LoadBytes itself would refuse.
    std::uint32_t size = 0;
    const bool found = LoadBytes(PACK_GUI, true, pPath, ppBuffer, &size);
    return loadInto(found, size, pSize);
}

bool CQelPLResoucePackManager::LoadFlash(const char* pPath, void** ppBuffer, int* pSize)
{
    clearOut(ppBuffer, pSize);
    std::uint32_t size = 0;
    // The false argument skips the mods folder, as it does for language and property files.
    const bool found = LoadBytes(PACK_FLASH, false, pPath, ppBuffer, &size);
    return loadInto(found, size, pSize);
}

bool CQelPLResoucePackManager::LoadSound(const char* pPath, void** ppBuffer, int* pSize)
{
    clearOut(ppBuffer, pSize);
    std::uint32_t size = 0;
    const bool found = LoadBytes(PACK_SOUND, true, pPath, ppBuffer, &size);
    return loadInto(found, size, pSize);
}

bool CQelPLResoucePackManager::LoadLanguage(const char* pPath, void** ppBuffer, int* pSize)
{
    clearOut(ppBuffer, pSize);
    std::uint32_t size = 0;
    const bool found = LoadBytes(PACK_LANGUAGE, false, pPath, ppBuffer, &size);
    return loadInto(found, size, pSize);
}

bool CQelPLResoucePackManager::LoadScript(const char* pPath, void** ppBuffer, int* pSize)
{
    clearOut(ppBuffer, pSize);
    std::uint32_t size = 0;
    const bool found = LoadBytes(PACK_SCRIPT, true, pPath, ppBuffer, &size);
    return loadInto(found, size, pSize);
}

// Missing and malformed are reported apart: a missing script returns true with the missing flag
// set, a parse failure returns false. Callers must check the flag before using the document.
bool CQelPLResoucePackManager::LoadScriptDocument(const char* pPath, CQelXMLDoc& doc, bool* pMissing)
{
    if (pMissing != nullptr)
        *pMissing = false;
    // With script packs inactive the path is opened directly as a file, and the missing flag stays
    // false even if that fails.
    if (!(m_uiActiveTypeFlags & kActiveScript))
        return pPath != nullptr && doc.Load(pPath);
    void* data = nullptr;
    int size = 0;
    LoadScript(pPath, &data, &size);
    // Takes over the array from readAt, and the char[] form releases it with the matching
    // delete[].
    const std::unique_ptr<char[]> bytes(static_cast<char*>(data));
    if (bytes == nullptr) {
        if (pMissing != nullptr)
            *pMissing = true;
        return true;
    }
    // The loaded bytes carry no terminator, so they are copied into a string before parsing.
    const std::string text(bytes.get(), static_cast<std::size_t>(size));
    return doc.LoadXML(text.c_str());
}

bool CQelPLResoucePackManager::LoadProperty(const char* pPath, void** ppBuffer, int* pSize)
{
    clearOut(ppBuffer, pSize);
    std::uint32_t size = 0;
    const bool found = LoadBytes(PACK_PROPERTY, false, pPath, ppBuffer, &size);
    return loadInto(found, size, pSize);
}

bool CQelPLResoucePackManager::LoadTable(const char* pPath, void** ppBuffer, int* pSize)
{
    clearOut(ppBuffer, pSize);
    std::uint32_t size = 0;
    const bool found = LoadBytes(PACK_TABLE, true, pPath, ppBuffer, &size);
    // The fallback also runs when LoadBytes refused because no type flag is active.
    if (loadInto(found, size, pSize))
        return true;
    // Departure [loose-table-fallback]: a table no pack or override holds is read from its loose file in the
    // root folder, where data made without packs (the demo's) keeps its tables.
    return LoadLooseTable(pPath, ppBuffer, pSize);
}

bool CQelPLResoucePackManager::LoadLooseTable(const char* pPath, void** ppBuffer, int* pSize) const
{
    const std::string name = NormalizeName(pPath);
    // The prefix is put back because the check expects it and NormalizeName has removed it.
    if (name.empty() || !ResourcePack_IsSafeKey(".\\" + name))
        return false;
    const std::string path = m_strRootFolder + "\\" + name;
    UniqueFile file = openForRead(path);
    if (!file)
        return false;
    const long long size = fileSize(file.get());
    // An empty loose file counts as a failure here, unlike an empty pack entry.
    if (size <= 0 || size > static_cast<long long>(kMaxEntrySize))
        return false;
    if (!readAt(file.get(), 0, static_cast<std::uint32_t>(size), ppBuffer))
        return false;
    *pSize = static_cast<int>(size);
    return true;
}

// Returns 1 or 0 and fills in a location, not bytes. The mods folder is not consulted for terrain.
int CQelPLResoucePackManager::LoadTerrain(const char* pPath, _SPackResFileData* pData)
{
    if (m_uiActiveTypeFlags == 0 || pPath == nullptr || pData == nullptr)
        return 0;
    if (!ResourcePack_NormalizePath(pPath, m_chFileBuffer, kPathBufferSize) ||
        !ResourcePack_MakeKey(m_chFileBuffer, "world", m_chFullBuffer, kPathBufferSize, &m_iBufferSize))
        return 0;
    const SFilePackHeaderElement* record = m_apPack[PACK_TERRAIN]->FindHeader(m_chFullBuffer);
    return record != nullptr && LocatePackEntry(PACK_TERRAIN, *record, pData) ? 1 : 0;
}

int CQelPLResoucePackManager::LoadObject(const char* pPath, _SPackResFileData* pData)
{
    if (m_uiActiveTypeFlags == 0 || pPath == nullptr || pData == nullptr ||
        !ResourcePack_NormalizePath(pPath, m_chFileBuffer, kPathBufferSize))
        return 0;
    const std::string_view path(m_chFileBuffer);
    const std::size_t slash = path.find_last_of("\\/");
    // The words are sought in the folder part alone, so a file named "world.dff" does not pick a
    // word by its own name.
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    // For "data\object\world\tree.dff" both "object" and "world" match, the later word is kept,
    // and the key becomes ".\world\tree.dff".
    const char* start = nullptr;
    // A later word that matches wins, so "world" wins over "object".
    for (const char* word : {"character", "item", "object", "effect", "world"})
        if (folder.find(word) != std::string_view::npos)
            start = std::strstr(m_chFileBuffer, word);
    // A path without a dot anywhere is refused along with one that matches no word.
    if (start == nullptr || path.find('.') == std::string_view::npos)
        return 0;
    const int length = 2 + static_cast<int>(std::strlen(start));
    if (length + 1 > kPathBufferSize)
        return 0;
    m_chFullBuffer[0] = '.';
    m_chFullBuffer[1] = '\\';
    std::memcpy(m_chFullBuffer + 2, start, std::strlen(start) + 1);
    m_iBufferSize = length;

    const std::string mod = ResourcePack_ModPath(m_chFullBuffer);
    std::uint64_t size = 0;
    // An override is a whole file, so its offset is 0 and its size is the file's own.
    if (ResourcePack_IsRegularFile(mod, &size) && size <= kMaxEntrySize) {
        pData->strPath = mod;
        pData->uiOffset = 0;
        pData->uiSize = static_cast<std::uint32_t>(size);
        return 1;
    }
    const SFilePackHeaderElement* record = m_apPack[PACK_OBJECT]->FindHeader(m_chFullBuffer);
    return record != nullptr && LocatePackEntry(PACK_OBJECT, *record, pData) ? 1 : 0;
}

bool CQelPLResoucePackManager::IsExistSoundFile(const char* pPath)
{
    if (m_uiActiveTypeFlags == 0 || pPath == nullptr ||
        !ResourcePack_NormalizePath(pPath, m_chFileBuffer, kPathBufferSize) ||
        !ResourcePack_MakeKey(m_chFileBuffer, "sound", m_chFullBuffer, kPathBufferSize, &m_iBufferSize))
        return false;
    std::uint64_t size = 0;
    if (ResourcePack_IsRegularFile(ResourcePack_ModPath(m_chFullBuffer), &size))
        return true;
    const SFilePackHeaderElement* record = m_apPack[PACK_SOUND]->FindHeader(m_chFullBuffer);
    // Tests that the data file opens, not that the record fits inside it, so LoadSound can still
    // fail after a true result.
    return record != nullptr && openForRead(GetPackDataPath(PACK_SOUND, record->byFileNum)) != nullptr;
}

RwTexture* ResourcPackTextureLoad(const char* pImagePath, const char* pName, const char* pMaskName)
{
    return CQelPLResoucePackManager::GetInstance()->LoadTexture(pImagePath, pName, pMaskName);
}

// The success flag is dropped here and in the similar wrappers below. Callers recognise failure by
// the null buffer that clearOut leaves, and they own the array on success.
void GuiPackLoad(const char* pPath, void** ppBuffer, unsigned int* pSize)
{
    CQelPLResoucePackManager::GetInstance()->LoadGui(pPath, ppBuffer, pSize);
}

void FlashPackLoad(const char* pPath, void** ppBuffer, int* pSize)
{
    CQelPLResoucePackManager::GetInstance()->LoadFlash(pPath, ppBuffer, pSize);
}

void SoundPackLoad(const char* pPath, void** ppBuffer, int* pSize)
{
    CQelPLResoucePackManager::GetInstance()->LoadSound(pPath, ppBuffer, pSize);
}

bool IsExistSoundFile(const char* pPath)
{
    return CQelPLResoucePackManager::GetInstance()->IsExistSoundFile(pPath);
}

// Hands out raw bytes without a terminator, so the returned size has to bound any text handling.
void ScriptPackLoad(const char* pPath, void** ppBuffer, int* pSize)
{
    CQelPLResoucePackManager::GetInstance()->LoadScript(pPath, ppBuffer, pSize);
}

void LanguagePackLoad(const char* pPath, void** ppBuffer, int* pSize)
{
    CQelPLResoucePackManager::GetInstance()->LoadLanguage(pPath, ppBuffer, pSize);
}
