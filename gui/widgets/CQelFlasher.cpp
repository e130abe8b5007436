// Movie folders read through the data folder, frames stepped by time, frame
// actions run on entry, the current image decoded on demand.
#include "gui/widgets/CQelFlasher.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>

// The movie player keeps its own private decoder, as the engine does.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "core/RwsDebugStream.h"
#include "engine/RtPngCheck.h"
#include "gui/widgets/CQelFlasherManager.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrRegularFile.h"

// Plays movies kept as folders that hold a manifest and numbered images. Create turns a movie name
// into a folder name and loads the manifest, where each line goes through ReadLine and a layer
// line loads a further CQelFlasher from a subfolder. Update turns seconds into frame steps, and
// entering a frame runs its actions, which may stop, jump or call a command handler. GetPixels
// maps the current frame to an image number and decodes only when the cached image does not fit.
// An empty frame map means no movie is loaded.
const std::string CQelFlasher::s_strDataRoot = "flash_cuadros";

namespace {
// Reads a whole file into bytes. A short read counts as failure, while an empty file succeeds with
// no bytes, so callers that need content must check for it.
bool LeerArchivo(const std::string& path, std::vector<uint8_t>& bytes)
{
    FILE* file = qel_fopen(path.c_str(), "rb");
    if (!file)
        return false;
    const long long size = vyr_fs::RegularFileSize(file, path);
    bool ok = size >= 0;
    if (ok) {
        bytes.resize(size_t(size));
        ok = size == 0 || std::fread(bytes.data(), 1, size_t(size), file) == size_t(size);
    }
    std::fclose(file);
    return ok;
}

// The rest of a line after leading blanks.
std::string FlasherRest(std::istringstream& in)
{
    std::string rest;
    std::getline(in, rest);
    const size_t start = rest.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : rest.substr(start);
}

// Reads one whole word as a decimal number. A word such as "12x" is refused entirely and the
// stream is put back in front of it, so the caller can read it as text instead; ReadLine relies on
// this for optional numbers.
bool FlasherReadInt(std::istringstream& in, int& value)
{
    std::string word;
    const std::streampos at = in.tellg();
    if (!(in >> word))
        return false;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || *end != '\0') {
        in.clear();
        in.seekg(at);
        return false;
    }
    // Where long is wider than int, a huge value is held at the int limit instead of wrapping.
    value = int(std::clamp<long>(v, -0x7fffffffL, 0x7fffffffL));
    return true;
}

// A layer or movie name must stay a single folder name.
// Departure [path-climb-refused]: a movie or layer named with a folder, a drive or ".." is not read.
bool FlasherSafeName(const std::string& name)
{
    return !name.empty() && name != "." && name.find("..") == std::string::npos &&
           name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}
} // namespace

CQelFlasher::~CQelFlasher()
{
    Destroy();
}

// Returns the object to the state without a movie, but leaves its name and id alone.
void CQelFlasher::Destroy()
{
    m_Layers.clear();
    m_LayerNames.clear();
    m_Invokes.clear();
    m_strFolder.clear();
    m_FrameMap.clear();
    m_Labels.clear();
    m_Actions.clear();
    m_Texts.clear();
    m_Pixels.clear();
    m_nCachedImage = -1;
    m_nPixelWidth = m_nPixelHeight = 0;
    m_nWidth = m_nHeight = 0;
    m_fElapsed = 0.0f;
    m_nCurrentFrame = 0;
    m_nPlaying = 0;
    // Counts on instead of restarting, so a version number handed out earlier no longer matches.
    ++m_uVersion;
}

