// Loading, stepping, drawing and command handling of the movie component.
#include "gui/widgets/CFlash_Generic.h"

#include <algorithm>
#include <cstdlib>

#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/widgets/CFlash.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/widgets/CQelFlasherManager.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CTexture.h"
#include "sound/QelSoundDefine.h"
#include "sound/QelSoundManager.h"

namespace gui {
namespace {
// Runs one movie for its CFlash owner: Load creates the player and text boxes, Update steps the
// player, and OnPaint uploads changed pixels and queues the quads. Movie commands enter through
// OnFSCallBack, linked by Load; sounds and the end mark are dealt with there, and the rest wait in
// m_Pending until Update delivers them. Moves, resizes and a new resize type all lead to
// PlaceTextBoxes, so the text follows the rectangle GetMovieRect computes. A sound handle equal to
// kNoSound means that none is held.
constexpr unsigned int kNoSound = 0xffffffffu;

// Gives the smallest power of two not below n: 800 becomes 1024, 256 stays 256, and zero gives 1.
int FlashPowerOfTwo(int n)
{
    int p = 1;
    while (p < n)
        p <<= 1;
    return p;
}
} // namespace

CFlash_Generic::CFlash_Generic(CFlash* owner) : m_pOwner(owner)
{
    // The thirteen connections fill m_slots exactly, so another signal needs a larger array in the
    // header.
    int i = 0;
    m_slots[i++] = owner->SigMove().Connect(this, &CFlash_Generic::OnMove);
    m_slots[i++] = owner->SigResize().Connect(this, &CFlash_Generic::OnResize);
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CFlash_Generic::OnSetOptions);
    m_slots[i++] = owner->SigPaint().Connect(this, &CFlash_Generic::OnPaint);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CFlash_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseUp().Connect(this, &CFlash_Generic::OnMouseUp);
    m_slots[i++] = owner->SigMouseMove().Connect(this, &CFlash_Generic::OnMouseMove);
    m_slots[i++] = owner->SigMouseWheel().Connect(this, &CFlash_Generic::OnMouseWheel);
    m_slots[i++] = owner->SigKeyDown().Connect(this, &CFlash_Generic::OnKeyDown);
    m_slots[i++] = owner->SigKeyUp().Connect(this, &CFlash_Generic::OnKeyUp);
    m_slots[i++] = owner->SigMouseLeave().Connect(this, &CFlash_Generic::OnMouseLeave);
    m_slots[i++] = owner->SigSetAlpha().Connect(this, &CFlash_Generic::OnSetAlpha);
    m_slots[i++] = owner->SigSetColor().Connect(this, &CFlash_Generic::OnSetColor);
}

CFlash_Generic::~CFlash_Generic()
{
    *m_pAlive = false;
    m_Pending.clear();
    DeleteTexture(m_pTexture);
    for (CTexture*& texture : m_LayerTextures)
        DeleteTexture(texture);
    for (CStaticBox* box : m_TextBoxes)
        delete box;
    m_TextBoxes.clear();
    Unregister();
}

int CFlash_Generic::CreateFlashManager(HWND__* window)
{
    CQelFlasherManager::GetInstance()->m_hWnd = window;
    return 1;
}

void CFlash_Generic::DeleteFlashManager()
{
    CQelFlasherManager::GetInstance();
}

void CFlash_Generic::SetScreenSize(int width, int height)
{
    CQelFlasherManager* manager = CQelFlasherManager::GetInstance();
    manager->m_nScreenWidth = width;
    manager->m_nScreenHeight = height;
}

bool CFlash_Generic::ParseFlashFont(const char* file)
{
    CComponentTokenizer tokenizer(file ? file : "", true);
    if (!tokenizer.IsSuccess())
        return false;
    // "fontlib" name ";" and "map" name "=" font ["," style] ";" are recognised and dropped.
    while (tokenizer.GetTokenCount() > 0) {
        const std::string token = tokenizer.PeekNextToken();
        tokenizer.PopToPeek();
        if (token != "fontlib" && token != "map")
            continue;
        // Skips to the closing semicolon, so a font that happens to be named "map" does not start
        // a new statement. Without a semicolon the skip ends with the tokens.
        while (tokenizer.GetTokenCount() > 0) {
            const std::string value = tokenizer.PeekNextToken();
            tokenizer.PopToPeek();
            if (value == ";")
                break;
        }
    }
    return true;
}

// Takes the pointer by reference and nulls it, which makes the next DrawFlasher build a new
// texture.
void CFlash_Generic::DeleteTexture(CTexture*& texture)
{
    if (!texture)
        return;
    texture->Unload();
    delete texture;
    texture = nullptr;
}

