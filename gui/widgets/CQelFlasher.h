// The frame-sequence movie player: a folder of numbered images and a manifest of
// frames, rate, labels, actions, layers, named calls and text boxes. Frames
// advance by elapsed time; only the current image is decoded.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Holds the state of one movie together with its nested layers, which are objects of this same
// type owned through m_Layers. The frame count is the size of m_FrameMap rather than a stored
// number, so an object with an empty map reports 0 frames and a rate of 0. GetPixels passes the
// size and a version back through its reference parameters along with the pointer. Render,
// SetAlpha, SetResizeType and the input handlers have empty bodies, so calling them changes
// nothing.
class CQelFlasher
{
public:
    static const std::string s_strDataRoot;
    static constexpr int kMaxFrameSide = 4096;
    static constexpr float kMaxFrameRate = 1000.0f;
    static constexpr int kMaxLayerDepth = 8;

    enum EAction { ACTION_STOP = 0, ACTION_PLAY = 1, ACTION_GOTO = 2, ACTION_GOTO_LABEL = 3, ACTION_COMMAND = 4 };

    struct sAccion {
        int32_t nType = ACTION_STOP;
        int32_t nFrame = 0;
        int32_t nPlay = 0;
        std::string strText;
        std::string strArgs;
    };
    struct sTexto {
        int32_t x = 0, y = 0, cx = 0, cy = 0, nFontSize = 0;
        uint32_t uColor = 0;
        std::string strName;
        std::string strAlias;
        std::wstring strText;
    };
    struct sInvoke {
        std::string strMethod;
        std::string strArg;
        bool bPlay = false;
        int32_t nLayer = 0;
    };

    CQelFlasher() = default;
    ~CQelFlasher();
    CQelFlasher(const CQelFlasher&) = delete;
    CQelFlasher& operator=(const CQelFlasher&) = delete;

    bool Create(const char* name, int id);
    void Destroy();
    bool Update(float seconds);
    void RestartMovie();
    // Any nonzero argument is stored as 1, so Play(5) makes IsPlay return 1, not 5.
    void Play(int play) { m_nPlaying = play ? 1 : 0; }
    int IsPlay() const { return m_nPlaying; }
    void GotoFrame(int index);
    int GetFrameCount() const { return int(m_FrameMap.size()); }
    // The default of 24 in m_fFrameRate is hidden while there are no frames; a caller that divides
    // by the rate must expect 0.
    float GetFrameRate() const { return m_FrameMap.empty() ? 0.0f : m_fFrameRate; }
    int GetCurrentFrame() const { return m_nCurrentFrame; }
    const uint8_t* GetPixels(int& width, int& height, uint32_t& version);
    const char* Invoke(const char* method, const char* arguments);
    bool SetText(const char* name, const wchar_t* text);
    void SetPosition(int left, int top, int width, int height, int, int, int, int, int);
    void Render() {}
    void SetAlpha(int) {}
    void SetResizeType(int) {}
    void OnMouseMove(int, int) {}
    void OnMouseButton(int, int) {}
    void OnMouseWheel(int) {}
    void OnKeyEvent(int, int) {}

    // Loads a movie folder; also used for layers.
    bool LoadManifest(const std::string& folder, int depth = 0);

    // The class can be neither copied nor moved, so a growing vector could not hold layers by
    // value. The pointers own them: removing one destroys that layer and the layers below it.
    std::vector<std::unique_ptr<CQelFlasher>> m_Layers;
    std::vector<std::string> m_LayerNames;
    std::vector<sInvoke> m_Invokes;
    std::string m_strFolder;
    float m_fFrameRate = 24.0f;
    float m_fElapsed = 0.0f;
    int32_t m_nCurrentFrame = 0;
    std::vector<int32_t> m_FrameMap;
    std::map<std::string, int32_t> m_Labels;
    // The value is a list, so one key can hold several actions and keeps them in the order they
    // were added.
    std::map<int32_t, std::vector<sAccion>> m_Actions;
    std::vector<sTexto> m_Texts;
    std::vector<uint8_t> m_Pixels;
    int m_nPixelWidth = 0;
    int m_nPixelHeight = 0;
    // Starts at -1, which no index from 0 up can equal, so a new object does not pass for one that
    // has image 0 cached.
    int m_nCachedImage = -1;
    uint32_t m_uVersion = 0;
    std::string m_strResult = "undefined";
    int32_t m_aPosition[4] = {0, 0, 0, 0};
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nPlaying = 0;
    int32_t m_nAutoRewind = 0;
    int32_t m_nFrameCallback = 0;
    int32_t m_nUseFont = 0;
    std::string m_strName;
    int32_t m_nId = 0;
    // Images decoded so far, for tests of the decode-once rule.
    int m_nDecodes = 0;

private:
    void RunActions(int index);
    void StopLayersAtStart();
    void ReadLine(const std::string& key, const std::string& value, int depth);
    int ClampFrame(int index) const;
};
