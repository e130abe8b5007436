// The name plate: its texts drawn into textures through the linked GUI, its
// billboard and distance tests, and Helper_CreatePlayerName.
#include "presentation/character/QelPLPlayerName.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"
#include "engine/types/RwMatrixRules.h"
#include "port/device/BgfxD3D9Device.h"
#include "presentation/character/QelPLEmblemMaker.h"
#include "presentation/character/QelPLNameTextLink.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace qel_player_name_detail {

// Shows a name plate as textured quads that face the camera: one for the name, title and guild
// texts, one for the emblem and one for the nickname. The setters compare new texts with the kept
// ones and redraw the textures through the linked GUI only on a change. Update then tests view and
// distance, sizes the quads from the textures and moves their corners into the world, and Render
// draws what Update left, so Update has to run first. The measured text sizes and the m_uiContent
// bits tie these steps together. GUI entry points may be null, so each is tested before it is
// called.
constexpr int kNameFontHeight = 200;
constexpr int kNickFontHeight = 190;
constexpr int kPlateNameBlanks = 16; // name and nickname fonts
constexpr int kPlateWideBlanks = 32; // title and guild fonts
constexpr std::uint32_t kPlateWhite = 0xFFFFFFFFu;
constexpr unsigned char kPlateEmblemSize = 64;
// Texture pixels become world units with different factors for width and height: a 256 by 64
// texture makes a quad 1.0 wide and 0.4 high before distance scaling.
constexpr float kPixelsPerUnitX = 256.0f;
constexpr float kUnitsPerPixelY = 0.00625f;

bool Empty(const wchar_t* text)
{
    return text == nullptr || text[0] == L'\0';
}

// Compared without a copy: the owner may repeat its texts every frame.
bool Same(const std::wstring& kept, const wchar_t* text)
{
    // Null and empty count as the same text, since a null text is kept as an empty string.
    return text ? kept == text : kept.empty();
}

const wchar_t* Text(const std::wstring& text)
{
    // Turns a kept empty string back into null, so DrawPlate can ask "is there such a text" with a
    // pointer test.
    return text.empty() ? nullptr : text.c_str();
}

// "<%s>" in 33 wide characters: a longer guild name keeps its first 30 and the closing bracket.
void GuildText(const wchar_t* guild, wchar_t (&out)[CQelPLPlayerName::kGuildTextSize])
{
    // Three characters are set aside for the two brackets and the terminator. The precision caps
    // the name in advance because swprintf fails, rather than shortening the text, when the buffer
    // is too small.
    constexpr int kRoom = CQelPLPlayerName::kGuildTextSize - 3;
    std::swprintf(out, CQelPLPlayerName::kGuildTextSize, L"<%.*ls>", kRoom, guild);
}

// An emblem is its six numbers: the same numbers make the same emblem wherever they are kept.
bool SameEmblem(const std::optional<sEmblemFactor>& drawn, const sEmblemFactor* wanted)
{
    // Two absent emblems are equal; an absent and a present one are not.
    if (!drawn || !wanted)
        return !drawn && !wanted;
    return drawn->byTypeA == wanted->byTypeA && drawn->byTypeB == wanted->byTypeB &&
           drawn->byTypeC == wanted->byTypeC && drawn->byTypeAColor == wanted->byTypeAColor &&
           drawn->byTypeBColor == wanted->byTypeBColor && drawn->byTypeCColor == wanted->byTypeCColor;
}

} // namespace qel_player_name_detail

using namespace qel_player_name_detail;