bool CQelFlasher::Create(const char* name, int id)
{
    Destroy();
    m_strName = name ? name : "";
    m_nId = id;
    std::string base = m_strName;
    // The folder part goes before the extension, so a dot in a folder name is not taken for the
    // extension. "Menus\Intro.SWF" becomes "Intro.SWF", then "Intro", then "intro".
    if (const size_t slash = base.find_last_of("\\/"); slash != std::string::npos)
        base = base.substr(slash + 1);
    if (const size_t dot = base.rfind('.'); dot != std::string::npos)
        base = base.substr(0, dot);
    for (char& c : base)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (FlasherSafeName(base) && LoadManifest(s_strDataRoot + "/" + base)) {
        m_nPlaying = 1;
        m_nCurrentFrame = 0;
        // Update runs actions only for frames it moves to, so those of the first frame are run
        // here. Playing is set beforehand so that a stop action on frame 0 holds.
        RunActions(0);
        return true;
    }
    RWS::debug_ostream& out = RWS::cdbg();
    // Held until the function returns, so output from other threads that take the same lock cannot
    // land inside the message.
    std::lock_guard<std::recursive_mutex> lock(out.GetBuffer().GetMutex());
    out << "[WARNING] "
        << "flash: sin cuadros para " << m_strName << std::endl
        << std::flush;
    return false;
}

bool CQelFlasher::LoadManifest(const std::string& folder, int depth)
{
    std::vector<uint8_t> bytes;
    if (!LeerArchivo(folder + "/manifest.txt", bytes))
        return false;
    // Set before any line is read, because layer lines build their folder from it.
    m_strFolder = folder;
    const std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    // Including the end position lets a last line without a newline be read; start then moves past
    // the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream in(line);
        std::string key;
        if (in >> key && key.size() <= 31)
            ReadLine(key, line.substr(std::min(line.size(), line.find(key) + key.size())), depth);
        start = end + 1;
    }
    // Covers a rate that is zero, negative or not a number; Update divides by it.
    if (!(m_fFrameRate > 0.0f))
        m_fFrameRate = 24.0f;
    // Departure [movie-limits]: the rate is capped at 1000 frames a second, layers nest at most
    // eight deep and a frame image is at most 4096 pixels a side: a damaged manifest or image
    // would otherwise step millions of frames an update, recurse without end or exhaust memory.
    m_fFrameRate = std::min(m_fFrameRate, kMaxFrameRate);
    // Without a single mapped frame the load counts as failed, even if other lines were read.
    return !m_FrameMap.empty();
}

