// The digit pictures of the damage numbers.
#include "presentation/effects/QelPLDamageBox.h"

#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLResourceManager.h"

#include <cstdio>

RwTexture* CQelPLDamageBox::m_ppTexture[kPictureKinds * kDigits] = {};

namespace {

constexpr const char* kTextureFolders =
    ".\\Texture\\verav\\Planet\\;.\\Texture\\Effect\\;.\\Texture\\character\\;.\\Texture\\Effect\\text\\;"
    ".\\Texture\\Effect\\qest_icon\\;";

// The file of a digit's picture; the first damage digit of players is spelt in lower case.
void PictureName(int kind, int digit, char (&name)[32])
{
    static constexpr const char* kPrefixes[CQelPLDamageBox::kPictureKinds] = {"Pc", "Mob", "PcHeal", "MobHeal"};
    if (kind == 0 && digit == 0)
        std::snprintf(name, sizeof name, "pc_0.png");
    else
        std::snprintf(name, sizeof name, "%s_%d.png", kPrefixes[kind], digit);
}

} // namespace

void CQelPLDamageBox::CreateResource()
{
    if (m_ppTexture[0] != nullptr) {
        RWS_ASSERT(false, "CQelPLDamageBox::CreateResource => resource created!!!");
        // The earlier pictures go first, so that loading again does not leak them.
        DestroyResource();
    }
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    for (int kind = 0; kind < kPictureKinds; ++kind)
        for (int digit = 0; digit < kDigits; ++digit) {
            char name[32];
            PictureName(kind, digit, name);
            m_ppTexture[kind * kDigits + digit] = resources->LoadTexture(name, kTextureFolders);
        }
}

void CQelPLDamageBox::DestroyResource()
{
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    for (RwTexture*& texture : m_ppTexture) {
        if (texture != nullptr)
            resources->UnLoadTexture(texture);
        texture = nullptr;
    }
}
