// CQelPLPropertyContainer: the property files in their load order, the XML
// headers the container reads itself, the serialized sets and the effect files.
#include "presentation/world/QelPLPropertyContainer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/RwsDebugStream.h"
#include "port/basics/QelFile.h"
#include "presentation/effects/QelEffectSplinePath.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLGuiProperty.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/environment/QelPLPlantProperty.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/world/environment/QelPLShoreLineProp.h"
#include "presentation/world/environment/QelPLSoundFieldProp.h"
#include "presentation/world/environment/QelPLSoundProp.h"
#include "presentation/world/environment/QelPLWaterProp.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "presentation/world/terrain/QelPLWorldProp.h"
#include "presentation/effects/records/QelEffectFileVersion.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/xml/QelXMLDoc.h"

CQelPLPropertyContainer* CQelPLPropertyContainer::m_pInstance = nullptr;

namespace {

constexpr unsigned int kScriptFlag = CQelPLResoucePackManager::kActiveScript;
constexpr unsigned int kPropertyFlag = CQelPLResoucePackManager::kActiveProperty;
constexpr int kMaxEffectName = 511;

// The document of one XML property file, from the script pack or by path.
class CPropertyDocument
{
public:
    bool Open(const char* pFileName)
    {
        m_doc.Create();
        // A file the pack does not hold fails its loader.
        bool missing = false;
        return CQelPLResoucePackManager::GetInstance()->LoadScriptDocument(pFileName, m_doc, &missing) && !missing;
    }
    ~CPropertyDocument() { m_doc.Destroy(); }

    CQelXMLDoc* Doc() { return &m_doc; }

    // Attribute of the single node at the path; false when absent or too long for the room.
    bool HeaderText(const char* pPath, const char* pAttribute, int iRoom, std::string& out)
    {
        IXMLDOMNode* node = m_doc.SelectSingleNode(pPath);
        if (node == nullptr)
            return false;
        std::vector<char> buffer(static_cast<std::size_t>(iRoom), '\0');
        const bool read = m_doc.GetTextWithAttributeName(node, pAttribute, buffer.data(), iRoom);
        node->Release();
        if (read)
            out = buffer.data();
        return read;
    }

    // Hands every node of the path to the step in document order; false at the first refusal.
    bool ForEach(const char* pPath, const std::function<int(IXMLDOMNode*)>& step)
    {
        return VyrXmlForEachNode(m_doc.SelectNodeList(pPath), [&](IXMLDOMNode* node) { return step(node) != 0; });
    }

private:
    CQelXMLDoc m_doc;
};

float parseReal(const std::string& text)
{
    return std::strtof(text.c_str(), nullptr);
}

using FileCloser = int (*)(FILE*);

// A stored name, up to the first zero byte; one of 512 bytes or more is refused.
// One warning per refused effect file, naming it and what is wrong with it.
int refuseEffectFile(const char* file, const std::string& cause)
{
    RWS_WARNING(false, cause << " in " << file);
    return 0;
}

// The name, or why it cannot be read.
const char* readEffectName(CQelRecordReader& in, std::string& name)
{
    const std::int32_t length = in.I32();
    if (!in.Ok())
        return "cut short before a name";
    if (length < 0)
        return "a name of negative length";
    if (length > kMaxEffectName)
        return "a name longer than 511 bytes";
    name.assign(static_cast<std::size_t>(length), '\0');
    if (!in.Bytes(name.data(), length))
        return "cut short in a name";
    name.resize(std::strlen(name.c_str()));
    return nullptr;
}

// An effect file read a window at a time, so that the bytes parsed are still
// in cache from their read instead of one copy of the whole file. Records
// carry no length: one that runs past the window is parsed again over more.
class CEffectFileWindow
{
public:
    CEffectFileWindow(FILE* pFile, std::size_t size) : m_pFile(pFile), m_size(size), m_unread(size) {}

    std::size_t Size() const { return m_size; }