// Handles one manifest line. Unknown keys and lines lacking a required part are dropped without
// failing the load. Order matters for layers: an invoke line finds only layers loaded by earlier
// lines.
void CQelFlasher::ReadLine(const std::string& key, const std::string& value, int depth)
{
    std::istringstream in(value);
    int n = 0;
    if (key == "ancho") {
        if (FlasherReadInt(in, n))
            m_nWidth = n;
    } else if (key == "alto") {
        if (FlasherReadInt(in, n))
            m_nHeight = n;
    } else if (key == "fps") {
        std::string word;
        if (in >> word) {
            const float rate = std::strtof(word.c_str(), nullptr);
            m_fFrameRate = std::isfinite(rate) ? rate : 0.0f;
        }
    } else if (key == "mapa") {
        // The position in the map is the frame number and the value is the image to show, so
        // several frames can share one image. Further lines of this kind append, and reading stops
        // at the first word that is not a number.
        while (FlasherReadInt(in, n))
            m_FrameMap.push_back(n);
    } else if (key == "etiqueta") {
        if (FlasherReadInt(in, n))
            m_Labels[FlasherRest(in)] = n;
    } else if (key == "accion") {
        std::string word;
        if (!FlasherReadInt(in, n) || !(in >> word) || word.size() > 31)
            return;
        sAccion action;
        if (word == "stop") {
            action.nType = ACTION_STOP;
        } else if (word == "play") {
            action.nType = ACTION_PLAY;
        } else if (word == "goto") {
            action.nType = ACTION_GOTO;
            if (!FlasherReadInt(in, action.nFrame))
                return;
            int play = 0;
            // The play flag is optional and defaults to 0: "goto 5" stops on frame 5, while "goto
            // 5 1" plays on from it.
            action.nPlay = FlasherReadInt(in, play) ? play : 0;
        } else if (word == "gotoetiqueta") {
            action.nType = ACTION_GOTO_LABEL;
            int play = 0;
            // If the next word is not a number, the stream is still in front of it and it becomes
            // part of the label. "gotoetiqueta 1 inicio" plays from inicio; "gotoetiqueta inicio"
            // jumps there and stops.
            action.nPlay = FlasherReadInt(in, play) ? play : 0;
            action.strText = FlasherRest(in);
        } else if (word == "fscommand") {
            action.nType = ACTION_COMMAND;
            const std::string rest = FlasherRest(in);
            const size_t tab = rest.find('\t');
            action.strText = rest.substr(0, tab);
            action.strArgs = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
        } else {
            return;
        }
        // Several actions on one frame are kept in manifest order and run in that order.
        m_Actions[n].push_back(std::move(action));
    } else if (key == "capa") {
        const std::string name = FlasherRest(in);
        if (!FlasherSafeName(name) || depth + 1 > kMaxLayerDepth)
            return;
        auto layer = std::make_unique<CQelFlasher>();
        // The layer shares the movie's id, so its commands reach the same handler.
        layer->m_nId = m_nId;
        if (!layer->LoadManifest(m_strFolder + "/capa_" + name, depth + 1))
            return;
        // A layer waits on its first frame, without running that frame's actions, until something
        // such as Invoke sets it playing.
        layer->m_nPlaying = 0;
        layer->m_nCurrentFrame = 0;
        m_Layers.push_back(std::move(layer));
        m_LayerNames.push_back(name);
    } else if (key == "invoke") {
        std::string method, arg, state, layer;
        if (!(in >> method >> arg >> state >> layer) || method.size() > 63 || arg.size() > 31 || state.size() > 15 ||
            layer.size() > 63)
            return;
        // The layer name is turned into an index now. Names and layers are appended together, and
        // only after a successful load, so the index fits both lists.
        for (size_t i = 0; i < m_LayerNames.size(); ++i)
            if (m_LayerNames[i] == layer)
                m_Invokes.push_back({method, arg, state == "play", int32_t(i)});
    } else if (key == "texto") {
        sTexto box;
        std::string colour;
        if (!FlasherReadInt(in, box.x) || !FlasherReadInt(in, box.y) || !FlasherReadInt(in, box.cx) ||
            !FlasherReadInt(in, box.cy) || !FlasherReadInt(in, box.nFontSize) || !(in >> colour))
            return;
        char* end = nullptr;
        box.uColor = uint32_t(std::strtoul(colour.c_str(), &end, 16));
        if (end == colour.c_str())
            return;
        const std::string rest = FlasherRest(in);
        const size_t tab = rest.find('\t');
        box.strName = rest.substr(0, tab);
        box.strAlias = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
        m_Texts.push_back(std::move(box));
    }
}

int CQelFlasher::ClampFrame(int index) const
{
    // Needs a non-empty map, since clamp requires its upper bound not to be below the lower one.
    // The callers check this first.
    return std::clamp(index, 0, int(m_FrameMap.size()) - 1);
}

void CQelFlasher::RunActions(int index)
{
    auto it = m_Actions.find(index);
    if (it == m_Actions.end())
        return;
    // A copy: a command may destroy or recreate this movie.
    const std::vector<sAccion> actions = it->second;
    const int id = m_nId;
    for (const sAccion& action : actions) {
        switch (action.nType) {
        case ACTION_STOP: m_nPlaying = 0; break;
        case ACTION_PLAY: m_nPlaying = 1; break;
        // A jump only changes the current frame. The target's own actions are not run, so two
        // frames that jump to each other cannot recurse, and the rest of this list still runs.
        case ACTION_GOTO:
            if (!m_FrameMap.empty())
                m_nCurrentFrame = ClampFrame(action.nFrame);
            m_nPlaying = action.nPlay ? 1 : 0;
            break;
        case ACTION_GOTO_LABEL:
            // An unknown label changes neither the frame nor the playing state.
            if (auto label = m_Labels.find(action.strText); label != m_Labels.end()) {
                if (!m_FrameMap.empty())
                    m_nCurrentFrame = ClampFrame(label->second);
                m_nPlaying = action.nPlay ? 1 : 0;
            }
            break;
        case ACTION_COMMAND:
            if (CQelCallback* callback = CQelFlasherManager::GetInstance()->m_CommandHandler.Find(id))
                callback->Call(const_cast<char*>(action.strText.c_str()), const_cast<char*>(action.strArgs.c_str()));
            // The handler may have emptied this movie or loaded one with another id, and the
            // remaining actions would then belong to a movie that is gone.
            if (m_FrameMap.empty() || m_nId != id)
                return;
            break;
        default: break;
        }
    }
}