CQelPLPlayerName::CQelPLPlayerName()
{
    m_uiClassType = PLENTITY_PLAYER_NAME;
    m_uiLayer = 6;
    SetFlags(0xB2);
    // Triangle strip order, the same that SetQuad writes. The texture's left edge (u = 0) lies on
    // the +x side, which matches the right axis that Update negates; changing one without the
    // other mirrors the text.
    static constexpr float kCorner[4][2] = {{1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}};
    static constexpr float kUV[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    for (int q = 0; q < QUADS; ++q)
        for (int c = 0; c < 4; ++c) {
            m_avCorner[q][c] = {kCorner[c][0], kCorner[c][1], 0.0f};
            RwIm3DVertex& v = m_aVertex[q][c];
            v.objVertex = m_avCorner[q][c];
            v.objNormal = {0.0f, 1.0f, 0.0f};
            v.color = kPlateWhite;
            v.u = kUV[c][0];
            v.v = kUV[c][1];
        }
    rwMatrixSetIdentity(&m_matBillboard);
}

CQelPLPlayerName::~CQelPLPlayerName()
{
    // The scene manager destroys before deleting; a plate deleted alone gives its resources back here.
    Destroy();
}

int CQelPLPlayerName::Create(const _SPLEntityCreateParam* pParam)
{
    const auto* param = static_cast<const SPLPlayerNameCreateParam*>(pParam);
    if (param == nullptr) {
        RWS_ASSERT(false, "NULL Param");
        return 0;
    }
    if (param->pwcName == nullptr)
        return 0;
    if (param->pPos)
        m_vPos = *param->pPos;
    // Until its first frame in view a plate answers with the place it was made at, not the origin.
    m_matBillboard.pos = m_vPos;
    m_fVisibleDist = param->fVisibleDist;
    m_wstrName = param->pwcName;
    m_uiNameColor = param->uiNameColor;
    m_wstrGuildName = param->pwcGuildName ? param->pwcGuildName : L"";
    m_uiGuildColor = param->uiGuildColor;
    m_wstrTitleName = param->pwcTitleName ? param->pwcTitleName : L"";
    m_uiTitleColor = param->uiTitleColor;
    // Both the pointer and a copy of the numbers are kept. The copy is what later calls compare
    // with, so a change the owner makes inside its own struct is still noticed.
    m_pEmblemFactor = param->pEmblemFactor;
    m_DrawnEmblem = param->pEmblemFactor ? std::optional<sEmblemFactor>(*param->pEmblemFactor) : std::nullopt;
    // The name goes first because the title and guild textures are sized with its measured width.
    // Each of these calls drops the texture before it and makes one for the larger layout. No text
    // is drawn yet: the draw count is still zero, which makes the first SetNameColor draw.
    if (!CreateNameTexture(param->pwcName))
        return 0;
    if (!Empty(param->pwcTitleName) && CreateTitleNameTexture(param->pwcTitleName))
        m_uiContent |= CONTENT_TITLE;
    // Callers without a guild must pass an empty string: null makes the creation fail, while an
    // empty text gives a plate without a guild line.
    if (param->pwcGuildName == nullptr)
        return 0;
    if (!Empty(param->pwcGuildName)) {
        wchar_t text[kGuildTextSize];
        GuildText(param->pwcGuildName, text);
        if (CreateGuildNameTexture(text))
            m_uiContent |= CONTENT_GUILD;
        MakeEmblem(param->pEmblemFactor);
    }
    return 1;
}

void CQelPLPlayerName::Destroy()
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    // Every handle is set to null as it is given back, so a second call, such as the destructor's
    // after an earlier Destroy, finds nothing left to release.
    for (gui::CGuiFont** font : {&m_pNameFont, &m_pGuildFont, &m_pNickFont, &m_pTitleFont}) {
        if (*font && link.pfnDeleteFont)
            link.pfnDeleteFont(*font);
        *font = nullptr;
    }
    DeleteTextTexture();
    DeleteNickTexture();
    ReleaseEmblem();
}

CQelPLPlayerName::SSize CQelPLPlayerName::Measure(gui::CGuiFont*& pFont, int iHeight, const wchar_t* pText)
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    // The font is made on first use and kept through the reference, so the height matters only on
    // that first call.
    if (!pFont && link.pfnCreateFont)
        pFont = link.pfnCreateFont(iHeight);
    SSize size;
    if (pFont && link.pfnTextSize && pText)
        link.pfnTextSize(pFont, pText, size.w, size.h);
    return size;
}

bool CQelPLPlayerName::MakeTextTexture(int iWidth, int iHeight)
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    if (!link.pfnCreateTexture || iWidth <= 0 || iHeight <= 0)
        return false;
    m_pTextTexture = link.pfnCreateTexture(iWidth, iHeight);
    return m_pTextTexture != nullptr;
}

void CQelPLPlayerName::DeleteTextTexture()
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    if (m_pTextTexture && link.pfnDeleteTexture)
        link.pfnDeleteTexture(m_pTextTexture);
    m_pTextTexture = nullptr;
}

void CQelPLPlayerName::DeleteNickTexture()
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    if (m_pNickTexture && link.pfnDeleteTexture)
        link.pfnDeleteTexture(m_pNickTexture);
    m_pNickTexture = nullptr;
}

void CQelPLPlayerName::ReleaseEmblem()
{
    // The emblem texture came from the emblem maker, not from the GUI, so it goes back there and
    // not through the link.
    if (m_pEmblemTexture)
        if (CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance())
            maker->DestoyEmblem(m_pEmblemTexture);
    m_pEmblemTexture = nullptr;
}

