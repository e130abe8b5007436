// The platform text-entry interface, its listener and the start properties.
#pragma once
#include <cstdint>

struct SVyrTextInputProps {
    // 1 name, 2 password, 3 number, any other value plain text.
    std::uint32_t kind = 0;
    bool autocorrect = false;
    bool multiline = false;
};

class ITextInputListener
{
public:
    virtual ~ITextInputListener() = default;
    // The current composition; an empty text ends it.
    virtual void OnTextEditing(const wchar_t* text, int start, int length) = 0;
    virtual void OnTextInput(const wchar_t* text) = 0;
};

class ITextInput
{
public:
    virtual ~ITextInput() = default;
    // area: four ints x, y, width, height, or null. A null window is the default window.
    virtual void StartTextInput(void* window, const SVyrTextInputProps& props, const void* area) = 0;
    virtual void StopTextInput(void* window) = 0;
    virtual void SetTextInputArea(void* window, int x, int y, int width, int height, int cursor) = 0;
    virtual bool IsTextInputActive(void* window) const = 0;
    virtual void SetListener(ITextInputListener* listener) = 0;
    virtual ITextInputListener* GetListener() const = 0;
    virtual bool ProcessEvent(const void* sdl_event) = 0;
    virtual void ResetComposition() = 0;
};