    // The step parses from the bytes not yet taken and says why it failed,
    // or nothing. A failure of the reader itself while the file holds more
    // bytes is tried again over more; any other failure is the record's own.
    template <class Step>
    std::string Take(const Step& step)
    {
        for (;;) {
            CQelRecordReader in(m_bytes.get() + m_at, m_filled - m_at);
            std::string cause = step(in);
            if (cause.empty() && in.Ok()) {
                m_at += static_cast<std::size_t>(in.Result());
                return cause;
            }
            if (in.Ok() || !More())
                return cause;
        }
    }

    // Reads what no record took; false when the file gave fewer bytes than its size.
    bool ReadRest()
    {
        while (m_unread > 0 && !m_short) {
            m_at = m_filled;
            More();
        }
        return !m_short;
    }

private:
    static constexpr std::size_t kWindow = 256 * 1024;

    bool More()
    {
        if (m_unread == 0 || m_short)
            return false;
        const std::size_t kept = m_filled - m_at;
        // A record over half the window doubles it; no window outgrows the file.
        std::size_t room = m_room == 0 ? kWindow : (kept > m_room / 2 ? 2 * m_room : m_room);
        room = std::min(room, kept + m_unread);
        if (room > m_room) {
            std::unique_ptr<unsigned char[]> larger(new unsigned char[room]);
            if (kept > 0)
                std::memcpy(larger.get(), m_bytes.get() + m_at, kept);
            m_bytes = std::move(larger);
            m_room = room;
        } else if (kept > 0) {
            std::memmove(m_bytes.get(), m_bytes.get() + m_at, kept);
        }
        m_at = 0;
        m_filled = kept;
        const std::size_t want = std::min(m_room - m_filled, m_unread);
        const std::size_t got = std::fread(m_bytes.get() + m_filled, 1, want, m_pFile);
        m_filled += got;
        m_unread -= got;
        if (got != want)
            m_short = true;
        return true;
    }