void CQelPLPlayerName::MakeEmblem(const sEmblemFactor* pFactor)
{
    // The old emblem goes back before a new one is asked for, so the plate never holds two.
    ReleaseEmblem();
    CQelPLEmblemMaker* maker = CQelPLEmblemMaker::GetInstance();
    m_pEmblemTexture = maker && pFactor ? maker->CreateEmblem(pFactor, kPlateEmblemSize) : nullptr;
    if (m_pEmblemTexture)
        m_uiContent |= CONTENT_EMBLEM;
}

bool CQelPLPlayerName::CreateNameTexture(const wchar_t* pwcName)
{
    DeleteTextTexture();
    if (Empty(pwcName))
        return false;
    // The measured size is kept in m_Name because later layout needs it. A name measuring 100 by
    // 20 asks for at least 110 by 25.
    m_Name = Measure(m_pNameFont, kNameFontHeight, pwcName);
    return MakeTextTexture(m_Name.w + 10, m_Name.h + 5);
}

bool CQelPLPlayerName::CreateTitleNameTexture(const wchar_t* pwcTitle)
{
    DeleteTextTexture();
    if (Empty(pwcTitle))
        return false;
    m_Title = Measure(m_pTitleFont, kNameFontHeight, pwcTitle);
    // Leaves room for the title beside the wider of name and guild, plus a margin of 10.
    return MakeTextTexture(m_Title.w + std::max(m_Name.w, m_Guild.w) + 10, m_Title.h + 5);
}

bool CQelPLPlayerName::CreateGuildNameTexture(const wchar_t* pwcText)
{
    DeleteTextTexture();
    if (Empty(pwcText))
        return false;
    m_Guild = Measure(m_pGuildFont, kNameFontHeight, pwcText);
    // Two rows: the guild above, the title and name below. With a name 100 wide, a title of 60 and
    // a guild of 150, the width is the larger of 170 and 160. The extra 5 in height is the gap
    // that DrawPlate leaves between the rows.
    return MakeTextTexture(std::max(m_Name.w + m_Title.w + 10, m_Guild.w + 10), m_Name.h + m_Guild.h + 5);
}

bool CQelPLPlayerName::CreateNickNameTexture(const wchar_t* pwcNickName)
{
    // The nickname has a texture of its own, so it can change without the rest of the plate being
    // redrawn.
    DeleteNickTexture();
    m_Nick = Measure(m_pNickFont, kNickFontHeight, pwcNickName);
    const SQelPLNameTextLink& link = GetPlayerNameText();
    if (!link.pfnCreateTexture || m_Nick.w <= 0 || m_Nick.h <= 0)
        return false;
    m_pNickTexture = link.pfnCreateTexture(m_Nick.w + 10, m_Nick.h);
    return m_pNickTexture != nullptr;
}

void CQelPLPlayerName::Draw(gui::CTexture* pTexture, gui::CGuiFont* pFont, int iBlanks, const wchar_t* pText, int iX,
                            int iY, std::uint32_t uiColor)
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    if (pTexture && pFont && link.pfnDrawText && !Empty(pText))
        link.pfnDrawText(pTexture, pFont, iBlanks, pText, iX, iY, uiColor);
}

CQelPLPlayerName::SSize CQelPLPlayerName::TextureSize(const gui::CTexture* pTexture) const
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    // The size is read from the engine's raster because the texture made can be larger than the
    // one asked for. Without a texture the size is zero, which callers take as unknown.
    const RwTexture* texture = pTexture && link.pfnEngineTexture ? link.pfnEngineTexture(pTexture) : nullptr;
    if (!texture || !texture->raster)
        return {};
    return {texture->raster->width, texture->raster->height};
}

void CQelPLPlayerName::GetTextShare(EQuad eQuad, float& fAcross, float& fDown) const
{
    // Works out which part of the texture the text covers: 96 pixels of text in a texture 128 wide
    // give 0.75. An unknown size gives 1, the whole quad.
    const bool nick = eQuad == QUAD_NICKNAME;
    const SSize size = TextureSize(nick ? m_pNickTexture : m_pTextTexture);
    const int w = nick ? m_Nick.w : std::max(m_Name.w + m_Title.w, m_Guild.w);
    const int h = nick ? m_Nick.h : m_Name.h + m_Guild.h;
    fAcross = size.w > 0 && w > 0 ? std::min(1.0f, static_cast<float>(w) / static_cast<float>(size.w)) : 1.0f;
    fDown = size.h > 0 && h > 0 ? std::min(1.0f, static_cast<float>(h) / static_cast<float>(size.h)) : 1.0f;
}

