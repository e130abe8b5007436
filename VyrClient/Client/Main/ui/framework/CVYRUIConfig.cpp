// The UI configuration: a value is taken only when its element and attribute
// exist and it fits the 64-character buffer; otherwise the field keeps its value.
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "presentation/core/QelPLResoucePackManager.h"

namespace {

// The prefix ends in a slash so that callers append the element name directly: the tutorial type
// with "POS" gives "CONFIG/TUTORIAL/TELECAST/POS".
const char* BasePath(TELECAST_TYPE type)
{
    switch (type) {
    case TELECAST_TYPE_VUR: return "CONFIG/VUR/TELECAST/";
    case TELECAST_TYPE_TUTORIAL: return "CONFIG/TUTORIAL/TELECAST/";
    case TELECAST_TYPE_SERVER_NOTIFY: return "CONFIG/SERVER_NOTIFY/TELECAST/";
    }
    return "";
}

// A pair "x;y": each part cut to its first 7 characters; no semicolon gives x for both.
RwV2d Pair(const char* text)
{
    const std::string s = text;
    const std::size_t semi = s.find(';');
    // Without a semicolon the position is npos, and substr then takes the whole text.
    std::string x = s.substr(0, semi);
    std::string y = semi == std::string::npos ? x : s.substr(semi + 1);
    // Drops anything after a second semicolon: "1;2;3" leaves y as "2".
    y = y.substr(0, y.find(';'));
    // The cut comes before the conversion, so it can cost digits: "1234.5678" becomes "1234.56". A
    // part that is no number converts to 0.
    x = x.substr(0, 7);
    y = y.substr(0, 7);
    return RwV2d{static_cast<float>(std::atof(x.c_str())), static_cast<float>(std::atof(y.c_str()))};
}

// XML nodes are reference counted and must be given back through Release, never delete. NodePtr
// does this on every way out of a scope.
struct NodeRelease {
    void operator()(IXMLDOMNode* n) const
    {
        if (n)
            n->Release();
    }
};
using NodePtr = std::unique_ptr<IXMLDOMNode, NodeRelease>;

} // namespace

// Prepares the document but reads no file: every setting holds its default until Load is called.
CVYRUIConfig::CVYRUIConfig(std::string path) : m_strPath(std::move(path))
{
    Create();
}

// Finds the element, then its attribute, and leaves the text in m_chBuffer for the Attr overloads
// to convert. False means that one of the two could not be read, and the caller's field is then
// left alone.
bool CVYRUIConfig::ReadAttribute(const std::string& path, const char* attribute)
{
    NodePtr node(SelectSingleNode(path.c_str()));
    if (!node)
        return false;
    // Read into a local buffer first, so that a failed read cannot leave half a value in
    // m_chBuffer.
    char buffer[sizeof m_chBuffer] = {};
    if (!GetTextWithAttributeName(node.get(), attribute, buffer, sizeof buffer))
        return false;
    std::memcpy(m_chBuffer, buffer, sizeof buffer);
    return true;
}

void CVYRUIConfig::Attr(const std::string& path, const char* attribute, int& out)
{
    // Only a missing or unreadable attribute keeps the old value. One that is present but holds no
    // number gives 0, since atoi answers 0 for it.
    if (ReadAttribute(path, attribute))
        out = std::atoi(m_chBuffer);
}

void CVYRUIConfig::Attr(const std::string& path, const char* attribute, float& out)
{
    if (ReadAttribute(path, attribute))
        out = static_cast<float>(std::atof(m_chBuffer));
}

void CVYRUIConfig::Attr(const std::string& path, const char* attribute, std::string& out)
{
    if (ReadAttribute(path, attribute))
        out = m_chBuffer;
}

void CVYRUIConfig::Attr(const std::string& path, const char* attribute, RwV2d& out)
{
    if (ReadAttribute(path, attribute))
        out = Pair(m_chBuffer);
}

// Reads an element's own text where ReadAttribute reads an attribute. The result stays in
// m_chBuffer only until the next successful read, so callers convert it at once.
bool CVYRUIConfig::Text(const std::string& path)
{
    char buffer[sizeof m_chBuffer] = {};
    if (!GetDataWithXPath(path.c_str(), buffer, sizeof buffer))
        return false;
    std::memcpy(m_chBuffer, buffer, sizeof buffer);
    return true;
}

