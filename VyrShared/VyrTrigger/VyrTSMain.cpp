/*
 * Brings the trigger system up and down and turns script sources into entries of a trigger map.
 * Create runs the load steps in order and Delete undoes them in reverse. Folder files, zip entries
 * and enciphered archives all end in one of the two LoadTriggerObject overloads, which parse with
 * the entity factory and hand the resulting roots to StoreRoots. The entity factory must therefore
 * exist before the first script is loaded and stay until DeleteTriggers has emptied the maps. The
 * archive key is one static string shared by all instances.
 */
#include "VyrShared/VyrTrigger/VyrTSMain.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSAgency.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSScrStream.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"
#include "VyrShared/VyrTrigger/VyrTSUIFactory.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrFs.h"
#include "shared/crypto/QelCipher.h"
#include "shared/io/QelUnzip.h"

constinit const CQelTSRTTI CVyrTSMain::s_RTTI("CVyrTSMain", &CQelTSMain::s_RTTI);

namespace {
// Starting buffer sizes in bytes, not limits: LoadZipEntries grows its buffer for a larger entry.
constexpr int kZipEntryBuffer = 102400;
constexpr int kCryptoEntryBuffer = 1024000;
// Spare output bytes for deciphering. ReadArchiveFile stops at INT32_MAX - 508 = 2147483139 bytes,
// so file size plus slack still fits the int passed to Decrypt.
constexpr int kDecipherSlack = 508;
constexpr unsigned char kCipherDes = 1;

// Returned by reference so that SetArchiveKey can overwrite the one stored string.
std::string& ArchiveKey()
{
    static std::string key = "pmqexrvlzhcuwyajsbgikto";
    return key;
}

bool EndsWithScriptExtension(const char* name)
{
    const size_t length = std::strlen(name);
    // The name needs at least one character before the extension: "7.t" passes, ".t" alone does
    // not. The comparison is case-sensitive, so "7.T" is refused.
    return length > 2 && std::strcmp(name + length - 2, ".t") == 0;
}

// The whole file, refusing one whose size a 32-bit count cannot hold.
bool ReadArchiveFile(const std::string& path, std::vector<char>& bytes)
{
    FILE* raw = nullptr;
    if (qel_fopen_s(&raw, path.c_str(), "rb") != 0 || !raw)
        return false;
    // Closes the file on each of the return paths below.
    std::unique_ptr<FILE, int (*)(FILE*)> file(raw, &std::fclose);
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), raw)) > 0) {
        // Checked before the insert, so the vector never grows past the cap.
        if (bytes.size() + got > static_cast<size_t>(INT32_MAX - kDecipherSlack))
            return false;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart. An
    // empty file succeeds with no bytes, and OpenCryptoArchive then rejects it as too short.
    return !std::ferror(raw);
}

// A Windows-style folder as it is spelled on disk, for the listing.
std::filesystem::path DiskFolder(const std::string& folder)
{
    std::string normal = vyr_fs::Normalizar(folder);
    std::string onDisk;
    // When no match is found on disk the normalised spelling is kept, and an empty one stands for
    // the current folder.
    if (vyr_fs::ResolverInsensible(normal, onDisk))
        normal = onDisk;
    return normal.empty() ? std::filesystem::path(".") : std::filesystem::path(normal);
}
} // namespace

CVyrTSMain::CVyrTSMain() = default;

CVyrTSMain::~CVyrTSMain()
{
    // The map holds plain pointers: this drops the entries and does not delete the mappers.
    m_mapEvtMapper.clear();
}

// The first step that fails stops the chain, and Delete then also calls the unload methods of
// steps that never ran. An override of an Unload method must therefore cope with nothing having
// been loaded.
bool CVyrTSMain::Create()
{
    if (!LoadLog() || !LoadFactories() || !LoadScripts() || !LoadEventMappers() || !LoadRecv()) {
        Delete();
        return false;
    }
    return true;
}

// The reverse of Create. Scripts go before the factories because trigger objects are freed through
// the entity factory, and the log goes last so the other steps can still write to it.
void CVyrTSMain::Delete()
{
    UnloadRecv();
    UnloadEventMappers();
    UnloadAllScripts();
    UnloadFactories();
    UnloadLog();
}

bool CVyrTSMain::LoadLog()
{
    SetLog(std::make_unique<CQelTSLog>());
    return true;
}

void CVyrTSMain::UnloadLog()
{
    if (!m_pLog)
        return;
    // The registration is global, so it is withdrawn only if it points to this instance's log.
    // This has to come before the reset, or the registered pointer would outlive the object.
    if (CQelTSLog::GetRegistered() == m_pLog.get())
        CQelTSLog::Unregister();
    m_pLog.reset();
}

