// The process's text input over SDL: starts and stops entry on a window and
// passes composition and committed text, as UTF-16 wide text, to its listener.
#pragma once
#include "port/input/ITextInput.h"

#include <cstddef>

class CSdlTextInput : public ITextInput
{
public:
    CSdlTextInput() = default;

    void StartTextInput(void* window, const SVyrTextInputProps& props, const void* area) override;
    void StopTextInput(void* window) override;
    void SetTextInputArea(void* window, int x, int y, int width, int height, int cursor) override;
    bool IsTextInputActive(void* window) const override;
    void SetListener(ITextInputListener* listener) override { m_pListener = listener; }
    ITextInputListener* GetListener() const override { return m_pListener; }
    bool ProcessEvent(const void* sdl_event) override;
    void ResetComposition() override;

    const wchar_t* GetComposition() const { return m_Composition; }
    int GetCompositionCursor() const { return m_CompositionCursor; }

private:
    ITextInputListener* m_pListener = nullptr;
    wchar_t m_Composition[256] = {};
    int m_CompositionCursor = 0;
    bool m_bAreaSet = false;
    int m_AreaX = 0, m_AreaY = 0, m_AreaW = 0, m_AreaH = 0, m_AreaCursor = 0;
};

ITextInput* VyrGetTextInput();
// The default window of every text-input call made with a null window.
void VyrSetTextInputWindow(void* window);
// UTF-8 to UTF-16 code units in wchar_t elements, always terminated.
void VyrUtf8ToUtf16(const char* source, wchar_t* destination, std::size_t capacity);
