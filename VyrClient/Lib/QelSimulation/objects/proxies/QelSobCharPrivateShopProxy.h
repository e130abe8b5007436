// The private-shop stand shown in place of a player who sells from a shop.
#pragma once

class CQelPLCharacter;
class CQelPLEntity;
class CQelSob;

class CQelSobCharPrivateShopProxy
{
public:
    CQelSobCharPrivateShopProxy() = default;
    ~CQelSobCharPrivateShopProxy();
    CQelSobCharPrivateShopProxy(const CQelSobCharPrivateShopProxy&) = delete;
    CQelSobCharPrivateShopProxy& operator=(const CQelSobCharPrivateShopProxy&) = delete;

    void SetData(CQelSob* owner, CQelPLCharacter* character);
    float GetHeight() const { return m_fHeight; }
    CQelPLEntity* GetStand() const { return m_pStand; }

private:
    CQelPLEntity* m_pStand = nullptr;
    float m_fWidth = 0.0f;
    float m_fHeight = 1.0f;
    float m_fDepth = 0.0f;
};