void CVyrTSMain::SetLog(std::unique_ptr<CQelTSLog> log)
{
    // The old log is unregistered and destroyed before the new one takes its place.
    UnloadLog();
    m_pLog = std::move(log);
    CQelTSLog::Register(m_pLog.get());
}

bool CVyrTSMain::LoadFactories()
{
    SetFactories(std::make_unique<CVyrTSEntityFactory>(), std::make_unique<CVyrTSCtrlFactory>(),
                 std::make_unique<CVyrTSUIFactory>());
    return true;
}

// All three pointers must be non-null, since each factory is called right after it is stored.
// Types are registered here, so a factory is ready for use once this returns.
void CVyrTSMain::SetFactories(std::unique_ptr<CVyrTSEntityFactory> entity, std::unique_ptr<CVyrTSCtrlFactory> control,
                              std::unique_ptr<CVyrTSUIFactory> ui)
{
    UnloadFactories();
    m_pEntityFactory = std::move(entity);
    m_pEntityFactory->RegisterEntityType();
    m_pCtrlFactory = std::move(control);
    m_pCtrlFactory->RegisterCtrlType();
    m_pUIFactory = std::move(ui);
    m_pUIFactory->RegisterUIType();
}

void CVyrTSMain::UnloadFactories()
{
    m_pUIFactory.reset();
    m_pCtrlFactory.reset();
    m_pEntityFactory.reset();
}

CQelTSEvtMapper* CVyrTSMain::FindEventMapper(const std::string& className) const
{
    // find leaves the map unchanged on a miss, where operator[] would add a null entry.
    auto it = m_mapEvtMapper.find(className);
    return it == m_mapEvtMapper.end() ? nullptr : it->second;
}

// The agency is freed by the UI factory, so without that factory nothing happens and the caller's
// pointer stays set.
void CVyrTSMain::DeleteAgency(CQelTSAgency*& agency)
{
    if (!agency || !m_pUIFactory)
        return;
    // DeleteObj works on this base-class copy. The caller's pointer is cleared only if the copy
    // came back null, so a pointer still set means the factory did not take the object.
    CQelTSUIObject* object = agency;
    m_pUIFactory->DeleteObj(object);
    if (!object)
        agency = nullptr;
}

// Call this while the entity factory exists: without it the entries are dropped but their objects
// are not freed.
void CVyrTSMain::DeleteTriggers(TRIGGER_MAP& triggers)
{
    for (auto& [id, trigger] : triggers) {
        CQelTSScrObject* root = trigger;
        if (m_pEntityFactory)
            m_pEntityFactory->DeleteObj(root);
    }
    triggers.clear();
}

// Takes effect for archives opened afterwards, in every instance.
void CVyrTSMain::SetArchiveKey(const std::string& key)
{
    ArchiveKey() = key;
}

const std::string& CVyrTSMain::GetArchiveKey()
{
    return ArchiveKey();
}

std::string CVyrTSMain::MakeScriptPrefix(const std::string& archivePath)
{
    const size_t slash = archivePath.find_last_of("/\\");
    if (slash == std::string::npos)
        return "";
    std::string prefix = archivePath.substr(0, std::min<size_t>(slash + 1, 255));
    if (prefix.back() != '\\')
        prefix += '\\';
    return prefix;
}

// Moves triggers into the map until a root of another class turns up; from then on every remaining
// root is freed, triggers included. With roots trigger 5, a non-trigger and trigger 7, trigger 5
// stays in the map, the other two are freed and the result is false. A false result can thus leave
// new entries behind.
bool CVyrTSMain::StoreRoots(std::vector<CQelTSScrObject*>& roots, TRIGGER_MAP& triggers, eMESSAGE_TARGET target)
{
    bool ok = true;
    for (CQelTSScrObject*& root : roots) {
        if (ok && root->IsDerivedClass("CQelTSTrigger")) {
            auto* trigger = static_cast<CQelTSTrigger*>(root);
            // Departure [trigger-roots-not-kept-freed]: a later script of the same id replaces the earlier tree,
            // which is freed (nothing else holds it while scripts load), and the roots not stored go back to the
            // factory, where both would be lost with all their objects.
            CQelTSTrigger*& slot = triggers[trigger->GetID()];
            // operator[] has made a null slot for a new id. The second test covers a root that is
            // already stored: freeing it would leave the slot pointing at a dead object.
            if (slot && slot != trigger) {
                CQelTSScrObject* old = slot;
                m_pEntityFactory->DeleteObj(old);
            }
            slot = trigger;
            continue;
        }
        if (ok) {
            const char* format = "The root class type must have to be the CQelTSTrigger class. Info[%s]. [%s]";
            if (target == MESSAGE_LOG)
                CQelTSLog::Log(format, root->GetClassName(), QelTSLocation().c_str());
            else
                std::printf(format, root->GetClassName(), QelTSLocation().c_str());
            // Also keeps the message to one per call.
            ok = false;
        }
        // Roots that are not stored go back to the factory (trigger-roots-not-kept-freed).
        m_pEntityFactory->DeleteObj(root);
    }
    return ok;
}