void CFlash_Generic::Unregister()
{
    if (m_Player.m_nId)
        CQelFlasherManager::GetInstance()->m_CommandHandler.UnLinkFSCallBack(m_Player.m_nId);
}

void CFlash_Generic::StopEffectSound()
{
    if (m_hEffectSound != kNoSound && CQelSoundManager::IsUsableSound())
        CQelSoundManager::GetInstance()->Stop(m_hEffectSound);
    // The handle is dropped even when sound is unusable and nothing could be stopped.
    m_hEffectSound = kNoSound;
}

int CFlash_Generic::Load(const char* file, int movieSize)
{
    // A filled frame map means a movie is loaded; it is unloaded first so its command link,
    // textures and boxes do not stay behind.
    if (!m_Player.m_FrameMap.empty())
        Unload();
    const std::string path = std::string("flash\\") + (file ? file : "");
    const int id = CQelFlasherManager::GetInstance()->NextMovieId();
    // Linked before Create, so a command raised during creation finds its handler. The failure
    // path has to undo this link.
    CQelFlasherManager::GetInstance()->m_CommandHandler.LinkFSCallBack(id, this, &CFlash_Generic::OnFSCallBack);
    if (!m_Player.Create(path.c_str(), id)) {
        CQelFlasherManager::GetInstance()->m_CommandHandler.UnLinkFSCallBack(id);
        // A failed load counts as an ended movie: the next Update fires SigMovieEnd, so a dialog
        // waiting for the end is still told.
        m_nMovieEnd = 1;
        return 0;
    }
    m_nMovieEnd = 0;
    // The owner takes the movie's size before SetFlashPosition, which reads the owner's rectangle.
    if (movieSize)
        m_pOwner->SetSize(m_Player.m_nWidth, m_Player.m_nHeight);
    SetFlashPosition();
    CreateTextBoxes();
    return 1;
}

void CFlash_Generic::Unload()
{
    // Comes before Destroy because the link is found by the id held in the player.
    Unregister();
    m_Player.Destroy();
    for (CStaticBox* box : m_TextBoxes)
        delete box;
    m_TextBoxes.clear();
    DeleteTexture(m_pTexture);
    m_uVersion = 0;
    // With the frame rectangle empty and its alpha zero, the painted-frame getters report no frame
    // until the next paint.
    m_rtFrame = CRectangle();
    m_uFrameLeastAlpha = 0;
    for (CTexture*& texture : m_LayerTextures)
        DeleteTexture(texture);
    m_LayerTextures.clear();
    m_LayerVersions.clear();
    // The effect handle is forgotten without a stop, unlike the music below; a caller that wants
    // silence calls StopEffectSound first, as CFlash::Unload does.
    m_hEffectSound = kNoSound;
    if (m_hMusic != kNoSound && CQelSoundManager::IsUsableSound())
        CQelSoundManager::GetInstance()->Stop(m_hMusic);
    m_hMusic = kNoSound;
}

void CFlash_Generic::Update(float elapsed)
{
    // This copy keeps the flag alive after a handler has deleted the component, so it can still be
    // read when no member may be touched.
    const std::shared_ptr<bool> alive = m_pAlive;
    const bool running = m_Player.Update(elapsed);
    // A player that stops running and a noted end lead to the same signal, fired once even if both
    // occur in one update. It goes out before the queued commands.
    if (!running || m_nMovieEnd) {
        // Cleared first: a handler that loads a movie which fails keeps that end for the next update.
        m_nMovieEnd = 0;
        m_SigMovieEnd.Call(m_pOwner);
        if (!*alive)
            return;
    }
    // Commands queued by these handlers are delivered in the same pass.
    while (!m_Pending.empty()) {
        // Copied and removed before the call, because the handler may delete this component and
        // its list while the strings are still in use.
        const _stFSCallBackData data = m_Pending.front();
        m_Pending.pop_front();
        m_SigFSCallBack.Call(data.strCommand.c_str(), data.strArgument.c_str());
        if (!*alive)
            return;
    }
}

unsigned int CFlash_Generic::PlaySound(const std::string& file, int group, int bgmType, bool loop)
{
    sQelSoundPlayParameta request;
    // Preset so that the caller gets kNoSound when sound is unusable and Play is not called.
    request.hHandle = kNoSound;
    request.iChannelGroup = group;
    request.pcFileName = file.c_str();
    request.eBGM_Type = bgmType;
    request.byFlag = 0;
    request.bLoop = loop ? 1 : 0;
    if (CQelSoundManager::IsUsableSound())
        CQelSoundManager::GetInstance()->Play(&request);
    return request.hHandle;
}

