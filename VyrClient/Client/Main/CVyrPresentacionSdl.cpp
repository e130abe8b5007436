// SDL renderer stand-in for the engine's clear, character-set print and show.
#include "VyrClient/Client/Main/CVyrPresentacionSdl.h"

#include "core/RsCharsetPrint.h"

#include <SDL3/SDL.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

bool CVyrPresentacionSdl::Create(SDL_Window* window)
{
    if (!window)
        return false;
    // A null driver name lets SDL choose the render driver.
    m_pRenderer = SDL_CreateRenderer(window, nullptr);
    if (!m_pRenderer)
        SDL_Log("VYR presentacion sin renderer: %s", SDL_GetError());
    return m_pRenderer != nullptr;
}

void CVyrPresentacionSdl::Destroy()
{
    if (m_pRenderer)
        SDL_DestroyRenderer(m_pRenderer);
    // Cleared so that the destructor, which calls this again, does not destroy the renderer twice.
    m_pRenderer = nullptr;
}

void CVyrPresentacionSdl::Present(unsigned char r, unsigned char g, unsigned char b,
                                  const std::vector<std::string>& lines)
{
    // Without a renderer nothing is drawn and a requested capture stays pending.
    if (!m_pRenderer)
        return;
    SDL_SetRenderDrawColor(m_pRenderer, r, g, b, 255);
    SDL_RenderClear(m_pRenderer);
    int w = 0, h = 0;
    // Asked for on each frame, so the right-aligned text follows a resized window.
    SDL_GetCurrentRenderOutputSize(m_pRenderer, &w, &h);
    SDL_SetRenderDrawColor(m_pRenderer, 255, 255, 255, 255);
    // Placement 6 (top right), column 0, one row per line: the overlay's rule.
    const std::uint32_t cell = SDL_DEBUG_TEXT_FONT_CHARACTER_SIZE;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::int32_t x = 0, y = 0;
        RsCharsetPrintPlace(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), cell, cell,
                            static_cast<std::uint32_t>(lines[i].size()), 0, static_cast<int>(i), rsPRINTPOSTOPRIGHT,
                            &x, &y);
        SDL_RenderDebugText(m_pRenderer, static_cast<float>(x), static_cast<float>(y), lines[i].c_str());
    }
    // The pixels must be read before SDL_RenderPresent(), after which the back buffer's contents
    // are no longer defined. The path is cleared on success and on failure alike, so a failed
    // capture is not tried again.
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
    // RGBA32 has the bytes in the order R, G, B, A on either endianness, which is what the PNG
    // writer expects for 4 channels. The surface's pitch is passed along because rows may be
    // padded.
    SDL_Surface* rgba = SDL_ConvertSurface(s, SDL_PIXELFORMAT_RGBA32);
    SDL_DestroySurface(s);
    if (!rgba)
        return false;
    const bool ok = stbi_write_png(m_strCapture.c_str(), rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch) != 0;
    SDL_DestroySurface(rgba);
    return ok;
}
