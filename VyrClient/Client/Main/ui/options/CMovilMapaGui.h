// The touch map in place of the desktop world map: the map of the avatar's
// zone, or the world overview, panned with a finger and zoomed with two
// buttons, with the avatar's mark and its next quests' targets.
#pragma once

#include <array>
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

class CMovilMapaGui : public CTouchWindow<CMovilMapaGui>, public RWS::CEventHandler
{
public:
    static constexpr float kLogicalWidth = 802.0f, kLogicalHeight = 605.0f, kTextureSize = 1024.0f;
    static constexpr float kZoomMin = 1.0f, kZoomMax = 4.0f;

    CMovilMapaGui();
    ~CMovilMapaGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    // Open, it fills the screen with its dark ground before the map: what lies under it is hidden.
    bool PaintsOpaqueBack() const override { return m_surBackground.IsShow(); }

    void Abrir();
    void Cerrar();
    void Colocar(int iWidth, int iHeight);
    bool ZonaDelAvatar(unsigned int& uiWorld, unsigned int& uiZone, unsigned char& byType, int& iKnown);
    bool CargarMapa(unsigned int uiWorld, unsigned int uiZone, unsigned char byType);
    void CambiarZoom(float fFactor);

    void OnClickCerrar(gui::CComponent* pComponent);
    void OnClickModo(gui::CComponent* pComponent);
    void OnClickMas(gui::CComponent* pComponent);
    void OnClickMenos(gui::CComponent* pComponent);
    void OnPaint();
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int iFlags, int iX, int iY);
    void OnMouseLeave(gui::CComponent* pComponent);

    bool IsLoaded() const { return m_bLoaded; }
    unsigned char GetType() const { return m_byType; }
    float GetZoom() const { return m_fZoom; }
    float GetFit() const { return m_fFit; }
    float GetDesplX() const { return m_fDesplX; }
    float GetDesplY() const { return m_fDesplY; }
    bool GetFollow() const { return m_bFollow; }
    gui::CStaticBox* GetTitle() const { return m_pTitle; }
    gui::CStaticBox* GetSubtitulo() const { return m_pSubtitulo; }
    gui::CButton* GetModeButton() const { return m_pMode; }
    gui::CButton* GetPlusButton() const { return m_pPlus; }
    gui::CButton* GetMinusButton() const { return m_pMinus; }

private:
    void FitMap();
    void Reset();
    // The map's point on the screen; false when the avatar's world is not shown.
    void ToScreen(float fX, float fZ, float& fSx, float& fSy) const;
    bool AvatarOnScreen(float& fSx, float& fSy) const;
    void ReleaseMap();

    CSurfaceGui m_surBackground;
    CSurfaceGui m_surMap;
    CSurfaceGui m_surAvatar;
    std::array<CSurfaceGui, 3> m_asurQuest;

    gui::CPanel* m_pHeader = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pSubtitulo = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pMode = nullptr;
    gui::CButton* m_pPlus = nullptr;
    gui::CButton* m_pMinus = nullptr;

    bool m_bLoaded = false;
    unsigned char m_byType = 255;
    unsigned int m_uiWorld = 0xFFFFFFFF;
    unsigned int m_uiZone = 0xFFFFFFFF;
    float m_fOriginX = 0.0f, m_fOriginZ = 0.0f, m_fEscala = 1.0f;
    int m_iAncho = 1600, m_iAlto = 720;
    float m_fZoom = 1.0f, m_fFit = 1.0f;
    float m_fDesplX = 0.0f, m_fDesplY = 0.0f;
    bool m_bDragging = false;
    int m_iLastX = 0, m_iLastY = 0;
    float m_fAccumulated = 0.0f;
    bool m_bFollow = true;
    bool m_bLinked = false;
    bool m_bUpdating = false;

    gui::CSlot m_slotClose, m_slotMode, m_slotPlus, m_slotMinus;
    gui::CSlot m_slotPaint, m_slotDown, m_slotUp, m_slotMove, m_slotLeave;
};