bool CQelPLPlayerName::GetTextFromCorner(EQuad eQuad, float& fAcross, float& fDown) const
{
    // With an emblem the text starts at the texture's corner rather than in its middle. False
    // tells the caller that this case does not apply or that the texture size is unknown.
    if (eQuad != QUAD_TEXT || !(m_uiContent & CONTENT_EMBLEM))
        return false;
    const SSize size = TextureSize(m_pTextTexture);
    if (size.w <= 0 || size.h <= 0)
        return false;
    // As the emblem's plate draws them: the guild at (1, 0), the title and then the name one line lower.
    const int line = (m_uiContent & CONTENT_TITLE) ? m_Title.w + 11 + m_Name.w : 1 + m_Name.w;
    // The widest row counts, with the same offsets DrawPlate uses: a title of 60 and a name of 100
    // end at 60 + 11 + 100 = 171.
    const int w = std::max(line, 1 + m_Guild.w), h = m_Guild.h + 5 + m_Name.h;
    fAcross = std::min(1.0f, static_cast<float>(w) / static_cast<float>(size.w));
    fDown = std::min(1.0f, static_cast<float>(h) / static_cast<float>(size.h));
    return true;
}

void CQelPLPlayerName::SetNameColor(const wchar_t* pwcName, std::uint32_t uiColor)
{
    // Texts are drawn when they change, not each time the owner repeats them.
    if (m_uiDrawCount != 0 && !m_bWholePlate && Same(m_wstrName, pwcName) && uiColor == m_uiNameColor)
        return;
    m_wstrName = pwcName ? pwcName : L"";
    m_uiNameColor = uiColor;
    // This overload and the whole-plate one draw into the same texture. The flag records which
    // drew last, so switching between them forces a redraw even when the texts are the same.
    m_bWholePlate = false;
    const SQelPLNameTextLink& link = GetPlayerNameText();
    // Returning here leaves the draw count alone, so a plate not drawn before tries again on the
    // next call.
    if (!m_pTextTexture || !link.pfnClearTexture)
        return;
    link.pfnClearTexture(m_pTextTexture);
    ++m_uiDrawCount;
    if (Empty(pwcName))
        return;
    // The texture is not made anew here; the name is centred in the one there is. In a texture 128
    // wide a name of 100 starts at pixel 14.
    const SSize size = TextureSize(m_pTextTexture);
    const SSize name_size = Measure(m_pNameFont, kNameFontHeight, pwcName);
    Draw(m_pTextTexture, m_pNameFont, kPlateNameBlanks, pwcName, (size.w - name_size.w) / 2, (size.h - name_size.h) / 2,
         uiColor);
}

void CQelPLPlayerName::SetNameColor(const wchar_t* pwcName, std::uint32_t uiNameColor, const wchar_t* pwcGuildName,
                                    std::uint32_t uiGuildColor, sEmblemFactor* pEmblemFactor,
                                    const wchar_t* pwcTitleName, std::uint32_t uiTitleColor)
{
    // All texts, colours and emblem numbers must match what was last drawn, and the last drawing
    // must have been a whole plate; otherwise everything is stored and drawn again.
    if (m_uiDrawCount != 0 && m_bWholePlate && Same(m_wstrName, pwcName) && uiNameColor == m_uiNameColor &&
        Same(m_wstrGuildName, pwcGuildName) && uiGuildColor == m_uiGuildColor &&
        SameEmblem(m_DrawnEmblem, pEmblemFactor) && Same(m_wstrTitleName, pwcTitleName) &&
        uiTitleColor == m_uiTitleColor)
        return;
    m_wstrName = pwcName ? pwcName : L"";
    m_uiNameColor = uiNameColor;
    m_wstrGuildName = pwcGuildName ? pwcGuildName : L"";
    m_uiGuildColor = uiGuildColor;
    m_pEmblemFactor = pEmblemFactor;
    m_DrawnEmblem = pEmblemFactor ? std::optional<sEmblemFactor>(*pEmblemFactor) : std::nullopt;
    m_wstrTitleName = pwcTitleName ? pwcTitleName : L"";
    m_uiTitleColor = uiTitleColor;
    m_bWholePlate = true;
    DrawPlate();
}

