// The 2-D particle script reader: section lines choose the group, particle and
// kind that the key lines after them fill.
#include "gui/widgets/CParticleDoc.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "core/RwsDebugStream.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/core/GuiUtility.h"
#include "port/basics/QelFile.h"

namespace gui {
namespace {
// Parses the particle script line by line into groups, recipes and their values. Load reads a
// plain file, or hands over to LoadFromPack when a pack callback is set; either way the old script
// is cleared and ParseLine runs until the text ends or a line returns false. A section line calls
// a handler that moves the cursor of current group, particle and item kind, and a key line stores
// its value at that cursor, so the order of lines matters.
std::string ParticleDocClean(std::string text)
{
    // The space remover edits a C string in place, so it gets a writable, terminated copy.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    RemoveSpaceForSelfBuffer(buffer.data());
    return buffer.data();
}
} // namespace

CParticleDoc* CParticleDoc::GetInstance()
{
    static CParticleDoc instance;
    return &instance;
}

CParticleDoc::CParticleDoc()
{
    RegisterHandler();
}

void CParticleDoc::RegisterHandler()
{
    // Keywords keep the opening bracket and have no closing one, because ParseLine cuts at the
    // first blank: "[group fire]" splits into "[group" and "fire]".
    m_mapHandler = {
        {"[group", &CParticleDoc::ParseGroupHandler},     {"[particle", &CParticleDoc::ParseParticleHandler},
        {"[emitter", &CParticleDoc::ParseEmitterHandler}, {"[affector", &CParticleDoc::ParseAffectorHandler},
        {"[path", &CParticleDoc::ParsePathHandler},
    };
}

void CParticleDoc::Clear()
{
    // The map and the cursor point at groups held by m_Owned, so all are reset together. Pointers
    // obtained earlier from GetParticleGroup are invalid after this.
    m_mapGroup.clear();
    m_Owned.clear();
    m_pCurGroup = nullptr;
    m_pCurParticle = nullptr;
    m_byCurItem = CParticleItem::ITEM_NONE;
}

CParticleGroup* CParticleDoc::GetParticleGroup(const char* name)
{
    auto it = m_mapGroup.find(name ? name : "");
    return it == m_mapGroup.end() ? nullptr : it->second;
}

bool CParticleDoc::Load(const char* path)
{
    // With a pack callback set, the disk is not tried, even if the pack has no such entry.
    if (g_fnCallPack)
        return LoadFromPack(path);
    FILE* file = nullptr;
    if (qel_fopen_s(&file, path, "rt") != 0 || !file)
        return false;
    Clear();
    char line[kLineSize];
    // fgets keeps the newline and hands over a line longer than the buffer in pieces, each parsed
    // as a line. A false from ParseLine ends the reading, but what was read stays and Load still
    // returns true.
    while (std::fgets(line, sizeof line, file))
        if (!ParseLine(line))
            break;
    std::fclose(file);
    return true;
}

bool CParticleDoc::LoadFromPack(const char* path)
{
    void* data = nullptr;
    unsigned int size = 0;
    if (g_fnCallPack)
        g_fnCallPack(path ? path : "", &data, &size);
    // Takes ownership before the checks, so the buffer is freed on every exit. It is released with
    // delete[], so the callback must allocate it with new char[].
    std::unique_ptr<char[]> owned(static_cast<char*>(data));
    if (size == 0 || !owned) {
        RWS::debug_ostream& out = RWS::cdbg();
        std::lock_guard<std::recursive_mutex> lock(out.GetBuffer().GetMutex());
        out << "LoadFromPack"
            << " (" << __LINE__ << ") : [ASSERT] "
            << "2d Particle scripe file load faield - " << (path ? path : "NULL") << std::endl
            << std::flush;
        return false;
    }
    LoadFromText(owned.get(), size);
    return true;
}

void CParticleDoc::LoadFromText(const char* text, size_t length)
{
    Clear();
    size_t start = 0;
    while (start < length) {
        const void* found = std::memchr(text + start, '\n', length - start);
        // The text needs no terminator. For "ab", a newline and "cd", length is 5: the first line
        // ends at 2, the next starts at 3 and ends at 5, and start becomes 6, which ends the loop.
        const size_t end = found ? size_t(static_cast<const char*>(found) - text) : length;
        if (!ParseLine(std::string(text + start, end - start)))
            return;
        start = end + 1;
    }
}

bool CParticleDoc::ParseLine(std::string line)
{
    if (line.size() <= 1 || line.compare(0, 2, "//") == 0)
        return true;
    std::string text = line;
    if (line[0] == '[') {
        const size_t blank = line.find(' ');
        if (blank != std::string::npos) {
            const std::string keyword = line.substr(0, blank);
            std::string argument = line.substr(blank + 1);
            auto it = keyword.size() < size_t(kNameSize) ? m_mapHandler.find(keyword) : m_mapHandler.end();
            if (it != m_mapHandler.end()) {
                std::vector<char> buffer(argument.begin(), argument.end());
                buffer.push_back('\0');
                (this->*(it->second))(buffer.data());
                // The handler's result is not used: a refused section leaves the cursor where it
                // was and reading goes on.
                return true;
            }
            // An unknown section word does not stop the reading; the text after the blank is
            // treated as a key line.
            text = argument;
        }
    }
    // A value needs a particle and an item kind to go to, so a key line before the first particle
    // section ends the reading.
    if (!m_pCurParticle || m_byCurItem == CParticleItem::ITEM_NONE)
        return false;
    const size_t equals = text.find('=');
    // Without an equals sign the whole text serves as both key and value.
    std::string key = text;
    std::string value = text;
    if (equals != std::string::npos) {
        key = text.substr(0, equals);
        value = text.substr(equals + 1);
        value = value.substr(0, value.find('\n'));
    }
    m_pCurParticle->AddValue(CParticleItem::eItemType(m_byCurItem), ParticleDocClean(key), ParticleDocClean(value));
    return true;
}

bool CParticleDoc::SectionName(char* argument, std::string& name)
{
    char* close = argument ? std::strchr(argument, ']') : nullptr;
    if (!close)
        return false;
    *close = '\0';
    RemoveSpaceForSelfBuffer(argument);
    // Names are kept to 31 characters, so longer names that share their first 31 count as the
    // same.
    name = std::string(argument).substr(0, size_t(kNameSize - 1));
    return true;
}

int CParticleDoc::ParseGroupHandler(char* argument)
{
    std::string name;
    if (!SectionName(argument, name))
        return 0;
    m_Owned.push_back(std::make_unique<CParticleGroup>(name));
    m_pCurGroup = m_Owned.back().get();
    // emplace leaves an existing entry alone: for a repeated name, lookups still find the first
    // group while the particles that follow go into the new one.
    m_mapGroup.emplace(name, m_pCurGroup);
    return 1;
}

int CParticleDoc::ParseParticleHandler(char* argument)
{
    std::string name;
    if (!m_pCurGroup || !SectionName(argument, name))
        return 0;
    CParticleItem* particle = m_pCurGroup->AddParticle(name.c_str());
    if (!particle)
        return 0;
    m_pCurParticle = particle;
    m_byCurItem = CParticleItem::ITEM_PARTICLE;
    return 1;
}

int CParticleDoc::ParseEmitterHandler(char* argument)
{
    std::string name;
    if (!m_pCurGroup || !m_pCurParticle || !SectionName(argument, name))
        return 0;
    m_byCurItem = CParticleItem::ITEM_EMITTER;
    // Replaces the default name "point"; the box later picks the emitter class by this name.
    m_pCurParticle->GetValueItem(CParticleItem::ITEM_EMITTER)->SetName(name, "emitter");
    return 1;
}

int CParticleDoc::ParseAffectorHandler(char* argument)
{
    std::string name;
    if (!m_pCurGroup || !m_pCurParticle || !SectionName(argument, name))
        return 0;
    // An unknown affector returns before the cursor moves.
    if (name == "gravity")
        m_byCurItem = CParticleItem::ITEM_GRAVITY;
    else if (name == "color")
        m_byCurItem = CParticleItem::ITEM_COLOR;
    else
        return 0;
    m_pCurParticle->GetValueItem(CParticleItem::eItemType(m_byCurItem))->SetName(name, name);
    return 1;
}

int CParticleDoc::ParsePathHandler(char* argument)
{
    std::string name;
    if (!m_pCurGroup || !m_pCurParticle || !SectionName(argument, name))
        return 0;
    m_byCurItem = CParticleItem::ITEM_PATH;
    return 1;
}
} // namespace gui
