// Until the engine renders through the GPU layer, the frame is cleared and
// the debug text overlay drawn with SDL's renderer; it can also save the
// presented frame as a PNG.
#pragma once
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

class CVyrPresentacionSdl
{
public:
    ~CVyrPresentacionSdl() { Destroy(); }

    bool Create(SDL_Window* window);
    void Destroy();
    // Clears to the colour, prints the overlay lines top right, presents.
    void Present(unsigned char r, unsigned char g, unsigned char b, const std::vector<std::string>& lines);
    // The next presented frame is also written as a PNG to the path.
    void RequestCapture(const std::string& path) { m_strCapture = path; }
    bool CapturePending() const { return !m_strCapture.empty(); }
    bool IsCreated() const { return m_pRenderer != nullptr; }

private:
    SDL_Renderer* m_pRenderer = nullptr;
    std::string m_strCapture;
    bool WriteCapture();
};