// Loads one script from disk and reports to stdout; the buffer overload reports to the log.
bool CVyrTSMain::LoadTriggerObject(const std::string& folder, const std::string& fileName, TRIGGER_MAP& triggers)
{
    if (!m_pEntityFactory)
        return false;
    // Joined without a separator, so folder must already end in one, as LoadTSPath ensures.
    const std::string name = folder + fileName;
    CQelTSScrStream stream(m_pEntityFactory.get(), name);
    if (!stream.Load()) {
        std::printf("Loading the trigger script is failed. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        // A load that fails part-way may have built some roots already; they go back to the
        // factory.
        for (CQelTSScrObject*& root : stream.GetObjList())
            m_pEntityFactory->DeleteObj(root);
        return false;
    }
    return StoreRoots(stream.GetObjList(), triggers, MESSAGE_STDOUT);
}

bool CVyrTSMain::LoadTriggerObject(const std::string& prefix, const std::string& entryName, const char* buffer,
                                   int size, TRIGGER_MAP& triggers)
{
    const std::string name = prefix + entryName;
    if (!buffer || size == 0) {
        CQelTSLog::Log("0 == pBuff || 0 == nSize. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        return false;
    }
    if (!m_pEntityFactory)
        return false;
    CQelTSScrStream stream(m_pEntityFactory.get(), name, buffer, size);
    if (!stream.Load()) {
        CQelTSLog::Log("Loading the trigger script is failed. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        for (CQelTSScrObject*& root : stream.GetObjList())
            m_pEntityFactory->DeleteObj(root);
        return false;
    }
    return StoreRoots(stream.GetObjList(), triggers, MESSAGE_LOG);
}

// True means at least one script was found, not that each one loaded: a script that fails prints
// its own message and the rest still load. A folder that cannot be listed ends up in the same
// branch as one without scripts.
bool CVyrTSMain::LoadTSPath(const std::string& folder, TRIGGER_MAP& triggers)
{
    std::string prefix = folder;
    if (prefix.empty() || prefix.back() != '\\')
        prefix += '\\';
    std::vector<std::string> scripts;
    std::error_code ec;
    // The error_code forms report a missing or unreadable folder through ec instead of throwing.
    for (std::filesystem::directory_iterator it(DiskFolder(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || it->is_directory(ec))
            continue;
        if (it->path().extension().string() == ".t")
            scripts.push_back(name);
    }
    if (scripts.empty()) {
        std::printf("Can not find the scripts to load. Info[%s]. [%s] \n", prefix.c_str(), QelTSLocation().c_str());
        return false;
    }
    for (const std::string& name : scripts)
        LoadTriggerObject(prefix, name, triggers);
    return true;
}

// The archive must already stand on an entry, because the loop handles the current one before it
// advances; both callers use GotoFirstFile for that. An entry that cannot be read is logged and
// the rest go on.
void CVyrTSMain::LoadZipEntries(CQelUnzip& unzip, const std::string& prefix, int bufferSize, TRIGGER_MAP& triggers)
{
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    for (bool more = true; more; more = unzip.GotoNextFile(nullptr)) {
        sUZ_FILEINFO info{};
        if (!unzip.GetFileInfo(info) || info.bFolder || !EndsWithScriptExtension(info.szFileName))
            continue;
        const uint32_t size = info.dwUncompressedSize;
        // The size comes from the archive, so it is tested before it can drive an allocation.
        const bool fits = size <= CQelUnzip::kMaxEntrySize;
        // One buffer serves all entries and only grows: after 102400 bytes, an entry of 150000
        // makes it 150001. Bytes left from a longer entry do no harm because the exact size is
        // passed on.
        if (fits && size > buffer.size())
            buffer.resize(size_t(size) + 1);
        if (fits && unzip.ReadFileData(buffer.data(), static_cast<int>(size)))
            LoadTriggerObject(prefix, info.szFileName, buffer.data(), static_cast<int>(size), triggers);
        else
            CQelTSLog::Log("Load TS compressed file. Info[%s]. [%s]", info.szFileName, QelTSLocation().c_str());
    }
}

// True means the archive opened and has a first entry; failures of single scripts show up in the
// log.
bool CVyrTSMain::LoadTSZip(const std::string& archivePath, TRIGGER_MAP& triggers)
{
    CQelUnzip unzip;
    if (!unzip.OpenZip(archivePath.c_str()) || !unzip.GotoFirstFile(nullptr))
        return false;
    LoadZipEntries(unzip, MakeScriptPrefix(archivePath), kZipEntryBuffer, triggers);
    return true;
}

// The file is a 4-byte length followed by the enciphered zip. A file of 1004 bytes gives 1000
// enciphered bytes and an output buffer of 1512, and a stored length of 997 is accepted only if at
// least 997 bytes were deciphered.
bool CVyrTSMain::OpenCryptoArchive(const std::string& archivePath, CQelUnzip& unzip)
{
    std::vector<char> file;
    if (!ReadArchiveFile(archivePath, file) || file.size() < 4)
        return false;
    int32_t zipLength = 0;
    std::memcpy(&zipLength, file.data(), 4);
    const int enciphered = static_cast<int>(file.size()) - 4;
    std::vector<char> plain(file.size() + kDecipherSlack, '\0');
    CQelCipher cipher;
    const std::string& key = GetArchiveKey();
    if (cipher.SetKey(kCipherDes, key.c_str(), static_cast<int>(key.size())) < 0)
        return false;
    // A file of exactly 4 bytes has nothing to decipher and takes the -1, which the next check
    // turns into a failure.
    const int deciphered =
        enciphered > 0 ? cipher.Decrypt(file.data() + 4, enciphered, plain.data(), static_cast<int>(plain.size())) : -1;
    // The header's length is outside data: it must lie within what was deciphered.
    if (deciphered <= 0 || zipLength <= 0 || zipLength > deciphered)
        return false;
    // Passes the header's length, not the deciphered count, so bytes after the zip's end are left
    // out.
    return unzip.OpenZip(archivePath.c_str(), plain.data(), zipLength);
}

bool CVyrTSMain::LoadTSCryptoData(const std::string& archivePath, TRIGGER_MAP& triggers)
{
    CQelUnzip unzip;
    if (!OpenCryptoArchive(archivePath, unzip) || !unzip.GotoFirstFile(nullptr))
        return false;
    LoadZipEntries(unzip, MakeScriptPrefix(archivePath), kCryptoEntryBuffer, triggers);
    return true;
}

// Only opens the archive. The caller keeps unzip and can then fetch single triggers from it with
// LoadTriggerObjectFromUnZip.
bool CVyrTSMain::LoadTSCryptoData_UnZip(const std::string& archivePath, CQelUnzip& unzip)
{
    return OpenCryptoArchive(archivePath, unzip);
}

// Looks up one script by its id, so id 12 reads the entry "12.t". True means the entry was read; a
// parse failure is reported in the log.
bool CVyrTSMain::LoadTriggerObjectFromUnZip(unsigned short triggerId, CQelUnzip& unzip, TRIGGER_MAP& triggers)
{
    // Shared by all calls and only ever raised, so each new buffer is as large as the biggest
    // entry met so far needs.
    static uint32_t s_uiKeptSize = kZipEntryBuffer;
    const std::string entry = std::to_string(triggerId) + ".t";
    if (!unzip.GotoFirstFile(nullptr) || !unzip.GotoFile(entry.c_str(), true))
        return false;
    sUZ_FILEINFO info{};
    if (!unzip.GetFileInfo(info) || !EndsWithScriptExtension(info.szFileName))
        return false;
    const uint32_t size = info.dwUncompressedSize;
    // Must come before the kept size is raised, or one oversized entry would enlarge the buffer of
    // every later call.
    if (size > CQelUnzip::kMaxEntrySize) {
        CQelTSLog::Log("Load TS compressed file. Info[%s]. [%s]", info.szFileName, QelTSLocation().c_str());
        return false;
    }
    // Keeps the buffer at least one byte longer than the entry: a size of 102400 raises the kept
    // size to 102401.
    if (size >= s_uiKeptSize)
        s_uiKeptSize = size + 1;
    std::vector<char> buffer(s_uiKeptSize);
    if (!unzip.ReadFileData(buffer.data(), static_cast<int>(size))) {
        CQelTSLog::Log("Load TS compressed file. Info[%s]. [%s]", info.szFileName, QelTSLocation().c_str());
        return false;
    }
    LoadTriggerObject("", info.szFileName, buffer.data(), static_cast<int>(size), triggers);
    return true;
}