// The document's own reason and line when it has them.
bool CVYRUIConfig::Failed(const std::string& cause)
{
    m_strLoadError = m_strPath + ": " + cause;
    IXMLDOMParseError* error = nullptr;
    if (!m_pXMLDocument || m_pXMLDocument->get_parseError(&error) != S_OK || !error)
        return false;
    wchar_t* reason = nullptr;
    int line = 0;
    error->get_reason(&reason);
    error->get_line(&line);
    error->Release();
    std::string narrow;
    // The message is a narrow string, so each character outside ASCII becomes a question mark.
    for (const wchar_t* c = reason; c && *c; ++c)
        narrow += *c < 0x80 ? static_cast<char>(*c) : '?';
    // The reason is a BSTR that the caller owns; SysFreeString accepts null, so no check is
    // needed.
    SysFreeString(reason);
    if (!narrow.empty())
        m_strLoadError += ": " + narrow;
    if (line > 0)
        m_strLoadError += " (line " + std::to_string(line) + ")";
    // The answer is false on every path, which lets Load write "return Failed(...)".
    return false;
}

// Takes the text from the script packs when their script flag is active, otherwise from the file
// at m_strPath. Settings are touched only after the document has been read, so a failed load
// leaves all of them as they were. Elements missing from a document that was read do not make it
// fail.
bool CVYRUIConfig::Load()
{
    m_strLoadError.clear();
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    if (packs && (packs->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveScript)) {
        void* bytes = nullptr;
        int size = 0;
        packs->LoadScript(m_strPath.c_str(), &bytes, &size);
        if (!bytes || size < 0) {
            m_strLoadError = m_strPath + ": not in the script packs";
            return false;
        }
        // The pack gives bytes and a length, while LoadXML is handed only a pointer; the copy
        // makes room for the closing null. The pack's array can be freed as soon as the copy
        // exists.
        std::vector<char> text(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + size);
        delete[] static_cast<char*>(bytes);
        text.push_back('\0');
        if (!LoadXML(text.data()))
            return Failed("not read from the script packs");
    } else if (!CQelXMLDoc::Load(m_strPath.c_str()))
        return Failed("not loaded");
    // Uses the type chosen last, so a reload refreshes the telecast section in use and does not
    // fall back to the first one.
    LoadTeleCast(m_sTeleCast.eType);
    if (Text("CONFIG/CAMERA_TARGET_RATIO")) {
        // The ratio is kept here and also written to the controllers' static value. Without the
        // element, the ratio, its flag and the static value all stay as they were.
        m_fCameraTargetHeightRatio = static_cast<float>(std::atof(m_chBuffer));
        m_bCameraRatio = true;
        CQelCameraController::m_fTargetHeightRatio = m_fCameraTargetHeightRatio;
    }
    LoadBroadCast();
    LoadNotify();
    return true;
}

// Makes the type current and reads its section over the same structure. Nothing is reset first: an
// attribute the new section lacks keeps the value left by the previous type, or the default if
// none was loaded.
bool CVYRUIConfig::LoadTeleCast(TELECAST_TYPE type)
{
    m_sTeleCast.eType = type;
    const std::string base = BasePath(type);
    SUIConfigTeleCast& t = m_sTeleCast;
    Attr(base + "POS", "Y_POS", t.nYPos);
    Attr(base + "POS", "SIZE", t.v2dSize);
    Attr(base + "FADE", "FLASH", t.strFadeFlash);
    Attr(base + "FADE", "TIME", t.fFadeTime);
    Attr(base + "FLASH", "OPENING", t.strOpeningFlash);
    Attr(base + "FLASH", "CLOSING", t.strClosingFlash);
    Attr(base + "FLASH", "BACK_NORMAL", t.strNormalBack);
    Attr(base + "FLASH", "BACK_WARN", t.strWarnBack);
    Attr(base + "SHAKE", "FREQ", t.fShakeFreq);
    Attr(base + "SHAKE", "AMP", t.nShakeAmp);
    Attr(base + "SLIDE", "START_VELOCITY", t.fSlideStartVel);
    Attr(base + "SLIDE", "ACCEL", t.fSlideAccel);
    if (IXMLDOMNodeList* list = SelectNodeList((base + "DIALOG_BALLOON/BALLOON_RES").c_str())) {
        // Starts at zero so that a failed get_length leaves the loop with nothing to do.
        long count = 0;
        list->get_length(&count);
        for (long i = 0; i < count; ++i) {
            IXMLDOMNode* raw = nullptr;
            list->get_item(i, &raw);
            // Takes over the reference that get_item handed out, so it is released at the end of
            // each turn, the skipped ones included.
            NodePtr node(raw);
            if (!node)
                continue;
            STeleCastBalloon balloon;
            // A balloon without an INDEX is stored under 0.
            int index = 0;
            char buffer[sizeof m_chBuffer] = {};
            if (GetTextWithAttributeName(node.get(), "INDEX", buffer, sizeof buffer))
                index = std::atoi(buffer);
            if (GetTextWithAttributeName(node.get(), "OFFSET", buffer, sizeof buffer))
                balloon.v2dOffset = Pair(buffer);
            if (GetTextWithAttributeName(node.get(), "SIZE", buffer, sizeof buffer))
                balloon.v2dSize = Pair(buffer);
            if (GetTextWithAttributeName(node.get(), "FILE", buffer, sizeof buffer))
                balloon.strFile = buffer;
            // A repeated index replaces the earlier balloon, so the last one in the document wins.
            // Indexes this section does not name keep their earlier entries.
            t.mapBalloonRes[index] = balloon;
        }
        list->Release();
    }
    // Only the server notice section is asked for these two values; for the other types they stay
    // unchanged.
    if (type == TELECAST_TYPE_SERVER_NOTIFY) {
        if (Text(base + "NPC_TBLID"))
            t.uiNPCTblIdx = static_cast<unsigned int>(std::atoi(m_chBuffer));
        if (Text(base + "SHOWTIME"))
            t.fShowTime = static_cast<float>(std::atof(m_chBuffer));
    }
    return true;
}

