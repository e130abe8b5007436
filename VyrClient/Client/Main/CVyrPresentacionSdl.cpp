// SDL renderer stand-in for the engine's clear, character-set print and show.
#include "VyrClient/Client/Main/CVyrPresentacionSdl.h"

#include <SDL3/SDL.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

bool CVyrPresentacionSdl::Create(SDL_Window* window)
{
    if (!window)
        return false;
    m_pRenderer = SDL_CreateRenderer(window, nullptr);
    if (!m_pRenderer)
        SDL_Log("VYR presentacion sin renderer: %s", SDL_GetError());
    return m_pRenderer != nullptr;
}

void CVyrPresentacionSdl::Destroy()
{
    if (m_pRenderer)
        SDL_DestroyRenderer(m_pRenderer);
    m_pRenderer = nullptr;
}

void CVyrPresentacionSdl::Present(unsigned char r, unsigned char g, unsigned char b,
                                  const std::vector<std::string>& lines)
{
    if (!m_pRenderer)
        return;
    SDL_SetRenderDrawColor(m_pRenderer, r, g, b, 255);
    SDL_RenderClear(m_pRenderer);
    int w = 0, h = 0;
    SDL_GetCurrentRenderOutputSize(m_pRenderer, &w, &h);
    SDL_SetRenderDrawColor(m_pRenderer, 255, 255, 255, 255);
    // Top right, one 8 x 8 cell from the edge, a line per row (placement 6).
    const int cell = SDL_DEBUG_TEXT_FONT_CHARACTER_SIZE;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float x = static_cast<float>(w - cell * (static_cast<int>(lines[i].size()) + 1));
        SDL_RenderDebugText(m_pRenderer, x, static_cast<float>(cell * 2 * (static_cast<int>(i) + 1)), lines[i].c_str());
    }
    if (!m_strCapture.empty()) {
        if (WriteCapture())
            SDL_Log("VYR captura %s", m_strCapture.c_str());
        else
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR captura fallo %s: %s", m_strCapture.c_str(), SDL_GetError());
        m_strCapture.clear();
    }
    SDL_RenderPresent(m_pRenderer);
}

bool CVyrPresentacionSdl::WriteCapture()
{
    SDL_Surface* s = SDL_RenderReadPixels(m_pRenderer, nullptr);
    if (!s)
        return false;
    SDL_Surface* rgba = SDL_ConvertSurface(s, SDL_PIXELFORMAT_RGBA32);
    SDL_DestroySurface(s);
    if (!rgba)
        return false;
    const bool ok = stbi_write_png(m_strCapture.c_str(), rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch) != 0;
    SDL_DestroySurface(rgba);
    return ok;
}