void CQelPLPlayerName::DrawPlate()
{
    const SQelPLNameTextLink& link = GetPlayerNameText();
    // Counted before any early return, so repeating the same texts is skipped even when this call
    // had nothing to draw.
    ++m_uiDrawCount;
    if (m_pTextTexture && link.pfnClearTexture)
        link.pfnClearTexture(m_pTextTexture);
    const wchar_t* name = Text(m_wstrName);
    const wchar_t* guild = Text(m_wstrGuildName);
    const wchar_t* title = Text(m_wstrTitleName);
    if (!name)
        return;
    // Done before any texture is sized, because the guild texture's width includes the title's; an
    // old title would otherwise still take up room.
    if (!title) {
        m_Title = {};
        m_uiContent &= ~CONTENT_TITLE;
    }
    // Measured first, since the title and guild textures are sized with the name's width.
    m_Name = Measure(m_pNameFont, kNameFontHeight, name);
    if (guild) {
        // The texture made here is replaced at once by the guild's. The call still matters for
        // measuring the title and making its font, which the guild texture's width and the drawing
        // below rely on.
        if (title && CreateTitleNameTexture(title))
            m_uiContent |= CONTENT_TITLE;
        wchar_t text[kGuildTextSize];
        GuildText(guild, text);
        if (CreateGuildNameTexture(text)) {
            m_uiContent |= CONTENT_GUILD;
            // Uses the kept copy of the emblem numbers, the same ones SameEmblem compares with.
            MakeEmblem(m_DrawnEmblem ? &*m_DrawnEmblem : nullptr);
        }
    } else {
        // Without a guild the content starts over from the name alone, and the guild's size is
        // zeroed so that it no longer widens later layouts. The emblem goes too.
        if (CreateNameTexture(name)) {
            m_uiContent = CONTENT_NAME;
            m_Guild = {};
            ReleaseEmblem();
        }
        // Comes after the content was reset, or the title bit would be lost. Its texture replaces
        // the name's and is wide enough for both.
        if (title && CreateTitleNameTexture(title))
            m_uiContent |= CONTENT_TITLE;
    }
    // The reset above may have removed the nickname bit although its texture still exists.
    if (m_pNickTexture)
        m_uiContent |= CONTENT_NICKNAME;
    if (!m_pTextTexture)
        return;
    // Positions are worked out from the real texture size and not from the size asked for, as the
    // two can differ.
    const SSize size = TextureSize(m_pTextTexture);
    const int W = size.w, H = size.h, w = m_Name.w, h = m_Name.h, tw = m_Title.w;
    const bool hasGuild = (m_uiContent & CONTENT_GUILD) != 0, hasEmblem = (m_uiContent & CONTENT_EMBLEM) != 0;
    const bool hasTitle = (m_uiContent & CONTENT_TITLE) != 0;
    wchar_t guildText[kGuildTextSize] = {};
    if (guild)
        GuildText(guild, guildText);
    if (!hasGuild && !hasEmblem) {
        if (hasTitle) {
            // Title and name are centred by their joint width without the gap of 10: in a texture
            // 256 wide, a title of 60 and a name of 100 start at 48 and 118.
            const int left = (W - (tw + w)) / 2;
            Draw(m_pTextTexture, m_pTitleFont, kPlateWideBlanks, title, left, (H - h) / 2, m_uiTitleColor);
            Draw(m_pTextTexture, m_pNameFont, kPlateNameBlanks, name, left + tw + 10, (H - h) / 2, m_uiNameColor);
        } else {
            Draw(m_pTextTexture, m_pNameFont, kPlateNameBlanks, name, (W - w) / 2, (H - h) / 2, m_uiNameColor);
        }
        return;
    }
    // The top of the second row: the guild's height plus the 5 pixels allowed for in
    // CreateGuildNameTexture.
    const int line = m_Guild.h + 5;
    if (!hasEmblem) {
        Draw(m_pTextTexture, m_pGuildFont, kPlateWideBlanks, guildText, (W - m_Guild.w) / 2, 0, m_uiGuildColor);
        if (hasTitle) {
            const int left = (W - (tw + w)) / 2;
            Draw(m_pTextTexture, m_pTitleFont, kPlateWideBlanks, title, left, line, m_uiTitleColor);
            Draw(m_pTextTexture, m_pNameFont, kPlateNameBlanks, name, left + tw + 10, line, m_uiNameColor);
        } else {
            Draw(m_pTextTexture, m_pNameFont, kPlateNameBlanks, name, (W - w) / 2, line, m_uiNameColor);
        }
        return;
    }
    // Beside an emblem the rows start at pixel 1 instead of being centred, so the text begins
    // right next to the emblem. EmblemVertexAssign makes up for the blank space left at the far
    // end. The name after a title starts at tw + 11, which is that first pixel plus the usual gap
    // of 10.
    Draw(m_pTextTexture, m_pGuildFont, kPlateWideBlanks, guildText, 1, 0, m_uiGuildColor);
    if (hasTitle) {
        Draw(m_pTextTexture, m_pTitleFont, kPlateWideBlanks, title, 1, line, m_uiTitleColor);
        Draw(m_pTextTexture, m_pNameFont, kPlateNameBlanks, name, tw + 11, line, m_uiNameColor);
    } else {
        Draw(m_pTextTexture, m_pNameFont, kPlateNameBlanks, name, 1, line, m_uiNameColor);
    }
}