// Rewinds the direct layers only; layers nested inside them keep their state.
void CQelFlasher::StopLayersAtStart()
{
    for (auto& layer : m_Layers) {
        layer->m_nPlaying = 0;
        layer->m_nCurrentFrame = 0;
        layer->m_fElapsed = 0.0f;
    }
}

// Returns false only when the last frame has run out, m_nFrameCallback is set and auto rewind is
// off; the movie is then stopped.
bool CQelFlasher::Update(float seconds)
{
    if (m_FrameMap.empty())
        return true;
    // Negative and non-finite times count as 0, and one call advances by at most one second.
    const float step = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 1.0f) : 0.0f;
    // Layers advance before the playing test, so they keep moving while the main timeline is
    // stopped.
    for (auto& layer : m_Layers)
        layer->Update(step);
    if (!m_nPlaying)
        return true;
    m_fElapsed += step;
    const float frameTime = 1.0f / m_fFrameRate;
    // Time left over stays for the next call: 0.1 seconds at 24 frames a second makes two steps
    // and leaves about 0.017.
    while (m_fElapsed >= frameTime) {
        // Tested on each pass because the actions of the frame just entered may have stopped or
        // emptied the movie.
        if (!m_nPlaying || m_FrameMap.empty())
            break;
        m_fElapsed -= frameTime;
        if (m_nCurrentFrame + 1 < GetFrameCount()) {
            ++m_nCurrentFrame;
            RunActions(m_nCurrentFrame);
        } else if (m_nFrameCallback && !m_nAutoRewind) {
            m_nPlaying = 0;
            return false;
        } else if (m_nFrameCallback) {
            m_nPlaying = 1;
            // This rewind drops the leftover time, which ends the loop for this call, and restarts
            // the layers. The plain loop below keeps both the time and the layers as they are.
            m_fElapsed = 0.0f;
            StopLayersAtStart();
            m_nCurrentFrame = 0;
            RunActions(0);
        } else {
            m_nCurrentFrame = 0;
            RunActions(0);
        }
    }
    return true;
}

void CQelFlasher::RestartMovie()
{
    if (m_FrameMap.empty())
        return;
    // Set before the actions run, so a stop on frame 0 still takes effect.
    m_nPlaying = 1;
    m_fElapsed = 0.0f;
    StopLayersAtStart();
    m_nCurrentFrame = 0;
    RunActions(0);
}

// Out-of-range numbers go to the nearest end. The frame's actions run even if it is already
// current, and apart from them the playing state is left alone.
void CQelFlasher::GotoFrame(int index)
{
    if (m_FrameMap.empty())
        return;
    m_nCurrentFrame = ClampFrame(index);
    RunActions(m_nCurrentFrame);
}