    FILE* m_pFile;
    std::size_t m_size;
    std::size_t m_unread;
    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_room = 0;
    std::size_t m_at = 0;
    std::size_t m_filled = 0;
    bool m_short = false;
};

std::size_t hashEffectName(std::string_view name)
{
    return std::hash<std::string_view>{}(name);
}

// A definition read and not yet filed, with the hash of its name.
struct SReadEffect {
    std::unique_ptr<CQelResourceEffect> effect;
    std::size_t hash;
};

// The signature, the version, the paths and the definitions, in file order;
// why reading stopped, or nothing when every record read.
std::string readEffectFile(CEffectFileWindow& window, std::vector<std::unique_ptr<CQelEffectSplinePath>>& paths,
                           std::vector<SReadEffect>& effects)
{
    std::uint32_t version = 0;
    std::string cause = window.Take([&](CQelRecordReader& in) -> std::string {
        char word[6];
        if (!in.Bytes(word, 6))
            return "cut short in its signature";
        for (int i = 0; i < 6; ++i)
            if (std::tolower(static_cast<unsigned char>(word[i])) != "effect"[i])
                return "no effect signature";
        version = in.U32();
        if (!in.Ok())
            return "cut short in its version";
        if (version == 0 || version == 1)
            return "unreadable version " + std::to_string(version);
        return {};
    });
    if (!cause.empty())
        return cause;
    CQelEffectFileVersion::m_nVersion = version;
    // Counts are read alone: each may come after many records.
    auto count = [&](const char* shortCause, const char* negativeCause, std::int32_t& n) {
        return window.Take([&](CQelRecordReader& in) -> std::string {
            n = in.I32();
            if (!in.Ok())
                return shortCause;
            if (n < 0)
                return negativeCause + std::to_string(n);
            return {};
        });
    };
    std::string name;
    std::int32_t pathCount = 0;
    if (!(cause = count("cut short in its path count", "a path count of ", pathCount)).empty())
        return cause;
    for (std::int32_t i = 0; i < pathCount; ++i) {
        std::unique_ptr<CQelEffectSplinePath> path;
        cause = window.Take([&](CQelRecordReader& in) -> std::string {
            if (const char* misfit = readEffectName(in, name))
                return misfit;
            path = std::make_unique<CQelEffectSplinePath>(name.c_str());
            return path->Load(in) ? std::string() : "damaged path: " + name;
        });
        if (!cause.empty())
            return cause;
        paths.push_back(std::move(path));
    }
    std::int32_t effectCount = 0;
    if (!(cause = count("cut short in its effect count", "an effect count of ", effectCount)).empty())
        return cause;
    // A definition takes at least a name's length, its part count and its trailer.
    effects.reserve(std::min(static_cast<std::size_t>(effectCount), window.Size() / (4 + 4 + 532 + 8)));
    for (std::int32_t i = 0; i < effectCount; ++i) {
        std::unique_ptr<CQelResourceEffect> effect;
        cause = window.Take([&](CQelRecordReader& in) -> std::string {
            if (const char* misfit = readEffectName(in, name))
                return misfit;
            effect = std::make_unique<CQelResourceEffect>(name.c_str());
            // Its parts carry no length: past a damaged one nothing further can be read.
            return effect->Load(in) ? std::string() : "damaged effect: " + name;
        });
        if (!cause.empty())
            return cause;
        // Hashed now, from the name just read: filing then need not read the definition again.
        effects.push_back(SReadEffect{std::move(effect), hashEffectName(name)});
    }
    return {};
}

// A set's header: version, data folder and record count; then each record.
template <class Property>
int loadSet(CQelPLPropertyContainer& container, CQelFileSerializer& serializer, EQelPLEntityType eType,
            std::string& dataPath)
{
    unsigned int version = Property::m_strVer;
    if (serializer.GetDataSize() < 4)
        return 0;
    serializer >> version;
    std::string path;
    const int before = serializer.GetDataSize();
    serializer >> path;
    if (before - serializer.GetDataSize() != static_cast<int>(path.size()) + 1)
        return 0;
    unsigned int count = 0;
    if (serializer.GetDataSize() < 4)
        return 0;
    serializer >> count;
    // Every record holds at least a name and its terminator.
    if (count > static_cast<unsigned int>(serializer.GetDataSize()) / 2)
        return 0;
    Property::m_strVer = version;
    dataPath = path;
    for (unsigned int i = 0; i < count; ++i) {
        auto property = std::make_unique<Property>();
        if (!property->LoadSerialize(serializer))
            return 0;
        container.AddProp(eType, property.release());
    }
    return 1;
}

// Files the property under its name; a replaced one is freed so that it is not lost.
template <class Map>
void fileUnderName(Map& map, CQelPLProperty* pProp)
{
    CQelPLProperty*& slot = map[pProp->GetName()];
    if (slot != nullptr && slot != pProp)
        delete slot;
    slot = pProp;
}

template <class Map>
CQelPLProperty* findByName(const Map& map, const char* pName)
{
    auto found = map.find(pName);
    return found == map.end() ? nullptr : found->second;
}

// Freed in the order of their addresses, not of their names: a large set is
// then walked forwards through memory rather than at random.
void freeInAddressOrder(std::vector<CQelPLProperty*> owned)
{
    std::sort(owned.begin(), owned.end(), std::less<CQelPLProperty*>());
    for (CQelPLProperty* property : owned)
        delete property;
}

void freeAll(CQelPLPropertyContainer::MapProp& map)
{
    std::vector<CQelPLProperty*> owned;
    owned.reserve(map.size());
    for (auto& entry : map)
        owned.push_back(entry.second);
    map.clear();
    freeInAddressOrder(std::move(owned));
}

} // namespace

std::size_t CQelPLPropertyContainer::CEffectIndex::Hash(std::string_view name)
{
    return hashEffectName(name);
}

CQelPLProperty** CQelPLPropertyContainer::CEffectIndex::Find(std::string_view name, std::size_t hash)
{
    if (m_count == 0)
        return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        SSlot& slot = m_slots[at];
        if (slot.pProp == nullptr)
            return nullptr;
        if (slot.hash == hash && slot.pProp->GetName() == name)
            return &slot.pProp;
    }
}