int CFlash_Generic::OnFSCallBack(void* command, void* argument)
{
    // A null command or argument is treated as an empty string.
    const std::string cmd = command ? static_cast<const char*>(command) : "";
    const std::string arg = argument ? static_cast<const char*>(argument) : "";
    if (cmd == "MovieEnd") {
        m_nMovieEnd = 1;
    } else if (cmd == "Sound" || cmd == "Sound_Loop") {
        // Both commands share one handle and differ in the loop flag alone.
        m_hEffectSound = PlaySound(arg, 0, 1, cmd == "Sound_Loop");
    } else if (cmd == "Sound_Stop") {
        StopEffectSound();
    } else if (cmd == "VUR_PROLOG_BGM_START") {
        // A start command is ignored while a music handle is held, so repeating it does not layer
        // the track. BGM_STOP clears the handle and allows a new start.
        if (m_hMusic == kNoSound)
            m_hMusic = PlaySound(arg, 3, 8, true);
    } else if (cmd == "BGM_STOP") {
        if (m_hMusic != kNoSound && CQelSoundManager::IsUsableSound())
            CQelSoundManager::GetInstance()->Stop(m_hMusic);
        m_hMusic = kNoSound;
    } else {
        // Queued instead of signalled here, since the player may be in the middle of its own
        // update and a handler may delete it.
        m_Pending.push_back({cmd, arg});
    }
    return 1;
}

void CFlash_Generic::SetResizeType(int type)
{
    m_Player.SetResizeType(type);
    m_nResizeType = type;
    // Placed last because GetMovieRect reads the m_nResizeType just stored.
    PlaceTextBoxes();
}

CRectangle CFlash_Generic::GetMovieRect() const
{
    const CRectangle s = m_pOwner->GetScreenRect();
    const int w = m_Player.m_nWidth;
    const int h = m_Player.m_nHeight;
    // Without a known movie size there is nothing to scale, so the owner's whole rectangle is
    // used, as for exact fit.
    if (w <= 0 || h <= 0 || m_nResizeType == CFlash::RESIZE_EXACTFIT)
        return s;
    // Unscaled movies keep a factor of 1; show-all takes the smaller ratio so that both sides fit.
    // A 400x300 movie in a 1000x600 owner gets min(2.5, 2) = 2.
    double k = 1.0;
    if (m_nResizeType == CFlash::RESIZE_SHOWALL)
        k = std::min(double(s.GetWidth()) / w, double(s.GetHeight()) / h);
    // Rounds to whole pixels, then centres. The 400x300 example becomes 800x600 with a left margin
    // of (1000 - 800) / 2 = 100. An unscaled movie wider than its owner gets a negative margin and
    // sticks out equally on both sides, give or take a pixel.
    const int mw = int(w * k + 0.5);
    const int mh = int(h * k + 0.5);
    const int left = s.left + (s.GetWidth() - mw) / 2;
    const int top = s.top + (s.GetHeight() - mh) / 2;
    return CRectangle(left, top, left + mw, top + mh);
}

void CFlash_Generic::SetFlashPosition()
{
    const CRectangle s = m_pOwner->GetScreenRect();
    const bool clipped = m_pOwner->IsClipped();
    // Without clipping the player gets an empty rectangle, and the last argument tells it to
    // ignore that.
    const CRectangle c = clipped ? m_pOwner->GetClippingRect() : CRectangle();
    m_Player.SetPosition(s.left, s.top, s.GetWidth(), s.GetHeight(), c.left, c.top, c.GetWidth(), c.GetHeight(),
                         clipped ? 1 : 0);
    PlaceTextBoxes();
}

void CFlash_Generic::CreateTextBoxes()
{
    for (CStaticBox* box : m_TextBoxes)
        delete box;
    m_TextBoxes.clear();
    for (const CQelFlasher::sTexto& text : m_Player.m_Texts) {
        // The 1x1 rectangle is a placeholder until PlaceTextBoxes runs below. Boxes are added in
        // the order of m_Texts, and the other text methods rely on that order.
        auto* box = new CStaticBox(CRectangle(0, 0, 1, 1), m_pOwner, m_pOwner->GetSurfaceManager(), 0, 0);
        // The font call takes ten times the text's size; sizes below 1 fall back to 120, the same
        // as size 12.
        box->CreateFontStd(const_cast<char*>("Default"), text.nFontSize < 1 ? 120 : 10 * text.nFontSize, 0);
        box->SetTextStyle(0x44, 0);
        const uint32_t c = text.uColor;
        // Swaps the lowest and third bytes and drops the top one: 0x112233 becomes 0x332211.
        box->SetTextColor(((c >> 16) & 0xff) | (c & 0xff00) | ((c & 0xff) << 16), 0);
        box->Enable(false);
        m_TextBoxes.push_back(box);
    }
    PlaceTextBoxes();
    RefreshTextBoxes();
}