// Returns four bytes per pixel in a buffer owned by the movie, valid until the next decode or
// Destroy. On failure it returns null and leaves the three outputs untouched.
const uint8_t* CQelFlasher::GetPixels(int& width, int& height, uint32_t& version)
{
    if (m_FrameMap.empty())
        return nullptr;
    const int image = m_FrameMap[size_t(ClampFrame(m_nCurrentFrame))];
    // The cache is keyed by image number, not frame number, so consecutive frames sharing an image
    // cost no second decode and keep the same version.
    if (image != m_nCachedImage || m_Pixels.empty()) {
        std::vector<uint8_t> bytes;
        bool found = false;
        // PNG is tried before JPEG; image 7 is looked for as c0007.png and then c0007.jpg. The
        // size is taken from the header, so an oversized image is turned down before memory for
        // its pixels is needed.
        for (const char* format : {"/c%04d.png", "/c%04d.jpg"}) {
            char name[32];
            std::snprintf(name, sizeof name, format, image);
            bytes.clear();
            if (LeerArchivo(m_strFolder + name, bytes) && !bytes.empty()) {
                int w = 0, h = 0, channels = 0;
                if (stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels) && w > 0 && h > 0 &&
                    w <= kMaxFrameSide && h <= kMaxFrameSide) {
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            return nullptr;
        static constexpr uint8_t kPng[4] = {0x89, 'P', 'N', 'G'};
        // A cut or damaged PNG frame is no frame, not a part of one.
        if (bytes.size() >= 4 && std::memcmp(bytes.data(), kPng, 4) == 0 && !RtPngIsSound(bytes.data(), bytes.size()))
            return nullptr;
        int w = 0, h = 0, channels = 0;
        // The final 4 forces four channels whatever the file holds, which is why the copy below
        // multiplies by 4 and not by channels.
        stbi_uc* decoded = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
        if (!decoded)
            return nullptr;
        m_Pixels.assign(decoded, decoded + size_t(w) * size_t(h) * 4);
        stbi_image_free(decoded);
        m_nPixelWidth = w;
        m_nPixelHeight = h;
        m_nCachedImage = image;
        ++m_uVersion;
        ++m_nDecodes;
    }
    width = m_nPixelWidth;
    height = m_nPixelHeight;
    version = m_uVersion;
    return m_Pixels.data();
}

// Tries the manifest's invoke entries first and frame labels second. For method "_root.menu.abrir"
// with arguments " 2,5", the name is "abrir" and the argument "2", so the labels tried are
// "abrir_2" and then "abrir". Null means nothing matched.
const char* CQelFlasher::Invoke(const char* method, const char* arguments)
{
    std::string name = method ? method : "";
    if (const size_t dot = name.rfind('.'); dot != std::string::npos)
        name = name.substr(dot + 1);
    std::string arg = arguments ? arguments : "";
    arg = arg.substr(0, arg.find(','));
    // An argument made only of blanks finds no other character, and the min then erases all of it.
    arg.erase(0, std::min(arg.size(), arg.find_first_not_of(' ')));
    bool matched = false;
    // Every matching entry is applied, so one call can start one layer and stop another. The main
    // timeline is not touched in that case.
    for (const sInvoke& entry : m_Invokes)
        if (entry.strMethod == name && (entry.strArg == "*" || entry.strArg == arg) &&
            size_t(entry.nLayer) < m_Layers.size()) {
            m_Layers[size_t(entry.nLayer)]->m_nPlaying = entry.bPlay ? 1 : 0;
            matched = true;
        }
    if (matched)
        return (m_strResult = "undefined").c_str();
    auto label = m_Labels.find(name + "_" + arg);
    if (label == m_Labels.end())
        label = m_Labels.find(name);
    if (label == m_Labels.end())
        return nullptr;
    if (!m_FrameMap.empty())
        m_nCurrentFrame = ClampFrame(label->second);
    m_nPlaying = 1;
    // Runs after playing is set, so a stop action on the labelled frame wins.
    RunActions(m_nCurrentFrame);
    return (m_strResult = "undefined").c_str();
}

// Writes the text into every matching box and reports whether there was one. "_root.score.text" is
// reduced to "score", which fits a box by name, by alias or by the end of a longer name such as
// "menu.score". Null text clears the box.
bool CQelFlasher::SetText(const char* name, const wchar_t* text)
{
    std::string key = name ? name : "";
    if (key.size() > 5 && key.compare(key.size() - 5, 5, ".text") == 0)
        key.resize(key.size() - 5);
    if (key.rfind("_root.", 0) == 0)
        key = key.substr(6);
    bool matched = false;
    for (sTexto& box : m_Texts) {
        const bool endsWith = box.strName.size() > key.size() &&
                              box.strName.compare(box.strName.size() - key.size(), key.size(), key) == 0;
        if (box.strName == key || box.strAlias == key || endsWith) {
            box.strText = text ? text : L"";
            matched = true;
        }
    }
    return matched;
}

// Only the first four values are kept; the remaining five are accepted and ignored.
void CQelFlasher::SetPosition(int left, int top, int width, int height, int, int, int, int, int)
{
    m_aPosition[0] = left;
    m_aPosition[1] = top;
    m_aPosition[2] = width;
    m_aPosition[3] = height;
}