bool CQelPLPropertyContainer::CEffectIndex::Add(CQelPLProperty* pProp, std::size_t hash)
{
    Reserve(m_count + 1);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        SSlot& slot = m_slots[at];
        if (slot.pProp == nullptr) {
            slot = SSlot{hash, pProp};
            ++m_count;
            return true;
        }
        // Only a name of the same hash is read.
        if (slot.hash == hash && slot.pProp->GetName() == pProp->GetName())
            return false;
    }
}

void CQelPLPropertyContainer::CEffectIndex::Reserve(std::size_t count)
{
    // At most three slots in four are taken, so that a search ends soon.
    if (count * 4 <= m_slots.size() * 3)
        return;
    std::size_t slots = std::max<std::size_t>(m_slots.size(), 16);
    while (count * 4 > slots * 3)
        slots *= 2;
    Rehash(slots);
}

void CQelPLPropertyContainer::CEffectIndex::Rehash(std::size_t slots)
{
    std::vector<SSlot> old(slots);
    old.swap(m_slots);
    const std::size_t mask = slots - 1;
    for (const SSlot& entry : old) {
        if (entry.pProp == nullptr)
            continue;
        std::size_t at = entry.hash & mask;
        while (m_slots[at].pProp != nullptr)
            at = (at + 1) & mask;
        m_slots[at] = entry;
    }
}

std::vector<CQelPLProperty*> CQelPLPropertyContainer::CEffectIndex::TakeAll()
{
    std::vector<CQelPLProperty*> owned;
    owned.reserve(m_count);
    // The slots are kept for the next load, as a map's buckets are.
    for (SSlot& slot : m_slots)
        if (slot.pProp != nullptr) {
            owned.push_back(slot.pProp);
            slot = SSlot{};
        }
    m_count = 0;
    return owned;
}

CQelPLPropertyContainer::CQelPLPropertyContainer()
{
    RWS_ASSERT(m_pInstance == nullptr, "Failed PRE-condition: m_pInstance == 0");
    m_pInstance = this;
}