void CFlash_Generic::RefreshTextBoxes()
{
    // Boxes and texts are paired by position, and the walk stops at the shorter list. An empty
    // text hides its box.
    auto box = m_TextBoxes.begin();
    for (const CQelFlasher::sTexto& text : m_Player.m_Texts) {
        if (box == m_TextBoxes.end())
            break;
        (*box)->SetText(text.strText.c_str());
        (*box)->Show(!text.strText.empty());
        ++box;
    }
}

void CFlash_Generic::PlaceTextBoxes()
{
    const CRectangle m = GetMovieRect();
    const CRectangle s = m_pOwner->GetScreenRect();
    const int w = m_Player.m_nWidth;
    const int h = m_Player.m_nHeight;
    // Text places are in movie units, so each axis is scaled by drawn size over movie size. The
    // axes differ under exact fit.
    const double sx = w >= 1 ? double(m.GetWidth()) / w : 1.0;
    const double sy = h >= 1 ? double(m.GetHeight()) / h : 1.0;
    auto box = m_TextBoxes.begin();
    for (const CQelFlasher::sTexto& text : m_Player.m_Texts) {
        if (box == m_TextBoxes.end())
            break;
        // Box places are relative to the owner, hence the subtraction of its screen corner. With a
        // margin of 100 and a scale of 2, a text at x 50 lands at 100 + 100 = 200.
        const int left = m.left - s.left + int(sx * text.x);
        const int top = m.top - s.top + int(sy * text.y);
        (*box)->SetPosition(CRectangle(left, top, left + int(sx * text.cx), top + int(sy * text.cy)));
        ++box;
    }
}

void CFlash_Generic::OnSetOptions(const CComponentOptions& options)
{
    // An absent option leaves its setting as it was. This one is read before the file is loaded,
    // so the new movie is created with it.
    if (options.Exists("usefont"))
        m_Player.m_nUseFont = options.GetValueAsBool("usefont", 0) ? 1 : 0;
    const int originalSize = options.Exists("originalsize") && options.GetValueAsBool("originalsize", 0) ? 1 : 0;
    if (options.Exists("filename"))
        Load(options.GetValue("filename", 0).c_str(), originalSize);
    // Handled after the load, so it acts on the movie just named in the same options.
    if (options.Exists("initplay"))
        m_Player.Play(options.GetValueAsBool("initplay", 0) ? 1 : 0);
    if (options.Exists("autorewind"))
        m_Player.m_nAutoRewind = options.GetValueAsBool("autorewind", 0) ? 1 : 0;
    if (options.Exists("framecallback"))
        m_Player.m_nFrameCallback = options.GetValueAsBool("framecallback", 0) ? 1 : 0;
    if (options.Exists("resizetype")) {
        const std::string& type = options.GetValue("resizetype", 0);
        // An unknown name keeps the current resize type.
        if (type == "noscale")
            SetResizeType(CFlash::RESIZE_NOSCALE);
        else if (type == "showall")
            SetResizeType(CFlash::RESIZE_SHOWALL);
        else if (type == "exactfit")
            SetResizeType(CFlash::RESIZE_EXACTFIT);
    }
}

void CFlash_Generic::OnMouseDown(const CKey& key)
{
    m_Player.OnMouseButton(key.m_nID, 1);
    // The mouse stays captured from press to release; OnMouseUp must give it back.
    m_pOwner->CaptureMouse();
}

void CFlash_Generic::OnMouseUp(const CKey& key)
{
    m_Player.OnMouseButton(key.m_nID, 0);
    m_pOwner->ReleaseMouse();
}

void CFlash_Generic::OnSetAlpha(unsigned char alpha)
{
    // The player takes a whole percentage, cut down, so 128 becomes 50. The quads use the full 0
    // to 255 value in m_uAlpha.
    m_Player.SetAlpha(int(alpha / 255.0 * 100.0));
    m_uAlpha = alpha;
}