void CQelPLPlayerName::SetNickNameColor(const wchar_t* pwcNickName, std::uint32_t uiColor)
{
    // Requires an existing texture, so a nickname whose texture could not be made is tried again
    // on the next call.
    if (m_pNickTexture && Same(m_wstrNickName, pwcNickName) && uiColor == m_uiNickNameColor)
        return;
    m_wstrNickName = pwcNickName ? pwcNickName : L"";
    m_uiNickNameColor = uiColor;
    const SQelPLNameTextLink& link = GetPlayerNameText();
    if (m_pNickTexture && link.pfnClearTexture)
        link.pfnClearTexture(m_pNickTexture);
    if (Empty(pwcNickName)) {
        // The content bit may stay set; it is the missing texture that keeps Update from placing
        // the nickname and RenderQuad from drawing it.
        DeleteNickTexture();
        return;
    }
    if (!CreateNickNameTexture(pwcNickName))
        return;
    m_uiContent |= CONTENT_NICKNAME;
    // This is a new texture, so it is cleared before the text goes in.
    if (link.pfnClearTexture)
        link.pfnClearTexture(m_pNickTexture);
    const SSize size = TextureSize(m_pNickTexture);
    Draw(m_pNickTexture, m_pNickFont, kPlateNameBlanks, pwcNickName, (size.w - m_Nick.w) / 2, (size.h - m_Nick.h) / 2,
         uiColor);
}

void CQelPLPlayerName::SetQuad(EQuad eQuad, float fLeft, float fRight, float fBottom, float fTop)
{
    // Corners in the order of their texture coordinates: (+x, -y), (+x, +y), (-x, -y), (-x, +y).
    RwV3d* c = m_avCorner[eQuad];
    c[0] = {fRight, fBottom, 0.0f};
    c[1] = {fRight, fTop, 0.0f};
    c[2] = {fLeft, fBottom, 0.0f};
    c[3] = {fLeft, fTop, 0.0f};
}

float CQelPLPlayerName::TextQuadTop() const
{
    // The two right-hand corners span the quad's full height, so the larger y is its upper bound
    // whichever way round they were set. Update uses it to keep the nickname clear of the text.
    return std::max(m_avCorner[QUAD_TEXT][0].y, m_avCorner[QUAD_TEXT][1].y);
}

void CQelPLPlayerName::EmblemVertexAssign()
{
    // Without both rasters the quads keep the corners they had.
    if (!m_pEmblemTexture || !m_pEmblemTexture->raster)
        return;
    const SSize size = TextureSize(m_pTextTexture);
    if (size.w <= 0 || size.h <= 0)
        return;
    const float W = static_cast<float>(size.w) / kPixelsPerUnitX, H = static_cast<float>(size.h) * kUnitsPerPixelY;
    // The emblem has its own pixel scale: 64 by 64 pixels give 0.16 by 0.192 units.
    const float EW = static_cast<float>(m_pEmblemTexture->raster->width) * 0.0025f;
    const float EH = static_cast<float>(m_pEmblemTexture->raster->height) * 0.003f;
    // ox and oy are half of the blank space that the corner-aligned text leaves across and down.
    // Across, a texture 256 wide (W = 1) whose widest row is 192 gives ox = (1 - 0.75) / 2 =
    // 0.125.
    const float L = static_cast<float>(std::max(m_Title.w + m_Name.w, m_Guild.w));
    const float oy = (H - H * static_cast<float>(m_Guild.h + 5) / static_cast<float>(size.h)) * 0.5f;
    const float ox = (W - W * L / static_cast<float>(size.w)) * 0.5f;
    const float e = EW / 2.0f;
    // Shifts both quads so that text and emblem together are centred on the plate. With W = 1, ox
    // = 0.125 and an emblem 0.16 wide, the text quad spans -0.725 to 0.275 and the emblem 0.315 to
    // 0.475. The written part of the text covers -0.475 to 0.275, so the visible whole runs from
    // -0.475 to 0.475 with a gap of 0.04.
    SetQuad(QUAD_TEXT, -W / 2 - e - ox - 0.02f, W / 2 - e - ox - 0.02f, oy - H / 2, oy + H / 2);
    SetQuad(QUAD_EMBLEM, W / 2 - e - ox + 0.02f, W / 2 + e - ox + 0.02f, -EH / 2, EH / 2);
}

