// Text input: window resolution, SDL text-input properties, composition.
#include "port/input/CSdlTextInput.h"
#include "port/basics/VyrUtf16.h"

#include <SDL3/SDL.h>
#include <atomic>

namespace csdltextinput_detail {

// Runs text entry on an SDL window and hands composition and committed text to a listener as wide
// strings. Calls taking a window resolve it the same way, so starting and stopping with null reach
// the same window only while the default, or the focus, stays unchanged. Events are converted from
// UTF-8 into fixed buffers: composition is kept in the object until text is committed or it is
// reset, while committed text lives just for the callback.
std::atomic<SDL_Window*> s_DefaultWindow{nullptr};

SDL_Window* ResolveWindow(void* window)
{
    // The order is the caller's window, the stored default, then the window with keyboard focus.
    // The result can still be null, so callers check it.
    if (window)
        return static_cast<SDL_Window*>(window);
    if (SDL_Window* w = s_DefaultWindow.load())
        return w;
    return SDL_GetKeyboardFocus();
}

// Names for the log lines; SdlKind maps the same numbers for SDL, so a new kind needs a case in
// both.
const char* KindName(std::uint32_t kind)
{
    switch (kind) {
    case 1: return "nombre";
    case 2: return "password";
    case 3: return "numero";
    default: return "texto";
    }
}

Sint64 SdlKind(std::uint32_t kind)
{
    switch (kind) {
    case 1: return SDL_TEXTINPUT_TYPE_TEXT_NAME;
    case 2: return SDL_TEXTINPUT_TYPE_TEXT_PASSWORD_HIDDEN;
    case 3: return SDL_TEXTINPUT_TYPE_NUMBER;
    default: return SDL_TEXTINPUT_TYPE_TEXT;
    }
}

} // namespace csdltextinput_detail

ITextInput* VyrGetTextInput()
{
    static CSdlTextInput input;
    return &input;
}

void VyrSetTextInputWindow(void* window)
{
    // The window is not owned. Storing null brings back the keyboard-focus fallback.
    csdltextinput_detail::s_DefaultWindow.store(static_cast<SDL_Window*>(window));
}

void CSdlTextInput::StartTextInput(void* window, const SVyrTextInputProps& props, const void* area)
{
    using namespace csdltextinput_detail;
    SDL_Window* w = ResolveWindow(window);
    if (!w) {
        SDL_Log("VYR_TEXTO arranque sin ventana tipo=%s", KindName(props.kind));
        return;
    }
    const SDL_PropertiesID set = SDL_CreateProperties();
    // Creation can fail and give 0; starting with 0 then uses SDL's default properties.
    if (set) {
        SDL_SetNumberProperty(set, SDL_PROP_TEXTINPUT_TYPE_NUMBER, SdlKind(props.kind));
        SDL_SetBooleanProperty(set, SDL_PROP_TEXTINPUT_AUTOCORRECT_BOOLEAN, props.autocorrect);
        SDL_SetBooleanProperty(set, SDL_PROP_TEXTINPUT_MULTILINE_BOOLEAN, props.multiline);
    }
    // The area is set before the start, so SDL already knows it when input begins. Null leaves the
    // previous area in place.
    if (area) {
        const int* r = static_cast<const int*>(area);
        SetTextInputArea(w, r[0], r[1], r[2], r[3], 0);
    }
    const bool ok = SDL_StartTextInputWithProperties(w, set);
    // The set belongs to this call and is destroyed once SDL has started with it.
    if (set)
        SDL_DestroyProperties(set);
    SDL_Log("VYR_TEXTO arranque tipo=%s autocorrect=%d multilinea=%d ok=%d area=(%d,%d,%d,%d) cursor=%d",
            KindName(props.kind), props.autocorrect ? 1 : 0, props.multiline ? 1 : 0, ok ? 1 : 0, m_AreaX, m_AreaY,
            m_AreaW, m_AreaH, m_AreaCursor);
}

void CSdlTextInput::StopTextInput(void* window)
{
    if (SDL_Window* w = csdltextinput_detail::ResolveWindow(window)) {
        SDL_StopTextInput(w);
        SDL_Log("VYR_TEXTO parada ventana=%p", static_cast<void*>(w));
    }
    // Runs even if no window was found, so a leftover composition is still cleared.
    ResetComposition();
}

