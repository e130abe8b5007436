// The scene shown while the game stage loads the world: loading page, then
// for a first entry or the tutorial one or two movies, then the end.
#pragma once
#include <cstdint>
#include <memory>

// Owns the loading dialog and steps through the loading states, starting in the constructor. The
// owner calls Update and Render each frame and destroys the scene once Update returns false.
// GameLoadingFinished and OnLoadingEvent, called from outside, choose what follows the loading
// page.
class ILoadingDialog;

class CGameLoadingScene
{
public:
    enum EGameLoadingState : std::int32_t {
        GAME_LOADING_STATE_NONE = 0,
        GAME_LOADING_STATE_BEGIN = 1,
        GAME_LOADING_STATE_LOADING = 2,
        GAME_LOADING_STATE_MOVIE1_BEGIN = 3,
        GAME_LOADING_STATE_MOVIE1 = 4,
        GAME_LOADING_STATE_MOVIE2_BEGIN = 5,
        GAME_LOADING_STATE_MOVIE2 = 6,
        GAME_LOADING_STATE_END = 7,
    };

    CGameLoadingScene();
    ~CGameLoadingScene();
    // Not copyable: the scene's own address is the key under which GUI input is disabled.
    CGameLoadingScene(const CGameLoadingScene&) = delete;
    CGameLoadingScene& operator=(const CGameLoadingScene&) = delete;

    // Read only in GameLoadingFinished, so it must be set before that call.
    void SetFirstEnterMode(std::int32_t mode) { m_iFirstEnterMode = mode; }
    void SetInnerState(EGameLoadingState state);
    bool Update(float elapsed);
    void Render();
    void GameLoadingFinished();
    void OnLoadingEvent(unsigned char event);

    EGameLoadingState GetState() const { return m_eState; }
    EGameLoadingState GetPrevState() const { return m_ePrevState; }
    ILoadingDialog* GetDialog() const { return m_pDialog.get(); }

private:
    static void FadeChannels(bool in);
    static void SetInputHandlerActive(bool active);
    static void SetGuiInput(void* key, bool enable);
    void ShowPage(int page);

    EGameLoadingState m_ePrevState = GAME_LOADING_STATE_NONE;
    EGameLoadingState m_eState = GAME_LOADING_STATE_NONE;
    std::int32_t m_iFirstEnterMode = 0;
    std::unique_ptr<ILoadingDialog> m_pDialog;
};
