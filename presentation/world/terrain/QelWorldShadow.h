// A sector's projected shadow: the colour, the projection's half-width,
// the projector matrix and the shadow texture read with the sector.
#pragma once

struct RwTexture;

class CQelWorldShadow
{
public:
    CQelWorldShadow() = default;
    ~CQelWorldShadow();
    CQelWorldShadow(const CQelWorldShadow&) = delete;
    CQelWorldShadow& operator=(const CQelWorldShadow&) = delete;

    // The texture matrix that maps the active camera's camera-space positions into the shadow
    // texture; nothing without a texture or a camera.
    void Update();

    // Opaque mid grey until a record sets it.
    unsigned int m_Color = 0xFF808080u;
    float m_fExtent = 0.0f;
    float m_matLight[4][4] = {};
    float m_matTex[4][4] = {};
    RwTexture* m_pTexture = nullptr;
};
