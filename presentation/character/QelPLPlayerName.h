// CQelPLPlayerName: the name plate over a character or a named object: the
// name, a title before it, the guild name in angle brackets above with the
// guild's emblem beside it, and a nickname below. The texts are drawn into
// textures when they change; every frame the plate faces the camera, grows
// with distance and hides out of view or beyond its distance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/RwIm3D.h"
#include "engine/types/RwMatrix.h"
#include "presentation/character/QelPLEmblemFactor.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"

struct RwTexture;
namespace gui {
class CGuiFont;
class CTexture;
} // namespace gui

// What a name plate is made from; null texts are left out.
struct SPLPlayerNameCreateParam : public _SPLEntityCreateParam {
    const wchar_t* pwcName = nullptr;
    std::uint32_t uiNameColor = 0xFFFFFFFF;
    float fVisibleDist = 100.0f;
    const wchar_t* pwcGuildName = nullptr;
    std::uint32_t uiGuildColor = 0xFFFFFFFF;
    const wchar_t* pwcTitleName = nullptr;
    std::uint32_t uiTitleColor = 0xFFFFFFFF;
    sEmblemFactor* pEmblemFactor = nullptr;
};

class CQelPLPlayerName : public CQelPLAttach
{
public:
    enum EContent : std::uint32_t {
        CONTENT_NAME = 0x01,
        CONTENT_GUILD = 0x02,
        CONTENT_EMBLEM = 0x04,
        CONTENT_NICKNAME = 0x08,
        CONTENT_TITLE = 0x10,
    };
    enum EQuad { QUAD_TEXT = 0, QUAD_EMBLEM = 1, QUAD_NICKNAME = 2, QUADS = 3 };
    static constexpr int kGuildTextSize = 33; // the bracketed guild name, terminator included

    CQelPLPlayerName();
    ~CQelPLPlayerName() override;

    // Entries of the pool of key PLENTITY_PLAYER_NAME; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLPlayerName) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_PLAYER_NAME);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_PLAYER_NAME, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    void SetPosition(const RwV3d* pPos) override;
    // Where the plate was last drawn from: the last frame it was in view and in reach.
    RwV3d GetPosition() override { return m_matBillboard.pos; }
    void SetAlpha(unsigned char byAlpha) override;
    void SetVisible(int bVisible) override;
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    // The name alone, centred (objects).
    void SetNameColor(const wchar_t* pwcName, std::uint32_t uiColor);
    // The whole plate (characters).
    void SetNameColor(const wchar_t* pwcName, std::uint32_t uiNameColor, const wchar_t* pwcGuildName,
                      std::uint32_t uiGuildColor, sEmblemFactor* pEmblemFactor, const wchar_t* pwcTitleName,
                      std::uint32_t uiTitleColor);
    void SetNickNameColor(const wchar_t* pwcNickName, std::uint32_t uiColor);
    // The plate's own switch: off, it stays hidden whatever its character does.
    void EnablePlayerNameVisible(int bEnable);
    int IsEnablePlayerNameVisible() const { return m_bNameVisible; }

    bool CreateNameTexture(const wchar_t* pwcName);
    bool CreateTitleNameTexture(const wchar_t* pwcTitle);
    bool CreateGuildNameTexture(const wchar_t* pwcText);
    bool CreateNickNameTexture(const wchar_t* pwcNickName);
    void EmblemVertexAssign();