void CFlash_Generic::OnPaint()
{
    m_Player.Render();
    CRectangle clipRect = m_pOwner->GetClippingRect();
    CRectangle* clip = m_pOwner->IsClipped() ? &clipRect : nullptr;
    m_nDrawn = 0;
    // The movie's own frame is queued before the layers. Its rectangle is copied at once because
    // each layer drawn below overwrites m_rtLastDrawn.
    m_rtFrame = DrawFlasher(m_Player, m_pTexture, m_uVersion, clip, &m_uFrameLeastAlpha) ? m_rtLastDrawn : CRectangle();
    const size_t layers = m_Player.m_Layers.size();
    // Textures of layers that are gone must be deleted before the resize, which would drop their
    // raw pointers.
    for (size_t i = layers; i < m_LayerTextures.size(); ++i)
        DeleteTexture(m_LayerTextures[i]);
    // New entries start null, and a null texture forces an upload whatever the version says.
    m_LayerTextures.resize(layers, nullptr);
    m_LayerVersions.resize(layers, 0);
    for (size_t i = 0; i < layers; ++i)
        DrawFlasher(*m_Player.m_Layers[i], m_LayerTextures[i], m_LayerVersions[i], clip);
}

bool CFlash_Generic::DrawFlasher(CQelFlasher& player, CTexture*& texture, uint32_t& version, CRectangle* clip,
                                 uint8_t* leastAlpha)
{
    int width = 0;
    int height = 0;
    uint32_t pixelVersion = 0;
    const uint8_t* pixels = player.GetPixels(width, height, pixelVersion);
    if (!pixels || width <= 0 || height <= 0)
        return false;
    // Pixels are uploaded when their version changes or no texture exists; otherwise the texture
    // and the stored least alpha still hold.
    if (!texture || pixelVersion != version) {
        const uint8_t least = UploadFrame(texture, pixels, width, height);
        if (leastAlpha)
            *leastAlpha = least;
        version = pixelVersion;
    }
    // Creation failed, so nothing is queued. The next paint tries again, as a missing texture
    // counts as out of date.
    if (!texture)
        return false;
    PlaneSnapShot quad;
    quad.rtRect = GetMovieRect();
    quad.uAlpha = m_uAlpha;
    // The frame fills just the top left of the texture: 800 pixels in a 1024 wide texture give a
    // right edge of 0.78125.
    quad.uvRight = float(width) / float(texture->GetWidth());
    quad.uvBottom = float(height) / float(texture->GetHeight());
    g_GuiRenderer.RenderQueue(&quad, texture, m_pOwner->GetRenderTop(), 0.0f, clip);
    ++m_nDrawn;
    m_rtLastDrawn = quad.rtRect;
    return true;
}

// Returns the frame's least alpha (0 when it was not uploaded).
uint8_t CFlash_Generic::UploadFrame(CTexture*& texture, const uint8_t* pixels, int width, int height)
{
    // A texture that is large enough is reused for smaller frames; one too small in either
    // direction is replaced.
    if (texture && (texture->GetWidth() < width || texture->GetHeight() < height))
        DeleteTexture(texture);
    if (!texture) {
        RwRaster* raster = RwRasterCreate(FlashPowerOfTwo(width), FlashPowerOfTwo(height), 32, 0x504);
        if (!raster)
            return 0;
        RwTexture* engineTexture = RwTextureCreate(raster);
        if (!engineTexture) {
            // No texture has taken the raster over yet, so it must be freed here.
            RwRasterDestroy(raster);
            return 0;
        }
        texture = new CTexture();
        texture->Load(engineTexture);
        RwTextureSetFilterMode(engineTexture, 2);
    }
    RwRaster* raster = texture->GetRaster();
    uint8_t* bits = raster ? RwRasterLock(raster, 0, rwRASTERLOCKWRITE) : nullptr;
    if (!bits)
        return 0;
    uint8_t least = 255;
    const int stride = raster->stride;
    for (int y = 0; y < raster->height; ++y) {
        uint8_t* row = bits + size_t(y) * size_t(stride);
        // Each row is cleared over its full stride, rows below the frame included, so pixels of an
        // earlier, larger frame do not show at the edges.
        std::fill(row, row + stride, uint8_t(0));
        if (y >= height)
            continue;
        const uint8_t* source = pixels + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width && (x + 1) * 4 <= stride; ++x) {
            // Bytes 0 and 2 change places: source 10, 20, 30, 255 is stored as 30, 20, 10, 255.
            row[x * 4 + 0] = source[x * 4 + 2];
            row[x * 4 + 1] = source[x * 4 + 1];
            row[x * 4 + 2] = source[x * 4 + 0];
            row[x * 4 + 3] = source[x * 4 + 3];
            // Counts copied pixels alone; the cleared padding would otherwise force the result to
            // 0.
            least = std::min(least, source[x * 4 + 3]);
        }
    }
    RwRasterUnlock(raster);
    return least;
}
} // namespace gui