bool CVYRUIConfig::LoadBroadCast()
{
    SUIConfigBroadCast& b = m_sBroadCast;
    const std::string base = "CONFIG/BROADCAST/";
    Attr(base + "POS", "X_POS", b.fPosX);
    Attr(base + "POS", "Y_POS", b.fPosY);
    Attr(base + "SHOWHIDE/SLIDE", "STARTVEL", b.fSlideStartVel);
    Attr(base + "SHOWHIDE/SLIDE", "ACCELVEL", b.fSlideAccelVel);
    Attr(base + "SHOWHIDE/FADE", "STARTVEL", b.fFadeStartVel);
    Attr(base + "SHOWHIDE/FADE", "ACCELVEL", b.fFadeAccelVel);
    Attr(base + "SPEECH/BLENDING", "STARTVEL", b.fBlendStartVel);
    Attr(base + "SPEECH/BLENDING", "ACCELVEL", b.fBlendAccelVel);
    Attr(base + "SPEECH/LINE", "INTERVALTIME", b.fIntervalTime);
    Attr(base + "SPEECH/LINE", "PRESENTNUM", b.fIntervalPresNum);
    Attr(base + "SHOWHIDE/SLIDEFADE", "OFFSETX", b.fSlideFadeOffsetX);
    Attr(base + "SHOWHIDE/SLIDEFADE", "STARTVEL", b.fSlideFadeStartVel);
    Attr(base + "SHOWHIDE/SLIDEFADE", "ACCELVEL", b.fSlideFadeAccelVel);
    // The order fixes the meaning of the array index for all four shake arrays: 0 normal, 1
    // warning, 2 danger.
    const char* const levels[3] = {"SHAKE/NORMAL", "SHAKE/WARNING", "SHAKE/DANGER"};
    for (int i = 0; i < 3; ++i)
        Attr(base + levels[i], "AMPX", b.fShakeXAmp[i]);
    for (int i = 0; i < 3; ++i)
        Attr(base + levels[i], "FREQX", b.fShakeXFreq[i]);
    for (int i = 0; i < 3; ++i)
        Attr(base + levels[i], "AMPY", b.fShakeYAmp[i]);
    for (int i = 0; i < 3; ++i)
        Attr(base + levels[i], "FREQY", b.fShakeYFreq[i]);
    return true;
}

// Reads four of the six rates. The group and name rates are not looked up and keep the values they
// have.
bool CVYRUIConfig::LoadNotify()
{
    Attr("CONFIG/NOTIFY/ACTION", "YPOSRATE", m_sNotify.fActionNotify_YPosRate);
    Attr("CONFIG/NOTIFY/PUBLIC", "YPOSRATE", m_sNotify.fPublicNotify_YPosRate);
    Attr("CONFIG/NOTIFY/TERRITORY", "YPOSRATE", m_sNotify.fTerritoryNotify_YPosRate);
    Attr("CONFIG/NOTIFY/CAUTION", "YPOSRATE", m_sNotify.fCautionNotifiy_YPosRate);
    return true;
}

// Departure [reload-reports-its-load]: the reload answers what its load gave, where it would answer
// true for a file that was not read; the reload event is raised either way.
bool CVYRUIConfig::Reflash()
{
    // The old document is dropped and a fresh one made before loading. The settings live outside
    // the document and survive this, so after a failed load the listeners still find the previous
    // values.
    Destroy();
    Create();
    const bool loaded = Load();
    CQelSLEventGenerator::UIConfigReload();
    return loaded;
}