int CQelPLPlayerName::Update(float fElapsed)
{
    CQelPLAttach::Update(fElapsed);
    if (!IsVisible(0xFFFFFFFFu))
        return 1;
    const RwCamera* camera = CQelPLGlobal::m_RwCamera;
    RwFrame* frame = camera ? RwCameraGetFrame(camera) : nullptr;
    const RwSphere sphere{m_vPos, 0.1f};
    // Only a small sphere at the plate's position is tested, not the quads' extent. It must lie
    // fully inside the view: a plate whose point touches the edge is already dropped. Clearing
    // m_bInRange is what makes Render skip it.
    if (!frame || RwCameraFrustumTestSphere(camera, &sphere) != rwSPHEREINSIDE) {
        m_bInRange = 0;
        return 1;
    }
    const RwV3d eye = RwFrameGetLTM(frame)->pos;
    const RwV3d to{m_vPos.x - eye.x, m_vPos.y - eye.y, m_vPos.z - eye.z};
    const float d = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    if (d > m_fVisibleDist) {
        m_bInRange = 0;
        return 1;
    }
    m_bInRange = 1;
    // Sizes are taken from the textures each frame, so a texture made anew by a setter needs no
    // further notice here.
    if (!(m_uiContent & CONTENT_EMBLEM)) {
        const SSize size = TextureSize(m_pTextTexture);
        const float hw = static_cast<float>(size.w) / kPixelsPerUnitX * 0.5f;
        const float hh = static_cast<float>(size.h) * kUnitsPerPixelY * 0.5f;
        SetQuad(QUAD_TEXT, -hw, hw, -hh, hh);
    } else {
        EmblemVertexAssign();
    }
    if ((m_uiContent & CONTENT_NICKNAME) && m_pNickTexture) {
        const SSize nick = TextureSize(m_pNickTexture);
        const float hw = static_cast<float>(nick.w) / kPixelsPerUnitX * 0.5f;
        const float hh = static_cast<float>(nick.h) * kUnitsPerPixelY * 0.5f;
        // The text quad has to be placed first, as the nickname is offset from it. With a text top
        // of 0.2 and a nickname half height of 0.1, the nickname spans -0.38 to -0.18; negative y
        // is up on the screen.
        const float top = TextQuadTop();
        SetQuad(QUAD_NICKNAME, -hw, hw, -hh - top - 0.08f, hh - top - 0.08f);
    }
    // The inverse of the camera's view faces the plate to it; the view's screen axes point right and down, so
    // the right axis is negated for the text to read from the left.
    RwMatrix scale, inverse;
    rwMatrixSetIdentity(&scale);
    // Departure [name-plate-no-larger-when-near]: a plate nearer the camera than kNearest, the distance the game
    // camera follows the avatar at, is drawn at the size on the screen it has there, where at its size in the
    // world a character a step from the camera laid a name as tall as a head over the middle of the screen.
    constexpr float kNearest = 10.0f;
    // Beyond 10 units the plate grows with distance: 1.5 at 10 and 2 at 20. Nearer, the scale is
    // proportional to distance (0.75 at 5), which keeps the size on the screen constant. Both
    // branches give 1.5 at 10, so the plate does not jump when crossing that distance.
    const float s = d < kNearest ? (1.0f + kNearest / 20.0f) * d / kNearest : 1.0f + std::max(0.0f, d / 20.0f);
    const RwV3d by{s, s, s};
    RwMatrixScale(&scale, &by, CombineReplace);
    RwMatrixInvert(&inverse, &camera->viewMatrix);
    RwMatrixMultiply(&m_matBillboard, &scale, &inverse);
    // The inverted view also carries the camera's position, which is replaced by the plate's own.
    m_matBillboard.pos = m_vPos;
    m_matBillboard.right = rwV3dScale(m_matBillboard.right, -1.0f);
    // m_avCorner keeps the flat local shape and m_aVertex receives the world positions, so the
    // transform starts afresh each frame and does not build up. Quads without content are skipped.
    for (int q = 0; q < QUADS; ++q) {
        if ((q == QUAD_EMBLEM && !(m_uiContent & CONTENT_EMBLEM)) ||
            (q == QUAD_NICKNAME && !(m_uiContent & CONTENT_NICKNAME)))
            continue;
        for (int c = 0; c < 4; ++c)
            RwV3dTransformPoint(&m_aVertex[q][c].objVertex, &m_avCorner[q][c], &m_matBillboard);
    }
    if (m_fWeightAlpha != 1.0f) {
        // A weight of 0.5 on an alpha of 200 gives 100, so the text is drawn with 0x64FFFFFF:
        // white, so that the texture's own colours show.
        const auto a = static_cast<std::uint32_t>(m_fWeightAlpha * static_cast<float>(m_byAlpha));
        for (RwIm3DVertex& v : m_aVertex[QUAD_TEXT])
            v.color = a << 24 | 0xFFFFFFu;
    }
    return 1;
}

