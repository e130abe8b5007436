// What is shown around a character besides its body: so far the name
// plate, which floats the character's height and a half above it.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelPLCharacter;
class CQelPLPlayerName;
class CQelSob;

class CQelSobCharDecorationProxy
{
public:
    // Character shadows are shown (the game option).
    static std::int32_t m_bShadowRender;

    CQelSobCharDecorationProxy() = default;
    ~CQelSobCharDecorationProxy();
    CQelSobCharDecorationProxy(const CQelSobCharDecorationProxy&) = delete;
    CQelSobCharDecorationProxy& operator=(const CQelSobCharDecorationProxy&) = delete;

    void SetData(CQelSob* owner, CQelPLCharacter* character);
    void CreatePLPlayerName();
    CQelPLPlayerName* GetPLPlayerName() const { return m_pPlayerName; }
    // A height of 0 keeps the plate's own height above the position.
    void UpdatePlayerNamePosition(RwV3d& position, float height);
    void Update(float elapsed);

private:
    CQelSob* m_pSobObj = nullptr;
    CQelPLCharacter* m_pCharacter = nullptr;
    float m_fNameHeight = 0.5f;
    RwV3d m_vNamePos{};
    CQelPLPlayerName* m_pPlayerName = nullptr;
};