    const std::wstring& GetName() const { return m_wstrName; }
    std::uint32_t GetNameColor() const { return m_uiNameColor; }
    const std::wstring& GetGuildName() const { return m_wstrGuildName; }
    std::uint32_t GetGuildColor() const { return m_uiGuildColor; }
    const std::wstring& GetTitleName() const { return m_wstrTitleName; }
    std::uint32_t GetTitleColor() const { return m_uiTitleColor; }
    const std::wstring& GetNickName() const { return m_wstrNickName; }
    sEmblemFactor* GetEmblemFactor() const { return m_pEmblemFactor; }
    std::uint32_t GetContentFlags() const { return m_uiContent; }
    int IsInRange() const { return m_bInRange; }
    float GetVisibleDistance() const { return m_fVisibleDist; }
    unsigned char GetAlpha() const { return m_byAlpha; }
    gui::CTexture* GetTextTexture() const { return m_pTextTexture; }
    gui::CTexture* GetNickNameTexture() const { return m_pNickTexture; }
    RwTexture* GetEmblemTexture() const { return m_pEmblemTexture; }
    const RwIm3DVertex* GetQuadVertices(EQuad eQuad) const { return m_aVertex[eQuad]; }
    const RwMatrix& GetBillboard() const { return m_matBillboard; }
    // Where its owner last put it, drawn there from the next frame in view on.
    const RwV3d& GetPlace() const { return m_vPos; }
    // The share of a quad across and down that its texts fill, about the quad's centre: a texture is
    // larger than what is drawn on it.
    void GetTextShare(EQuad eQuad, float& fAcross, float& fDown) const;
    // Beside an emblem the texts are drawn from the texture's top left corner, not about its centre: the
    // share of the texture they fill from that corner, across and down; false for texts about the centre.
    bool GetTextFromCorner(EQuad eQuad, float& fAcross, float& fDown) const;
    // How many times a text texture was drawn: texts that did not change are not drawn again.
    unsigned int GetDrawCount() const { return m_uiDrawCount; }
    // The quads (a bit each, by EQuad) an open window's text stands over: they are not drawn, so no plate
    // shows through a window's back across its words. The emblem goes with the text beside it.
    void SetUnderWindow(unsigned int uiQuads) { m_uiUnderWindow = uiQuads; }
    unsigned int GetUnderWindow() const { return m_uiUnderWindow; }
    bool IsQuadShown(EQuad eQuad) const { return (m_uiUnderWindow & (1u << eQuad)) == 0; }

private:
    struct SSize {
        int w = 0;
        int h = 0;
    };

    bool MakeTextTexture(int iWidth, int iHeight);
    void DeleteTextTexture();
    void DeleteNickTexture();
    void ReleaseEmblem();
    void MakeEmblem(const sEmblemFactor* pFactor);
    SSize Measure(gui::CGuiFont*& pFont, int iHeight, const wchar_t* pText);
    void Draw(gui::CTexture* pTexture, gui::CGuiFont* pFont, int iBlanks, const wchar_t* pText, int iX, int iY,
              std::uint32_t uiColor);
    void DrawPlate();
    void SetQuad(EQuad eQuad, float fLeft, float fRight, float fBottom, float fTop);
    SSize TextureSize(const gui::CTexture* pTexture) const;
    float TextQuadTop() const;
    void RenderQuad(RwTexture* pTexture, EQuad eQuad);

    const CQelPLProperty* m_pProperty = nullptr;
    int m_bInRange = 0;
    float m_fVisibleDist = 100.0f;
    int m_bNameVisible = 1;
    gui::CGuiFont* m_pNameFont = nullptr;
    gui::CGuiFont* m_pGuildFont = nullptr;
    gui::CGuiFont* m_pNickFont = nullptr;
    gui::CGuiFont* m_pTitleFont = nullptr;
    gui::CTexture* m_pTextTexture = nullptr;
    RwTexture* m_pEmblemTexture = nullptr;
    gui::CTexture* m_pNickTexture = nullptr;
    SSize m_Name, m_Guild, m_Nick, m_Title;
    RwV3d m_vPos{};
    RwV3d m_avCorner[QUADS][4] = {};
    RwIm3DVertex m_aVertex[QUADS][4] = {};
    RwMatrix m_matBillboard{};
    unsigned char m_byAlpha = 255;
    std::uint32_t m_uiContent = CONTENT_NAME;
    unsigned int m_uiDrawCount = 0;
    unsigned int m_uiUnderWindow = 0;

    std::wstring m_wstrName;
    std::uint32_t m_uiNameColor = 0xFFFFFFFF;
    std::wstring m_wstrGuildName;
    std::uint32_t m_uiGuildColor = 0xFFFFFFFF;
    std::wstring m_wstrTitleName;
    std::uint32_t m_uiTitleColor = 0xFFFFFFFF;
    std::wstring m_wstrNickName;
    std::uint32_t m_uiNickNameColor = 0xFFFFFFFF;
    sEmblemFactor* m_pEmblemFactor = nullptr;
    // The emblem's numbers the plate was last drawn with: its owner may rewrite them where they are kept.
    std::optional<sEmblemFactor> m_DrawnEmblem;
    bool m_bWholePlate = false; // the last drawing was the character form
};

// A name plate through the scene manager, seen within 100 units; null texts are left out.
CQelPLPlayerName* Helper_CreatePlayerName(const RwV3d* pPos, unsigned int uiNameColor, const wchar_t* pwcName,
                                          unsigned int uiGuildColor, const wchar_t* pwcGuildName,
                                          sEmblemFactor* pEmblemFactor, unsigned int uiTitleColor,
                                          const wchar_t* pwcTitleName);