void CQelPLPlayerName::RenderQuad(RwTexture* pTexture, EQuad eQuad)
{
    // Set even when null, so that stage 0 does not keep the texture of the quad before.
    RwD3D9SetTexture(pTexture, 0);
    if (!pTexture)
        return;
    // The vertices are already in the world, hence no matrix. RwIm3DEnd may follow only a
    // transform that succeeded, so a failure leaves before it.
    if (RwIm3DTransform(m_aVertex[eQuad], 4, nullptr, rwIM3D_VERTEXUV | rwIM3D_ALLOPAQUE) == nullptr)
        return;
    RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP);
    RwIm3DEnd();
}

int CQelPLPlayerName::Render()
{
    if (!IsVisible(0xFFFFFFFFu) || !m_bInRange)
        return 1;
    const SQelPLNameTextLink& link = GetPlayerNameText();
    // Yields null for a missing texture or an unlinked GUI, which RenderQuad takes as nothing to
    // draw.
    auto engine = [&link](const gui::CTexture* texture) {
        return texture && link.pfnEngineTexture ? link.pfnEngineTexture(texture) : nullptr;
    };
    // Departure [plates-under-window-texts]: a quad an open window's text stands over is not drawn: the world
    // is drawn before the windows, and through a window's see-through back the plate would read across its words.
    if (IsQuadShown(QUAD_TEXT)) {
        RenderQuad(engine(m_pTextTexture), QUAD_TEXT);
        // The emblem shares the text quad's test, so the two appear and vanish together.
        if (m_uiContent & CONTENT_EMBLEM)
            RenderQuad(m_pEmblemTexture, QUAD_EMBLEM);
    }
    if (IsQuadShown(QUAD_NICKNAME))
        RenderQuad(engine(m_pNickTexture), QUAD_NICKNAME);
    return 1;
}

void CQelPLPlayerName::SetAlpha(unsigned char byAlpha)
{
    const std::uint32_t colour = static_cast<std::uint32_t>(byAlpha) << 24 | 0xFFFFFFu;
    for (auto& quad : m_aVertex)
        for (RwIm3DVertex& v : quad)
            v.color = colour;
    // Kept because Update multiplies it by the weight to fade the text.
    m_byAlpha = byAlpha;
}

void CQelPLPlayerName::SetPosition(const RwV3d* pPos)
{
    // A hidden plate keeps where it was last shown.
    if (pPos && IsVisible(0xFFFFFFFFu))
        m_vPos = *pPos;
}

void CQelPLPlayerName::SetVisible(int bVisible)
{
    // Hiding always works, while showing needs the name to be enabled: with the enable off,
    // SetVisible(1) changes nothing.
    if (!bVisible)
        CQelPLAttach::SetVisible(0);
    else if (m_bNameVisible)
        CQelPLAttach::SetVisible(1);
}

void CQelPLPlayerName::EnablePlayerNameVisible(int bEnable)
{
    // The enable held before the call decides, so turning it on shows nothing until the next SetVisible(1).
    SetVisible(m_bNameVisible ? bEnable : 0);
    // Stored after SetVisible, which reads the old value; storing it first would show the plate at
    // once when it is enabled.
    m_bNameVisible = bEnable;
}

CQelPLPlayerName* Helper_CreatePlayerName(const RwV3d* pPos, unsigned int uiNameColor, const wchar_t* pwcName,
                                          unsigned int uiGuildColor, const wchar_t* pwcGuildName,
                                          sEmblemFactor* pEmblemFactor, unsigned int uiTitleColor,
                                          const wchar_t* pwcTitleName)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pScene == nullptr)
        return nullptr;
    SPLPlayerNameCreateParam param;
    param.pPos = pPos;
    param.pwcName = pwcName;
    param.uiNameColor = uiNameColor;
    param.pwcGuildName = pwcGuildName;
    param.uiGuildColor = uiGuildColor;
    param.pwcTitleName = pwcTitleName;
    param.uiTitleColor = uiTitleColor;
    param.pEmblemFactor = pEmblemFactor;
    // A null from the scene manager passes through the cast, so callers must test the result. The
    // cast itself relies on the entity type asked for here.
    return static_cast<CQelPLPlayerName*>(pScene->CreateEntity(PLENTITY_PLAYER_NAME, nullptr, &param));
}