void CSdlTextInput::SetTextInputArea(void* window, int x, int y, int width, int height, int cursor)
{
    SDL_Window* w = csdltextinput_detail::ResolveWindow(window);
    if (!w)
        return;
    const SDL_Rect rect{x, y, width, height};
    SDL_SetTextInputArea(w, &rect, cursor);
    // Remembered only after a window was found; StartTextInput logs these values.
    m_bAreaSet = true;
    m_AreaX = x;
    m_AreaY = y;
    m_AreaW = width;
    m_AreaH = height;
    m_AreaCursor = cursor;
}

bool CSdlTextInput::IsTextInputActive(void* window) const
{
    SDL_Window* w = csdltextinput_detail::ResolveWindow(window);
    return w && SDL_TextInputActive(w);
}

// Clears the stored composition and sends the listener an empty text, which is its signal that
// composition ended.
void CSdlTextInput::ResetComposition()
{
    m_Composition[0] = 0;
    m_CompositionCursor = 0;
    if (m_pListener)
        m_pListener->OnTextEditing(L"", 0, 0);
}

bool CSdlTextInput::ProcessEvent(const void* sdl_event)
{
    if (!sdl_event)
        return false;
    const auto* e = static_cast<const SDL_Event*>(sdl_event);
    if (e->type == SDL_EVENT_TEXT_EDITING) {
        // Holds at most 255 units and the terminator; longer text is cut. The start and length are
        // passed on as SDL gave them.
        VyrUtf8ToUtf16(e->edit.text, m_Composition, 256);
        m_CompositionCursor = e->edit.start;
        if (m_pListener)
            m_pListener->OnTextEditing(m_Composition, e->edit.start, e->edit.length);
        return true;
    }
    if (e->type == SDL_EVENT_TEXT_INPUT) {
        wchar_t texto[512];
        VyrUtf8ToUtf16(e->text.text, texto, 512);
        // Committed text replaces the composition. The buffer is emptied without an OnTextEditing
        // call, and the listener hears just OnTextInput.
        m_Composition[0] = 0;
        m_CompositionCursor = 0;
        // The text is a local array, so a listener that needs it later must copy it.
        if (m_pListener)
            m_pListener->OnTextInput(texto);
        return true;
    }
    return false;
}

// Decodes one character per pass. For the bytes C3 A9 the first gives 3 and one extra byte, and 3
// shifted by six with 0x29 added gives 0xE9, a single unit.
void VyrUtf8ToUtf16(const char* source, wchar_t* destination, std::size_t capacity)
{
    if (!destination || capacity == 0)
        return;
    // Terminated before the source check, so a null source yields an empty string.
    destination[0] = 0;
    if (!source)
        return;
    const auto* s = reinterpret_cast<const unsigned char*>(source);
    std::size_t n = 0;
    // One element stays reserved for the terminator.
    while (*s && n + 1 < capacity) {
        const unsigned char b = *s;
        int extra;
        std::uint32_t cp;
        if (b < 0x80) {
            destination[n++] = static_cast<wchar_t>(b);
            ++s;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            // A byte that cannot begin a character is skipped and decoding goes on.
            ++s;
            continue;
        }
        bool complete = true;
        for (int i = 1; i <= extra; ++i) {
            // The terminating zero fails this test as well, so a sequence cut off at the end is
            // never read past it. Decoding stops there and keeps what came before.
            if ((s[i] & 0xC0) != 0x80) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (s[i] & 0x3F);
        }
        if (!complete)
            break;
        if (extra == 3 && cp >= 0x10000) {
            // A surrogate pair needs two elements plus the terminator and is never split: with
            // capacity 3 it fits at n = 0, but not at n = 1.
            if (n + 2 >= capacity)
                break;
            destination[n++] = static_cast<wchar_t>(vyr_utf16::HighSurrogate(cp));
            destination[n++] = static_cast<wchar_t>(vyr_utf16::LowSurrogate(cp));
        } else {
            destination[n++] = static_cast<wchar_t>(cp);
        }
        s += extra + 1;
    }
    destination[n] = 0;
}