CQelPLPropertyContainer::~CQelPLPropertyContainer()
{
    // A container that was never destroyed still owns its definitions.
    CQelPLPropertyContainer::Destroy();
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

int CQelPLPropertyContainer::Create()
{
    return 1;
}

CQelPLPropertyContainer::MapProp* CQelPLPropertyContainer::MapOf(EQelPLEntityType eType)
{
    // 10 holds the effect spline paths and 16 the GUI properties; no entity has those types.
    switch (static_cast<int>(eType)) {
    case PLENTITY_SKY: return &m_mapSky;
    case PLENTITY_WORLD: return &m_mapWorld;
    case PLENTITY_SOUND: return &m_mapSound;
    case PLENTITY_SHORELINE: return &m_mapShoreLine;
    case PLENTITY_WATER: return &m_mapWater;
    case PLENTITY_OBJECT: return &m_mapObject;
    case PLENTITY_CHARACTER: return &m_mapCharacter;
    case 10: return &m_mapSplinePath;
    case 16: return &m_mapGui;
    case PLENTITY_ITEM: return &m_mapItem;
    case PLENTITY_PLANT: return &m_mapPlant;
    case PLENTITY_WEATHER: return &m_mapWeather;
    default: return nullptr;
    }
}

int CQelPLPropertyContainer::AddProp(EQelPLEntityType eType, CQelPLProperty* pProp)
{
    if (pProp == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pProp");
        return 0;
    }
    if (eType == PLENTITY_EFFECT) {
        // A replaced one is freed so that it is not lost.
        const std::size_t hash = CEffectIndex::Hash(pProp->GetName());
        if (CQelPLProperty** held = m_mapEffect.Find(pProp->GetName(), hash)) {
            if (*held != pProp)
                delete *held;
            *held = pProp;
        } else {
            m_mapEffect.Add(pProp, hash);
        }
        return 1;
    }
    MapProp* map = MapOf(eType);
    if (map == nullptr) {
        RWS_ASSERT(false, "Not defined entity type");
        // The property is dropped: nothing else would free it.
        delete pProp;
        return 1;
    }
    fileUnderName(*map, pProp);
    return 1;
}

CQelPLProperty* CQelPLPropertyContainer::GetProperty(EQelPLEntityType eType, const char* pName)
{
    if (eType == PLENTITY_LIGHT || eType == PLENTITY_FOG)
        return nullptr;
    if (eType == PLENTITY_EFFECT) {
        CQelPLProperty** held = pName == nullptr ? nullptr : m_mapEffect.Find(pName, CEffectIndex::Hash(pName));
        return held == nullptr ? nullptr : *held;
    }
    MapProp* map = MapOf(eType);
    if (map == nullptr) {
        RWS_ASSERT(false, "Not defined entity type");
        return nullptr;
    }
    if (pName == nullptr)
        return nullptr;
    return findByName(*map, pName);
}

void CQelPLPropertyContainer::Destroy()
{
    for (MapProp* map :
         {&m_mapSky, &m_mapWorld, &m_mapWater, &m_mapShoreLine, &m_mapObject, &m_mapSound, &m_mapItem, &m_mapCharacter})
        freeAll(*map);
    freeInAddressOrder(m_mapEffect.TakeAll());
    for (MapProp* map : {&m_mapSplinePath, &m_mapGui, &m_mapPlant, &m_mapWeather})
        freeAll(*map);
}

int CQelPLPropertyContainer::LoadQelWorld(const char*)
{
    auto property = std::make_unique<CQelPLWorldProp>();
    property->Init();
    if (!property->Load(nullptr, nullptr))
        return 0;
    property->SetName("QelWorld");
    return AddProp(PLENTITY_WORLD, property.release());
}

int CQelPLPropertyContainer::LoadWater(const char* pFileName)
{
    CPropertyDocument file;
    if (!file.Open(pFileName))
        return 0;
    auto property = std::make_unique<CQelPLWaterProp>();
    std::string version, texPath;
    if (!file.HeaderText("/object_property/header", "ver", 512, version) ||
        !file.HeaderText("/object_property/header", "texpath", 512, texPath))
        return 0;
    property->m_fVersion = parseReal(version);
    std::snprintf(property->m_chTexPath, sizeof property->m_chTexPath, "%s", texPath.c_str());
    CQelPLWaterProp* water = property.get();
    if (!file.ForEach("/object_property/object_element/element",
                      [&](IXMLDOMNode* node) { return water->Load(file.Doc(), node); }))
        return 0;
    property->SetName("QelWorldWater");
    return AddProp(PLENTITY_WATER, property.release());
}

int CQelPLPropertyContainer::LoadShoreLine(const char* pFileName)
{
    CPropertyDocument file;
    if (!file.Open(pFileName))
        return 0;
    auto property = std::make_unique<CQelPLShoreLineProp>();
    CQelPLShoreLineProp* shore = property.get();
    CQelXMLDoc* doc = file.Doc();
    if (!file.ForEach("/shoreline_property/uv_single_element/element",
                      [&](IXMLDOMNode* n) { return shore->LoadUVSingleShoreLineContainer(doc, n); }) ||
        !file.ForEach("/shoreline_property/uv_dual_element/element",
                      [&](IXMLDOMNode* n) { return shore->LoadUVDualShoreLineContainer(doc, n); }) ||
        !file.ForEach("/shoreline_property/sequence_element/element",
                      [&](IXMLDOMNode* n) { return shore->LoadSequenceShoreLineContainer(doc, n); }))
        return 0;
    property->SetName("PLShoreLIne");
    return AddProp(PLENTITY_SHORELINE, property.release());
}

int CQelPLPropertyContainer::LoadSound(const char*)
{
    auto property = std::make_unique<CQelPLSoundProp>();
    if (!property->Load(nullptr, nullptr))
        return 0;
    property->SetName("PLSound");
    return AddProp(PLENTITY_SOUND, property.release());
}

int CQelPLPropertyContainer::LoadGui(const char* pFileName)
{
    CPropertyDocument file;
    if (!file.Open(pFileName))
        return 0;
    std::string version, scriptPath, texPath;
    if (!file.HeaderText("/gui_property/header", "ver", 1024, version) ||
        !file.HeaderText("/gui_property/header", "scriptpath", 1024, scriptPath) ||
        !file.HeaderText("/gui_property/header", "texpath", 1024, texPath))
        return 0;
    CQelPLGuiProperty::m_strVer = static_cast<int>(std::strtol(version.c_str(), nullptr, 10));
    CQelPLGuiProperty::m_strScriptPath = scriptPath;
    CQelPLGuiProperty::m_strTexPath = texPath;
    return file.ForEach("/gui_property/gui_element/element",
                        [&](IXMLDOMNode* node) {
                            auto property = std::make_unique<CQelPLGuiProperty>();
                            if (!property->Load(file.Doc(), node))
                                return 0;
                            return AddProp(EQelPLEntityType(16), property.release());
                        })
               ? 1
               : 0;
}

int CQelPLPropertyContainer::LoadPlant(const char* pFileName)
{
    CPropertyDocument file;
    if (!file.Open(pFileName))
        return 0;
    auto property = std::make_unique<CQelPLPlantProperty>();
    std::string clip;
    if (!file.HeaderText("/plant_property/header", "respath", 512, property->m_strResourcePath) ||
        !file.HeaderText("/plant_property/header", "texpath", 512, property->m_strTexPath) ||
        !file.HeaderText("/plant_property/header", "clipdistance", 512, clip))
        return 0;
    property->m_fClipDistance = parseReal(clip);
    CQelPLPlantProperty* plant = property.get();
    if (!file.ForEach("/plant_property/set_element", [&](IXMLDOMNode* n) { return plant->Load(file.Doc(), n); }))
        return 0;
    property->SetName("PLPlant");
    return AddProp(PLENTITY_PLANT, property.release());
}

int CQelPLPropertyContainer::LoadWeather(const char* pFileName, unsigned int uiLevel)
{
    CPropertyDocument file;
    if (!file.Open(pFileName))
        return 0;
    auto property = std::make_unique<CQelPLWeatherProperty>();
    if (!file.HeaderText("/weather_property/header", "sound_path", 512, property->m_strSoundPath) ||
        !file.HeaderText("/weather_property/header", "texture_path", 512, property->m_strTexPath))
        return 0;
    CQelPLWeatherProperty* weather = property.get();
    if (!file.ForEach("/weather_property/weather", [&](IXMLDOMNode* n) { return weather->Load(file.Doc(), n); }))
        return 0;
    char name[256];
    std::snprintf(name, sizeof name, "%s_%u", "PLWeather", uiLevel);
    property->SetName(name);
    return AddProp(PLENTITY_WEATHER, property.release());
}

int CQelPLPropertyContainer::LoadSoundField(const char* pFileName, const char* pPropName)
{
    CPropertyDocument file;
    if (pPropName == nullptr || !file.Open(pFileName))
        return 0;
    auto property = std::make_unique<CQelPLSoundFieldProp>();
    CQelPLSoundFieldProp* field = property.get();
    if (!file.ForEach("/sound_property/sound", [&](IXMLDOMNode* n) { return field->Load(file.Doc(), n); }))
        return 0;
    property->SetName(pPropName);
    return AddProp(PLENTITY_SOUND, property.release());
}

int CQelPLPropertyContainer::LoadEffect(const char* pFileName)
{
    using UniqueFile = std::unique_ptr<FILE, FileCloser>;
    UniqueFile file(nullptr, std::fclose);
    _SPackResFileData where;
    long size = -1;
    if (pFileName != nullptr && CQelPLResoucePackManager::GetInstance()->LoadObject(pFileName, &where)) {
        file.reset(qel_fopen(where.strPath.c_str(), "rb"));
        if (file && fseeko(file.get(), static_cast<off_t>(where.uiOffset), SEEK_SET) != 0)
            file.reset();
        size = static_cast<long>(where.uiSize);
    }
    if (!file && pFileName != nullptr) {
        file.reset(qel_fopen(pFileName, "rb"));
        size = -1;
    }
    if (!file) {
        RWS_WARNING(false, "couldnt open file: " << (pFileName ? pFileName : "NULL"));
        return 0;
    }
    auto refuse = [pFileName](const std::string& cause) { return refuseEffectFile(pFileName, cause); };
    if (size < 0) {
        const long at = std::ftell(file.get());
        if (at < 0 || std::fseek(file.get(), 0, SEEK_END) != 0)
            return refuse("an unknown size");
        size = std::ftell(file.get()) - at;
        if (size < 0 || std::fseek(file.get(), at, SEEK_SET) != 0)
            return refuse("an unknown size");
    }
    CEffectFileWindow window(file.get(), static_cast<std::size_t>(size));
    // Nothing is filed before the file has given all its bytes: a file
    // shorter than its size adds nothing.
    std::vector<std::unique_ptr<CQelEffectSplinePath>> paths;
    std::vector<SReadEffect> read;
    const std::string cause = readEffectFile(window, paths, read);
    if (!window.ReadRest())
        return refuse("fewer bytes than its size");
    file.reset();
    // What was read before a damaged record stays.
    // Departure [effect-file-stops-at-damage]: reading stops at the first record that does not read whole and the
    // load fails naming the file and the cause, where the design skips a failed effect and reads on from wherever
    // its reader stopped, taking the bytes after it for new records.
    for (std::unique_ptr<CQelEffectSplinePath>& path : paths)
        if (GetProperty(EQelPLEntityType(10), path->GetName().c_str()) == nullptr)
            AddProp(EQelPLEntityType(10), path.release());
    // The first of a name wins, across files too.
    m_mapEffect.Reserve(m_mapEffect.Size() + read.size());
    for (SReadEffect& one : read)
        if (m_mapEffect.Add(one.effect.get(), one.hash))
            one.effect.release();
    return cause.empty() ? 1 : refuse(cause);
}

int CQelPLPropertyContainer::LoadCharacterSerialize(CQelFileSerializer& serializer)
{
    return loadSet<CQelPLCharacterProperty>(*this, serializer, PLENTITY_CHARACTER,
                                            CQelPLCharacterProperty::m_strCharacterDataPath);
}

int CQelPLPropertyContainer::LoadObjectSerialize(CQelFileSerializer& serializer)
{
    return loadSet<CQelPLObjectProperty>(*this, serializer, PLENTITY_OBJECT, CQelPLObjectProperty::m_strMeshPath);
}

int CQelPLPropertyContainer::LoadItemSerialize(CQelFileSerializer& serializer)
{
    return loadSet<CQelPLItemProperty>(*this, serializer, PLENTITY_ITEM, CQelPLItemProperty::m_strItemDataPath);
}

int CQelPLPropertyContainer::LoadSerializedSets()
{
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    if ((packs->GetActiveTypeFlags() & kPropertyFlag) == 0)
        return 1;
    struct SSet {
        const char* pPath;
        const char* pFailure;
        int (CQelPLPropertyContainer::*loader)(CQelFileSerializer&);
    };
    static constexpr SSet kSets[] = {
        {".\\property\\characterproperty.rdf", "Character Property Load Fail",
         &CQelPLPropertyContainer::LoadCharacterSerialize},
        {".\\property\\objectproperty.rdf", "Object Property Load Fail", &CQelPLPropertyContainer::LoadObjectSerialize},
        {".\\property\\itemproperty.rdf", "Item Property Load Fail", &CQelPLPropertyContainer::LoadItemSerialize},
    };
    for (const SSet& set : kSets) {
        void* data = nullptr;
        int size = 0;
        packs->LoadProperty(set.pPath, &data, &size);
        std::unique_ptr<char[]> bytes(static_cast<char*>(data));
        // Departure [property-set-missing-fails-load]: a set that is missing or does not read whole fails the
        // load, where the design reports a missing set and goes on: the client would start with none of that
        // set's characters, objects or items instead of stopping on the data-failure screen.
        if (size <= 0) {
            RWS_ASSERT(false, set.pFailure);
            return 0;
        }
        // Each set is read from its own bytes, where the design appends each behind the one before: one set's
        // leftovers never become the next one's header (the same departure).
        CQelFileSerializer serializer(0x100000, 0x100000);
        serializer.In(bytes.get(), size);
        if (!(this->*set.loader)(serializer)) {
            RWS_ASSERT(false, set.pFailure);
            return 0;
        }
    }
    return 1;
}

int CQelPLPropertyContainer::LoadAll(bool bWarn)
{
    struct SStep {
        std::function<int()> run;
        const char* pWarning;
    };
    const SStep steps[] = {
        {[&] { return LoadQelWorld(nullptr); }, "load LoadQelWorld fail.."},
        {[&] { return LoadWater(".\\script\\waterproperty.xml"); }, "load waterproperty fail.."},
        {[&] { return LoadShoreLine(".\\script\\ShoreLineProp.xml"); }, "load ShoreLineProp fail.."},
        {[&] { return LoadSound(nullptr); }, nullptr},
        {[&] { return LoadEffect(".\\Effect\\VisualEffect_01.eff"); }, "load VisualEffect fail.."},
        {[&] { return LoadEffect(".\\Effect\\VisualEffect_02.eff"); }, "load VisualEffect fail.."},
        {[&] { return LoadGui(".\\script\\guiproperty.xml"); }, "load guiproperty fail.."},
        {[&] { return LoadPlant(".\\script\\PlantProperty.xml"); }, "load PlantProperty fail.."},
        {[&] { return LoadWeather(".\\script\\WeatherProperty.xml", 0); }, "load WeatherProperty fail.."},
        {[&] { return LoadWeather(".\\script\\WeatherProperty_LV1.xml", 1); }, "load WeatherProperty_LV1 fail.."},
        {[&] { return LoadWeather(".\\script\\WeatherProperty_LV2.xml", 2); }, "load WeatherProperty_LV2 fail.."},
        {[&] { return LoadSoundField(".\\script\\BgmSoundProperty.xml", "FIELD_SOUND_BGM"); },
         "load BgmSoundProperty fail.."},
        {[&] { return LoadSoundField(".\\script\\EnvSoundProperty.xml", "FIELD_SOUND_ENV"); },
         "load EnvSoundProperty fail.."},
        {[&] { return LoadSoundField(".\\script\\ShareSoundProperty.xml", "FIELD_SOUND_SHARE"); },
         "load ShareSoundProperty fail.."},
        {[&] { return LoadSerializedSets(); }, nullptr},
    };
    for (const SStep& step : steps) {
        if (step.run() != 0)
            continue;
        if (bWarn && step.pWarning != nullptr)
            RWS_WARNING(false, step.pWarning);
        return 0;
    }
    return 1;
}

int CQelPLPropertyContainer::Load()
{
    return LoadAll(false);
}

int CQelPLPropertyContainer::LoadSerialize(int, char*)
{
    return LoadAll(true);
}

int CQelPLPropertyContainer::SaveSerialize(int bEncrypt, char* pKey)
{
    CQelFileSerializer serializer(0x200000, 0x100000);
    struct SSet {
        MapProp* map;
        unsigned int version;
        const std::string* pDataPath;
        const char* pEnciphered;
        const char* pPlain;
    };
    const SSet sets[] = {
        {&m_mapCharacter, CQelPLCharacterProperty::m_strVer, &CQelPLCharacterProperty::m_strCharacterDataPath,
         ".\\property\\characterproperty.edf", ".\\property\\characterproperty.rdf"},
        {&m_mapObject, CQelPLObjectProperty::m_strVer, &CQelPLObjectProperty::m_strMeshPath,
         ".\\property\\objectproperty.edf", ".\\property\\ObjectProperty.rdf"},
        {&m_mapItem, CQelPLItemProperty::m_strVer, &CQelPLItemProperty::m_strItemDataPath,
         ".\\property\\itemproperty.edf", ".\\property\\itemproperty.rdf"},
    };
    int result = 0;
    for (const SSet& set : sets) {
        serializer.Refresh();
        serializer << set.version << set.pDataPath->c_str() << static_cast<unsigned int>(set.map->size());
        for (auto& entry : *set.map)
            entry.second->SaveSerialize(serializer);
        result = bEncrypt ? serializer.SaveFile(set.pEnciphered, true, pKey)
                          : serializer.SaveFile(set.pPlain, false, nullptr);
        if (!result)
            return 0;
    }
    return result;
}
