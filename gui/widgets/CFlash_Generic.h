// The movie component's state: the player, the frame and layer textures, the
// pending movie commands, the sound handles and the text boxes.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/CQelFlasher.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CInputDevice.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSignal.h"

struct HWND__;

namespace gui {
class CComponent;
class CComponentOptions;
class CFlash;
class CStaticBox;
class CTexture;

class CFlash_Generic
{
public:
    struct _stFSCallBackData {
        std::string strCommand;
        std::string strArgument;
    };

    explicit CFlash_Generic(CFlash* owner);
    ~CFlash_Generic();
    CFlash_Generic(const CFlash_Generic&) = delete;
    CFlash_Generic& operator=(const CFlash_Generic&) = delete;

    static int CreateFlashManager(HWND__* window);
    static void DeleteFlashManager();
    static void SetScreenSize(int width, int height);
    static bool ParseFlashFont(const char* file);

    int Load(const char* file, int movieSize);
    void Unload();
    void Update(float elapsed);
    int OnFSCallBack(void* command, void* argument);
    void SetResizeType(int type);
    CRectangle GetMovieRect() const;
    void SetFlashPosition();
    void CreateTextBoxes();
    void PlaceTextBoxes();
    void RefreshTextBoxes();
    void StopEffectSound();

    void OnSetOptions(const CComponentOptions& options);
    void OnMove(int, int) { SetFlashPosition(); }
    void OnResize(int, int) { SetFlashPosition(); }
    void OnPaint();
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y) { m_Player.OnMouseMove(x, y); }
    void OnMouseWheel(int, short delta, CPos&) { m_Player.OnMouseWheel(delta); }
    void OnKeyDown(CComponent*, CInputDevice*, const CKey& key) { m_Player.OnKeyEvent(key.m_nCode, 1); }
    void OnKeyUp(CComponent*, CInputDevice*, const CKey& key) { m_Player.OnKeyEvent(key.m_nCode, 0); }
    void OnMouseLeave(CComponent*) { m_Player.OnMouseMove(-1, -1); }
    void OnSetAlpha(unsigned char alpha);
    void OnSetColor(unsigned char, unsigned char, unsigned char) {}

    CSignal_v1<CComponent*> m_SigMovieEnd;
    CSignal_v2<const char*, const char*> m_SigFSCallBack;
    CQelFlasher m_Player;
    CFlash* m_pOwner;
    int m_nMovieEnd = 0;
    std::list<_stFSCallBackData> m_Pending;
    CTexture* m_pTexture = nullptr;
    uint32_t m_uVersion = 0;
    unsigned int m_hEffectSound = 0xffffffffu;
    unsigned int m_hMusic = 0xffffffffu;
    std::vector<CTexture*> m_LayerTextures;
    std::vector<uint32_t> m_LayerVersions;
    int m_nResizeType = 1;
    unsigned char m_uAlpha = 255;
    std::list<CStaticBox*> m_TextBoxes;
    // Quads drawn at the last paint (tests read them).
    int m_nDrawn = 0;
    CRectangle m_rtLastDrawn;
    // Where the last paint laid the movie's own frame (empty when it laid none), and that frame's least alpha:
    // the text layout hides what an opaque frame covers.
    CRectangle m_rtFrame;
    uint8_t m_uFrameLeastAlpha = 0;

private:
    bool DrawFlasher(CQelFlasher& player, CTexture*& texture, uint32_t& version, CRectangle* clip,
                     uint8_t* leastAlpha = nullptr);
    static uint8_t UploadFrame(CTexture*& texture, const uint8_t* pixels, int width, int height);
    static void DeleteTexture(CTexture*& texture);
    unsigned int PlaySound(const std::string& file, int group, int bgmType, bool loop);
    void Unregister();

    CSlot m_slots[13];
    // Cleared when the component goes, so a command handler that deletes its dialog stops the delivery.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
} // namespace gui
