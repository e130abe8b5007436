// The scripted user's steps, run frame by frame from the SDL iteration.
#include "VyrClient/Client/Main/shell/CVyrUserScript.h"

#include <algorithm>
#include <cstdlib>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogIds.h"
#include "VyrClient/Client/Main/ui/item/CBagBaseGui.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/protocol/core/CPacketProc.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "VyrClient/Client/Main/shell/VyrFixedFrame.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLEntity.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/QelStringConvert.h"
#include "gui/core/CPos.h"
#include "port/basics/VyrRegularFile.h"

#include <SDL3/SDL.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace cvyruserscript_detail {

// The user's own lines are not what it waits for.
constexpr std::string_view kOwnPrefix = "VYR script";
constexpr std::string_view kHistoryPrefix = "VYR ";
constexpr std::size_t kKeptLines = 20000;

std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool Integer(std::string_view text, int* value)
{
    const auto r = std::from_chars(text.data(), text.data() + text.size(), *value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// An opcode as a road writes it: decimal or 0x hex.
bool Opcode(const std::string& text, std::uint16_t* opcode)
{
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* a = text.data() + (hex ? 2 : 0);
    unsigned value = 0;
    const auto r = std::from_chars(a, text.data() + text.size(), value, hex ? 16 : 10);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || value > 0xFFFF)
        return false;
    *opcode = static_cast<std::uint16_t>(value);
    return true;
}

// A dialog's button by the text it shows, as the player reads it: `<dialog> "<text>"`, the text in
// double quotes, spaces and all.
bool ButtonByText(const std::string& rest, std::string* dialog, std::string* text)
{
    const auto gap = rest.find_first_of(" \t");
    if (gap == std::string::npos)
        return false;
    const auto quote = rest.find_first_not_of(" \t", gap);
    if (quote == std::string::npos || rest[quote] != '"' || rest.size() < quote + 3 || rest.back() != '"' ||
        rest.find('"', quote + 1) != rest.size() - 1)
        return false;
    *dialog = rest.substr(0, gap);
    *text = rest.substr(quote + 1, rest.size() - quote - 2);
    return true;
}

bool IsWait(const std::string& verb)
{
    return verb == "wait" || verb == "seen" || verb == "wait_items" || verb == "reply";
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string p; in >> p;)
        words.push_back(p);
    return words;
}

SDL_WindowID Window()
{
    if (SDL_Window* w = SDL_GetKeyboardFocus())
        return SDL_GetWindowID(w);
    int windowCount = 0;
    SDL_Window** windows = SDL_GetWindows(&windowCount);
    const SDL_WindowID id = windows && windowCount > 0 ? SDL_GetWindowID(windows[0]) : 0;
    SDL_free(windows);
    return id;
}

void PushMouse(Uint32 eventType, float x, float y, Uint8 mouseButton = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = eventType;
    e.button.timestamp = SDL_GetTicksNS();
    e.button.windowID = Window();
    e.button.button = mouseButton;
    e.button.down = eventType == SDL_EVENT_MOUSE_BUTTON_DOWN;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMotion(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_MOTION;
    e.motion.timestamp = SDL_GetTicksNS();
    e.motion.windowID = Window();
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushWheel(float x, float y, float notches)
{
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_WHEEL;
    e.wheel.timestamp = SDL_GetTicksNS();
    e.wheel.windowID = Window();
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = notches;
    e.wheel.mouse_x = x;
    e.wheel.mouse_y = y;
    SDL_PushEvent(&e);
}

// A finger event at a window point: SDL gives its position as a share of the
// window (the headless size when there is none).
void PushFinger(Uint32 eventType, SDL_FingerID finger, float x, float y)
{
    const SDL_WindowID id = Window();
    int w = 1024, h = 768;
    if (SDL_Window* sdlWindow = SDL_GetWindowFromID(id))
        SDL_GetWindowSize(sdlWindow, &w, &h);
    SDL_Event e{};
    e.type = eventType;
    e.tfinger.timestamp = SDL_GetTicksNS();
    e.tfinger.windowID = id;
    e.tfinger.touchID = 1;
    e.tfinger.fingerID = finger;
    e.tfinger.x = w > 0 ? x / static_cast<float>(w) : 0.0f;
    e.tfinger.y = h > 0 ? y / static_cast<float>(h) : 0.0f;
    e.tfinger.pressure = eventType == SDL_EVENT_FINGER_UP ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
}

void PushKey(Uint32 eventType, SDL_Keycode keyCode)
{
    SDL_Event e{};
    e.type = eventType;
    e.key.timestamp = SDL_GetTicksNS();
    e.key.windowID = Window();
    e.key.key = keyCode;
    e.key.scancode = SDL_GetScancodeFromKey(keyCode, nullptr);
    e.key.down = eventType == SDL_EVENT_KEY_DOWN;
    SDL_PushEvent(&e);
}

} // namespace cvyruserscript_detail

using namespace cvyruserscript_detail;

CVyrUserScript::~CVyrUserScript()
{
    if (m_bListening)
        SDL_SetLogOutputFunction(m_pfnPrevious, m_pPreviousData);
}

bool CVyrUserScript::Load(const std::string& file)
{
    std::ifstream in;
    if (vyr_fs::IsRegularFilePath(file))
        in.open(file, std::ios::binary);
    if (!in.is_open()) {
        m_strError = "cannot read " + file;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file);
}

bool CVyrUserScript::LoadText(const std::string& text, const std::string& scriptName)
{
    m_strName = scriptName;
    m_Steps.clear();
    m_iStep = 0;
    m_bStopped = false;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto gap = line.find_first_of(" \t");
        SStep step{line.substr(0, gap), gap == std::string::npos ? "" : Trim(line.substr(gap)),
                   lineNumber, line};
        const std::vector<std::string> args = Words(step.rest);
        int n = 0;
        std::uint16_t op = 0;
        std::string dialog, text;
        const bool valid =
            ((step.verb == "click" || step.verb == "point") && ButtonByText(step.rest, &dialog, &text)) ||
            ((step.verb == "wait" || step.verb == "seen") && !step.rest.empty()) ||
            (step.verb == "frames" && args.size() == 1 && Integer(args[0], &n) && n >= 0) ||
            ((step.verb == "click" || step.verb == "point") && args.size() == 2) ||
            // A world object by its handle, the point that far above its feet (in hundredths).
            ((step.verb == "click" || step.verb == "point") && args.size() == 3 && args[0] == "item" &&
             Integer(args[2], &n) && n >= 0) ||
            // A bag window's cell by the item it holds, its handle: wherever the earlier roads left it.
            ((step.verb == "click" || step.verb == "point") && args.size() == 3 && args[1] == "item") ||
            ((step.verb == "click" || step.verb == "point") && args.size() == 4 && Integer(args[2], &n) && n >= 0 &&
             Integer(args[3], &n) && n >= 0) ||
            // With control held from the press to past the release.
            (step.verb == "click" && args.size() >= 3 && args[0] == "ctrl" &&
             (args.size() == 3 ||
              (args.size() == 5 && Integer(args[3], &n) && n >= 0 && Integer(args[4], &n) && n >= 0))) ||
            ((step.verb == "finger" || step.verb == "tap") && args.size() == 2 && Integer(args[0], &n) &&
             Integer(args[1], &n)) ||
            (step.verb == "finger" && args.size() == 1 && args[0] == "up") ||
            (step.verb == "text" && !step.rest.empty()) ||
            ((step.verb == "key" || step.verb == "press" || step.verb == "release") && args.size() == 1) ||
            (step.verb == "pause" && args.size() == 1 && Integer(args[0], &n) && n >= 0) ||
            (step.verb == "shot" && args.size() == 1) ||
            (step.verb == "touch" && args.size() == 1 && (args[0] == "yes" || args[0] == "no")) ||
            (step.verb == "back_to_back" && args.size() == 1 && (args[0] == "yes" || args[0] == "no")) ||
            (step.verb == "skill" && args.size() == 1 && Integer(args[0], &n) && n >= 1 &&
             n <= CQelSkillContainer::kSkillSlots) ||
            (step.verb == "move" && (args.size() == 4 || args.size() == 5) && Integer(args[1], &n) &&
             Integer(args[3], &n)) ||
            (step.verb == "drag" && args.size() == 5 && (args[0] == "left" || args[0] == "right") &&
             Integer(args[1], &n) && Integer(args[2], &n) && Integer(args[3], &n) && Integer(args[4], &n)) ||
            // Pressed and let go on a dialog's component (a right click on a window's slot).
            (step.verb == "drag" && (args.size() == 3 || args.size() == 5) &&
             (args[0] == "left" || args[0] == "right") && !Integer(args[2], &n) &&
             (args.size() == 3 || (Integer(args[3], &n) && n >= 0 && Integer(args[4], &n) && n >= 0))) ||
            (step.verb == "drag" && args.size() == 4 && (args[0] == "left" || args[0] == "right") &&
             args[2] == "item") ||
            // The wheel turned n notches (positive away from the user) with the pointer at a point.
            (step.verb == "wheel" && args.size() >= 3 && Integer(args.back(), &n) && n != 0) ||
            // A mouse button held at a point for some frames (a long press).
            (step.verb == "hold" && args.size() == 4 && (args[0] == "left" || args[0] == "right") &&
             Integer(args[1], &n) && Integer(args[2], &n) && Integer(args[3], &n) && n >= 0) ||
            ((step.verb == "skip" || step.verb == "wait_items" || step.verb == "quit") && args.empty()) ||
            (step.verb == "reply" && (args.size() == 1 || args.size() == 2) && Opcode(args[0], &op) &&
             (args.size() == 1 || (Integer(args[1], &n) && n >= 1)));
        if (!valid) {
            m_strError = scriptName + ":" + std::to_string(lineNumber) + ": invalid step: " + line;
            m_Steps.clear();
            return false;
        }
        if (step.verb == "reply") {
            Opcode(args[0], &step.opcode);
            for (int j = static_cast<int>(m_Steps.size()) - 1; j >= 0 && step.since < 0; --j)
                if (!IsWait(m_Steps[j].verb) && m_Steps[j].verb != "frames" && m_Steps[j].verb != "pause")
                    step.since = j;
        }
        m_Steps.push_back(std::move(step));
    }
    m_RepliesSince.assign(m_Steps.size(), 0);
    return true;
}

void CVyrUserScript::ListenToLog()
{
    if (m_bListening)
        return;
    SDL_GetLogOutputFunction(&m_pfnPrevious, &m_pPreviousData);
    SDL_SetLogOutputFunction(LogOutput, this);
    m_bListening = true;
}

void CVyrUserScript::LogOutput(void* userData, int category, SDL_LogPriority priority, const char* message)
{
    auto* self = static_cast<CVyrUserScript*>(userData);
    if (self->m_pfnPrevious)
        self->m_pfnPrevious(self->m_pPreviousData, category, priority, message);
    if (!message || std::string_view(message).starts_with(kOwnPrefix))
        return;
    std::lock_guard<std::mutex> lock(self->m_Mutex);
    if (self->m_Lines.size() >= kKeptLines)
        self->m_Lines.pop_front();
    self->m_Lines.emplace_back(message);
    if (!std::string_view(message).starts_with(kHistoryPrefix))
        return;
    if (self->m_History.size() >= kKeptLines)
        self->m_History.pop_front();
    self->m_History.emplace_back(message);
}

// Lines up to the one found are used up, so the next wait looks after it.
bool CVyrUserScript::LineSeen(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    while (!m_Lines.empty()) {
        const bool es = m_Lines.front().find(text) != std::string::npos;
        m_Lines.pop_front();
        if (es)
            return true;
    }
    return false;
}

bool CVyrUserScript::LineEverSeen(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return std::ranges::any_of(m_History, [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void CVyrUserScript::Advance()
{
    const std::uint64_t now = m_pfnClock();
    if (m_uiFrames++ == 0)
        m_uiStart = now;
    while (!Finished()) {
        const SStep& step = m_Steps[m_iStep];
        if (m_uiStepSince == 0) {
            m_uiStepSince = now + 1; // 0 is "not begun"
            m_uiStepFrame = m_uiFrames;
            // The answers the later respuesta steps wait for are counted from this step's first frame on: a
            // drag's or a held key's answer may come while it lasts.
            for (std::size_t k = m_iStep + 1; k < m_Steps.size(); ++k)
                if (m_Steps[k].since == static_cast<int>(m_iStep))
                    m_RepliesSince[k] = CPacketProc::GetInstance()->ReceivedCount(m_Steps[k].opcode);
        }
        const bool wait = IsWait(step.verb);
        if (const std::uint64_t frames = m_uiFrames - m_uiStepFrame;
            wait && WaitOverdue(now + 1 - m_uiStepSince, frames)) {
            Fail(step, "nothing in " + std::to_string((now + 1 - m_uiStepSince) / 1000) + " s and " +
                           std::to_string(frames) + " frames");
            return;
        }
        if (!Run(step))
            return;
        const std::uint64_t ms = now + 1 - m_uiStepSince;
        if (wait) {
            m_uiMsWaiting += ms;
            SDL_Log("VYR script %s:%d done in %llu ms, %llu frames, at %llu ms", m_strName.c_str(), step.line,
                    static_cast<unsigned long long>(ms),
                    static_cast<unsigned long long>(m_uiFrames - m_uiStepFrame),
                    static_cast<unsigned long long>(now - m_uiStart));
        } else if (step.verb == "frames" || step.verb == "pause") {
            m_uiMsInFrames += ms;
        }
        m_uiStepSince = 0;
        if (++m_iStep == m_Steps.size()) {
            SDL_Log("VYR script finished (%zu steps)", m_Steps.size());
            SDL_Log("VYR script times: %llu frames in %llu ms; %llu ms in waits, %llu ms in fixed frames",
                    static_cast<unsigned long long>(m_uiFrames), static_cast<unsigned long long>(now - m_uiStart),
                    static_cast<unsigned long long>(m_uiMsWaiting), static_cast<unsigned long long>(m_uiMsInFrames));
        }
    }
}

bool CVyrUserScript::Run(const SStep& step)
{
    if (step.verb == "wait" || step.verb == "seen") {
        if (!m_bWaitAnnounced) {
            SDL_Log("VYR script %s:%d waiting for \"%s\"", m_strName.c_str(), step.line, step.rest.c_str());
            m_bWaitAnnounced = true;
        }
        if (!(step.verb == "wait" ? LineSeen(step.rest) : LineEverSeen(step.rest)))
            return false;
        m_bWaitAnnounced = false;
        return true;
    }
    // Under fixed frames a pause is the frames that make its time: the clock would race them.
    if (step.verb == "frames" || (step.verb == "pause" && m_fFixedFrame > 0.0f)) {
        if (m_iFramesAwaited < 0) {
            int n = 0;
            Integer(step.rest, &n);
            m_iStepFrames = step.verb == "frames" ? n : static_cast<int>(VyrFixedFrame_Frames(n, m_fFixedFrame));
            m_iFramesAwaited = m_iStepFrames;
        }
        if (m_iFramesAwaited-- > 0)
            return false;
        m_iFramesAwaited = -1;
        return true;
    }
    if (step.verb == "click")
        return Click(step);
    if (step.verb == "drag")
        return Drag(step);
    if (step.verb == "hold")
        return Hold(step);
    if (step.verb == "finger" || step.verb == "tap")
        return Finger(step);
    // The pointer rests there, no button pressed: what a window shows under it.
    if (step.verb == "point") {
        float x = 0.0f, y = 0.0f;
        if (!ClickPoint(step.rest, &x, &y)) {
            Fail(step, "not on screen: " + step.rest);
            return false;
        }
        SDL_Log("VYR script %s:%d point %s at (%.0f,%.0f)", m_strName.c_str(), step.line, step.rest.c_str(), x, y);
        PushMotion(x, y);
        return true;
    }
    if (step.verb == "wheel")
        return Wheel(step);
    if (step.verb == "wait_items") {
        const CIconMoveManager* drag = CIconMoveManager::GetInstance();
        return drag && drag->IsEnable();
    }
    // Counted from the first frame of the step the user did before it (or, with none, from its own): that
    // step's input is read after the frame's steps, so its answer cannot come before.
    if (step.verb == "reply") {
        const std::vector<std::string> args = Words(step.rest);
        std::uint16_t opcode = 0;
        int windowCount = 1;
        Opcode(args[0], &opcode);
        if (args.size() == 2)
            Integer(args[1], &windowCount);
        const std::uint64_t readCount = CPacketProc::GetInstance()->ReceivedCount(opcode);
        if (!m_bWaitAnnounced) {
            SDL_Log("VYR script %s:%d waiting for %s", m_strName.c_str(), step.line, step.text.c_str());
            m_uiRepliesBefore = step.since >= 0 ? m_RepliesSince[m_iStep] : readCount;
            m_bWaitAnnounced = true;
        }
        if (readCount - m_uiRepliesBefore < static_cast<std::uint64_t>(windowCount))
            return false;
        m_bWaitAnnounced = false;
        return true;
    }
    if (step.verb == "pause") {
        int ms = 0;
        Integer(step.rest, &ms);
        if (m_uiPauseUntil == 0)
            m_uiPauseUntil = m_pfnClock() + static_cast<std::uint64_t>(ms);
        if (m_pfnClock() < m_uiPauseUntil)
            return false;
        m_uiPauseUntil = 0;
        return true;
    }
    if (step.verb == "shot") {
        const char* folder = std::getenv("VYR_SHOTS");
        const bool bare = step.rest.find('/') == std::string::npos;
        m_strCapture = bare && folder && *folder ? std::string(folder) + "/" + step.rest : step.rest;
        return true;
    }
    if (step.verb == "quit")
        return Quit(step);
    SDL_Log("VYR script %s:%d %s %s", m_strName.c_str(), step.line, step.verb.c_str(), step.rest.c_str());
    if (step.verb == "skill")
        return Skill(step);
    if (step.verb == "move")
        return Move(step);
    if (step.verb == "back_to_back") {
        // Under fixed frames only, whose game time is their count: the steps after see the same frames, sooner.
        // "no" gives back the pacing the run was started with.
        const char* backToBack = std::getenv("VYR_BACK_TO_BACK");
        const bool backToBackFromStart = backToBack && std::string_view(backToBack) == "1";
        if (CQelApplication* app = CQelApplication::m_pInstance)
            app->SetBackToBackFrames(m_fFixedFrame > 0.0f && (step.rest == "yes" || backToBackFromStart));
        return true;
    }
    if (step.verb == "touch") {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->SetTouchRoutesOn(step.rest == "yes");
        return true;
    }
    if (step.verb == "skip") {
        CQelSLEventGenerator::ESCinNarrationMode();
        return true;
    }
    if (step.verb == "text") {
        SDL_Event e{};
        e.type = SDL_EVENT_TEXT_INPUT;
        e.text.timestamp = SDL_GetTicksNS();
        e.text.windowID = Window();
        // The step's own text outlives the event's trip through the queue.
        e.text.text = step.rest.c_str();
        SDL_PushEvent(&e);
        return true;
    }
    const SDL_Keycode keyCode = SDL_GetKeyFromName(step.rest.c_str());
    if (keyCode == SDLK_UNKNOWN) {
        Fail(step, "unknown key");
        return false;
    }
    if (step.verb != "release")
        PushKey(SDL_EVENT_KEY_DOWN, keyCode);
    if (step.verb != "press")
        PushKey(SDL_EVENT_KEY_UP, keyCode);
    return true;
}

// The close a window manager sends for the window, as when the user closes
// it; the boot ends the run on it. A capture asked for in this frame is taken first.
bool CVyrUserScript::Quit(const SStep& step)
{
    if (!m_strCapture.empty())
        return false;
    SDL_Log("VYR script %s:%d quit", m_strName.c_str(), step.line);
    if (const char* png = std::getenv("VYR_SHOT"); png && *png)
        m_strCapture = png;
    SDL_Event e{};
    const SDL_WindowID sdlWindow = Window();
    e.type = sdlWindow ? SDL_EVENT_WINDOW_CLOSE_REQUESTED : SDL_EVENT_QUIT;
    e.window.timestamp = SDL_GetTicksNS();
    e.window.windowID = sdlWindow;
    SDL_PushEvent(&e);
    return true;
}

// The quick slot's key uses the skill on the avatar's target; a refusal is
// the player's message, not a fault of the script.
bool CVyrUserScript::Skill(const SStep& step)
{
    int slotIndex = 0;
    Integer(step.rest, &slotIndex);
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelSob* skill = avatar ? avatar->GetSkillContainer()->GetSkill(slotIndex - 1) : nullptr;
    CQelSobIcon* iconSob = skill ? skill->GetIcon() : nullptr;
    if (!iconSob) {
        Fail(step, "no skill in that slot");
        return false;
    }
    const int used = iconSob->Use(avatar->GetTargetID(), 255);
    SDL_Log("VYR script skill %d %s", slotIndex, used ? "used" : "refused");
    return true;
}

namespace vyruserscript_place {

// A place word and its slot as the drag names them: the place, the parent
// serial (the bag's for a bag's slot) and the item lying there.
struct SPlace {
    EPlace place = PLACE_NONE;
    std::uint32_t parent = 0xFFFFFFFF;
    std::uint8_t slot = 0;
    std::uint32_t item = 0xFFFFFFFF;
};

bool Place(const std::string& word, int slotIndex, SPlace* placeOut)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || slotIndex < 0 || slotIndex > 255)
        return false;
    CQelInventory* inventory = avatar->GetInventory();
    placeOut->slot = static_cast<std::uint8_t>(slotIndex);
    if (word == "equipment" && slotIndex < EQUIP_SLOT_TYPE_COUNT) {
        placeOut->place = PLACE_EQUIP;
        placeOut->item = inventory->GetEquipItem(slotIndex);
        return true;
    }
    if (word == "slot" && slotIndex < CQelInventory::kBagSlots) {
        placeOut->place = PLACE_BAGSLOT;
        placeOut->item = inventory->GetBagItem(slotIndex);
        return true;
    }
    if (word.size() == 4 && word.rfind("bag", 0) == 0 && word[3] >= '0' && word[3] <= '4') {
        placeOut->place = PLACE_BAGCHILD;
        placeOut->parent = inventory->GetBagItem(word[3] - '0');
        auto* bag = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(placeOut->parent));
        if (!bag)
            return false;
        placeOut->item = bag->GetChildSerial(slotIndex);
        return true;
    }
    return false;
}

} // namespace vyruserscript_place

// The drag's own two calls: a refusal is the player's message, not a fault of the script.
bool CVyrUserScript::Move(const SStep& step)
{
    const std::vector<std::string> args = Words(step.rest);
    int since = 0, until = 0, amount = 0;
    vyruserscript_place::SPlace source, destination;
    if (args.size() < 4 || !Integer(args[1], &since) || !Integer(args[3], &until) ||
        !vyruserscript_place::Place(args[0], since, &source) || !vyruserscript_place::Place(args[2], until, &destination)) {
        Fail(step, "invalid places: " + step.rest);
        return false;
    }
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(source.item));
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (!item || !drag) {
        Fail(step, "no item at " + args[0] + " " + args[1]);
        return false;
    }
    const CQelSobItemAttr* attr = item->GetItemAttr();
    if (args.size() < 5 || !Integer(args[4], &amount))
        amount = attr ? attr->m_byStackCount : 1;
    const int pickedUp =
        drag->IconMovePickUp(source.item, source.place, source.slot, static_cast<std::uint32_t>(amount), nullptr);
    const int placed = pickedUp ? drag->IconMovePutDown(destination.place, destination.parent, destination.slot) : 0;
    SDL_Log("VYR script move %s", placed ? "asked" : pickedUp ? "refused" : "held");
    return true;
}

// Pressed in one frame and released in the next, as a finger or a mouse does.
bool CVyrUserScript::Click(const SStep& step)
{
    const std::string_view ctrl = "ctrl ";
    const bool withControl = step.rest.starts_with(ctrl);
    // Let go a frame after the release, once the release has been read.
    if (m_bControlPending) {
        SDL_SetModState(static_cast<SDL_Keymod>(m_uiModBefore));
        m_bControlPending = false;
        return true;
    }
    if (m_bReleasePending) {
        PushMouse(SDL_EVENT_MOUSE_BUTTON_UP, m_fReleaseX, m_fReleaseY);
        m_bReleasePending = false;
        m_bControlPending = withControl;
        return !withControl;
    }
    const std::string where = withControl ? Trim(step.rest.substr(ctrl.size())) : step.rest;
    // A click on a thing that is still loading waits until it shows, so it is never a click on nothing.
    if (ObjectNotShownYet(where))
        return false;
    if (!ClickPoint(where, &m_fReleaseX, &m_fReleaseY)) {
        Fail(step, "not on screen: " + where);
        return false;
    }
    SDL_Log("VYR script %s:%d click %s at (%.0f,%.0f)", m_strName.c_str(), step.line, step.rest.c_str(), m_fReleaseX,
            m_fReleaseY);
    if (withControl) {
        m_uiModBefore = SDL_GetModState();
        SDL_SetModState(static_cast<SDL_Keymod>(m_uiModBefore | SDL_KMOD_LCTRL));
    }
    PushMotion(m_fReleaseX, m_fReleaseY);
    PushMouse(SDL_EVENT_MOUSE_BUTTON_DOWN, m_fReleaseX, m_fReleaseY);
    m_bReleasePending = true;
    return false;
}

// A drag with either button: pressed at the first point, moved a step a
// frame to the second, released there. On a component it is pressed and
// released in place.
bool CVyrUserScript::Drag(const SStep& step)
{
    constexpr int kSteps = 10;
    const std::vector<std::string> args = Words(step.rest);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const bool onComponent = !Integer(args[2], &y0);
    if (!onComponent) {
        Integer(args[1], &x0);
        Integer(args[3], &x1);
        Integer(args[4], &y1);
    } else if (m_iDrag == 0) {
        // Found once, at the press: the release stays where the press was even if the window moves.
        float x = 0.0f, y = 0.0f;
        if (!ClickPoint(step.rest.substr(step.rest.find_first_of(" \t")), &x, &y)) {
            Fail(step, "not on screen: " + step.rest);
            return false;
        }
        m_iDragX = static_cast<int>(x);
        m_iDragY = static_cast<int>(y);
    }
    if (onComponent) {
        x0 = x1 = m_iDragX;
        y0 = y1 = m_iDragY;
    }
    const Uint8 mouseButton = args[0] == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    const int i = m_iDrag++;
    if (i == 0) {
        SDL_Log("VYR script %s:%d drag %s", m_strName.c_str(), step.line, step.rest.c_str());
        PushMotion(static_cast<float>(x0), static_cast<float>(y0));
        PushMouse(SDL_EVENT_MOUSE_BUTTON_DOWN, static_cast<float>(x0), static_cast<float>(y0), mouseButton);
        return false;
    }
    const float t = static_cast<float>(std::min(i, kSteps)) / kSteps;
    const float x = static_cast<float>(x0) + t * static_cast<float>(x1 - x0);
    const float y = static_cast<float>(y0) + t * static_cast<float>(y1 - y0);
    if (i <= kSteps) {
        PushMotion(x, y);
        return false;
    }
    PushMouse(SDL_EVENT_MOUSE_BUTTON_UP, x, y, mouseButton);
    m_iDrag = 0;
    return true;
}

// One event a notch, as a wheel gives them: a list scrolls a line for each.
bool CVyrUserScript::Wheel(const SStep& step)
{
    const std::string& rest = step.rest;
    const auto lastGap = rest.find_last_of(" \t");
    const std::string where = Trim(rest.substr(0, lastGap));
    int notches = 0;
    Integer(rest.substr(lastGap + 1), &notches);
    float x = 0.0f, y = 0.0f;
    if (!ClickPoint(where, &x, &y)) {
        Fail(step, "not on screen: " + where);
        return false;
    }
    SDL_Log("VYR script %s:%d wheel %s at (%.0f,%.0f)", m_strName.c_str(), step.line, rest.c_str(), x, y);
    PushMotion(x, y);
    for (int i = 0; i < std::abs(notches); ++i)
        PushWheel(x, y, notches > 0 ? 1.0f : -1.0f);
    return true;
}

bool CVyrUserScript::Hold(const SStep& step)
{
    const std::vector<std::string> args = Words(step.rest);
    int x = 0, y = 0, frames = 0;
    Integer(args[1], &x);
    Integer(args[2], &y);
    Integer(args[3], &frames);
    const Uint8 mouseButton = args[0] == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    const int i = m_iDrag++;
    if (i == 0) {
        SDL_Log("VYR script %s:%d hold %s", m_strName.c_str(), step.line, step.rest.c_str());
        PushMotion(static_cast<float>(x), static_cast<float>(y));
        PushMouse(SDL_EVENT_MOUSE_BUTTON_DOWN, static_cast<float>(x), static_cast<float>(y), mouseButton);
        return false;
    }
    if (i <= frames)
        return false;
    PushMouse(SDL_EVENT_MOUSE_BUTTON_UP, static_cast<float>(x), static_cast<float>(y), mouseButton);
    m_iDrag = 0;
    return true;
}

// The held finger lands on its first step, moves on the next ones and lifts
// on "up"; a tap is another finger, down in one frame and up in the next,
// so it can come while the first one is held.
bool CVyrUserScript::Finger(const SStep& step)
{
    constexpr SDL_FingerID kHeld = 1, kTap = 2;
    const std::vector<std::string> args = Words(step.rest);
    if (step.verb == "tap" && m_bTouchPending) {
        PushFinger(SDL_EVENT_FINGER_UP, kTap, m_fTapX, m_fTapY);
        m_bTouchPending = false;
        return true;
    }
    SDL_Log("VYR script %s:%d %s %s", m_strName.c_str(), step.line, step.verb.c_str(), step.rest.c_str());
    if (args.size() == 1) {
        if (m_bFingerDown)
            PushFinger(SDL_EVENT_FINGER_UP, kHeld, m_fFingerX, m_fFingerY);
        m_bFingerDown = false;
        return true;
    }
    int x = 0, y = 0;
    Integer(args[0], &x);
    Integer(args[1], &y);
    if (step.verb == "tap") {
        m_fTapX = static_cast<float>(x);
        m_fTapY = static_cast<float>(y);
        PushFinger(SDL_EVENT_FINGER_DOWN, kTap, m_fTapX, m_fTapY);
        m_bTouchPending = true;
        return false;
    }
    m_fFingerX = static_cast<float>(x);
    m_fFingerY = static_cast<float>(y);
    PushFinger(m_bFingerDown ? SDL_EVENT_FINGER_MOTION : SDL_EVENT_FINGER_DOWN, kHeld, m_fFingerX, m_fFingerY);
    m_bFingerDown = true;
    return true;
}

namespace cvyruserscript_detail {

gui::CComponent* ButtonShowing(gui::CComponent* root, const std::wstring& text)
{
    for (gui::CComponent* child : root->GetChildren()) {
        auto* button = dynamic_cast<gui::CButton*>(child);
        if (button && button->IsVisibleTruly() && button->GetTextComponent() &&
            button->GetTextComponent()->GetText() == text)
            return button;
        if (gui::CComponent* inside = ButtonShowing(child, text))
            return inside;
    }
    return nullptr;
}

} // namespace cvyruserscript_detail

bool CVyrUserScript::ObjectNotShownYet(const std::string& rest) const
{
    const std::vector<std::string> args = Words(rest);
    if ((args.size() != 2 && args.size() != 3) || args[0] != "item")
        return false;
    char* end = nullptr;
    const auto serial = static_cast<std::uint32_t>(std::strtoul(args[1].c_str(), &end, 0));
    CQelSob* sob = end && *end == '\0' ? CQelSobManager::Find(serial) : nullptr;
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    CQelPLEntity* shown = proxy ? proxy->GetPLMainEntity() : nullptr;
    return shown && sob->IsVisible() && !shown->IsVisible(0);
}

bool CVyrUserScript::ClickPoint(const std::string& rest, float* x, float* y) const
{
    std::vector<std::string> args = Words(rest);
    // A button by its text: no component has a name with a space, so it is looked for by what it shows.
    if (std::string dialog, text; ButtonByText(rest, &dialog, &text))
        args = {dialog, text};
    // A thing in the world by its handle, the point that far above its feet (in hundredths) or, without
    // one, the middle of its height, where the camera shows it.
    if ((args.size() == 2 || args.size() == 3) && args[0] == "item") {
        char* end = nullptr;
        const auto serial = static_cast<std::uint32_t>(std::strtoul(args[1].c_str(), &end, 0));
        CQelSob* sob = end && *end == '\0' ? CQelSobManager::Find(serial) : nullptr;
        CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
        int above = 0;
        if (args.size() == 3)
            Integer(args[2], &above);
        const float height = args.size() == 3 ? above / 100.0f : proxy ? proxy->GetPLEntityHeight() / 2 : 0.0f;
        CPos at{0, 0};
        if (!sob || (args.size() == 2 && !proxy) ||
            !CGuiFunctor::GetInstance()->Calc3DPosTo2D(sob->GetPosition(), height, nullptr, &at))
            return false;
        *x = static_cast<float>(at.x);
        *y = static_cast<float>(at.y);
        return true;
    }
    // A bag window's cell by the handle of the item in it.
    if (args.size() == 3 && args[1] == "item") {
        int id = 0;
        char* end = nullptr;
        const auto serial = static_cast<std::uint32_t>(std::strtoul(args[2].c_str(), &end, 0));
        CDialogManager* dialogs = CDialogManager::GetInstance();
        CQelPLGui* window = Integer(args[0], &id) && dialogs ? dialogs->GetDialog(id) : nullptr;
        // The NPC shop's sale tab lists the bag items in cells of its own.
        if (const auto* shop = dynamic_cast<CNPCShop*>(window); shop && end && *end == '\0') {
            const gui::CButton* cell = shop->MobileCellOf(serial);
            if (!cell)
                return false;
            const CRectangle r = cell->GetScreenRect();
            *x = static_cast<float>(r.left + r.right) / 2.0f;
            *y = static_cast<float>(r.top + r.bottom) / 2.0f;
            return true;
        }
        const auto cellIn = [&](CQelPLGui* shown) {
            const auto* bag = dynamic_cast<CBagBaseGui*>(shown);
            const gui::CComponent* root = bag ? bag->GetRoot() : nullptr;
            auto* held = bag ? dynamic_cast<CQelSobItem*>(CQelSobManager::Find(bag->GetBagSerial())) : nullptr;
            int slot = -1;
            for (int i = 0; held && end && *end == '\0' && i < bag->GetSlotCount() && i < held->GetChildCount(); ++i)
                if (held->GetChildSerial(i) == serial)
                    slot = i;
            if (slot < 0 || !root || !root->IsVisibleTruly())
                return false;
            const CRectangle r = root->GetScreenRect(), cell = BagSlotRect(bag->IsMainBag(), slot);
            *x = static_cast<float>(r.left) + static_cast<float>(cell.left + cell.right) / 2.0f;
            *y = static_cast<float>(r.top) + static_cast<float>(cell.top + cell.bottom) / 2.0f;
            return true;
        };
        // "bags": whichever bag window shows it, for an item the earlier roads may have moved between bags.
        if (args[0] == "bags") {
            for (int bagId = DIALOG_BAG_FIRST; dialogs && bagId <= DIALOG_BAG_LAST; ++bagId)
                if (cellIn(dialogs->GetDialog(bagId)))
                    return true;
            return false;
        }
        return cellIn(window);
    }
    int px = 0, py = 0;
    if (Integer(args[0], &px) && Integer(args[1], &py)) {
        *x = static_cast<float>(px);
        *y = static_cast<float>(py);
        return true;
    }
    CQelPLGuiManager* manager = CQelPLGuiManager::GetInstance();
    const std::string& scriptName = args[1];
    const auto shown = [&scriptName](CQelPLGui* dialog) -> gui::CComponent* {
        gui::CComponent* component = dialog ? dialog->GetComponent(scriptName) : nullptr;
        // Rows a window makes without names of their own (a popup menu's), by the text they show.
        if (!component && dialog && dialog->GetRoot()) {
            wchar_t* text = Qel_MB2WC(scriptName.c_str());
            component = cvyruserscript_detail::ButtonShowing(dialog->GetRoot(), text ? text : L"");
            Qel_CleanUpHeapStringW(text);
        }
        return component && component->IsVisibleTruly() ? component : nullptr;
    };
    CQelPLGui* dialog = manager ? manager->FindPLGui(args[0].c_str()) : nullptr;
    // The side icons and their views, which the side icon bar keeps by their names.
    if (!dialog && CSideIconGui::s_pSideIconGui)
        dialog = CSideIconGui::s_pSideIconGui->FindByName(args[0]);
    gui::CComponent* component = shown(dialog);
    // A window made again while one of its name stands (a message box over another) goes by its name and
    // a counter: the first of them that shows the component.
    for (int copyIndex = 0; !component && dialog; ++copyIndex)
        component = shown(dialog = manager->FindPLGui((args[0] + "_" + std::to_string(copyIndex)).c_str()));
    // Windows without a name of their own (the bag windows) by their number in the dialog manager.
    int id = 0;
    if (!component && Integer(args[0], &id))
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            component = shown(dialogs->GetDialog(id));
    if (!component)
        return false;
    // A window drawn at a scale of its own shows the component away from its layout place: the point
    // goes where it is drawn, as the pointer would find it.
    const gui::CComponent* window = component;
    while (window->GetParent() && window->GetParent() != manager->GetGuiManager())
        window = window->GetParent();
    const float scale = window->m_fEscala;
    const CRectangle origin = window->GetScreenRect();
    const auto drawn = [&](float* px, float* py) {
        if (scale == 1.0f)
            return;
        *px = static_cast<float>(origin.left) + (*px - static_cast<float>(origin.left)) * scale;
        *py = static_cast<float>(origin.top) + (*py - static_cast<float>(origin.top)) * scale;
    };
    const CRectangle r = component->GetScreenRect();
    // A point that far from the component's corner: a cell the component draws itself (a slot bar), or
    // an icon that follows it. It must lie on the screen.
    if (args.size() == 4) {
        int dx = 0, dy = 0;
        Integer(args[2], &dx);
        Integer(args[3], &dy);
        const gui::CComponent* screen = manager->GetGuiManager();
        if (!screen || r.left + dx >= screen->GetWidth() || r.top + dy >= screen->GetHeight())
            return false;
        *x = static_cast<float>(r.left + dx);
        *y = static_cast<float>(r.top + dy);
        drawn(x, y);
        return true;
    }
    *x = static_cast<float>(r.left + r.right) / 2.0f;
    *y = static_cast<float>(r.top + r.bottom) / 2.0f;
    drawn(x, y);
    return true;
}

bool CVyrUserScript::WaitOverdue(std::uint64_t ms, std::uint64_t frames)
{
    return (frames >= kWaitGuardFrames && ms >= kWaitGuardMs) || ms >= kWaitBoundMs;
}

// A step that cannot be done ends the script: what follows assumes it was.
void CVyrUserScript::Fail(const SStep& step, const std::string& reason)
{
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VYR script %s:%d: %s; the script stops", m_strName.c_str(),
                 step.line, reason.c_str());
    m_bStopped = true;
    m_strStopReason = reason;
}

std::string CVyrUserScript::Pending() const
{
    if (Complete())
        return {};
    const SStep& step = m_Steps[m_iStep];
    const std::string where = m_strName + ":" + std::to_string(step.line) + ": " + step.text;
    if (m_bStopped)
        return where + " (stopped: " + m_strStopReason + ")";
    if (step.verb == "wait")
        return where + " (waiting for a line with \"" + step.rest + "\")";
    if (step.verb == "seen")
        return where + " (waiting for a VYR line with \"" + step.rest + "\")";
    if (step.verb == "wait_items")
        return where + " (waiting for the server's answer about an item)";
    if (step.verb == "reply")
        return where + " (waiting for that answer from the server)";
    if (m_iFramesAwaited >= 0)
        return where + " (" + std::to_string(m_iFramesAwaited + 1) + " of " +
               std::to_string(m_iStepFrames) + " frames left)";
    return where;
}

std::string CVyrUserScript::TakeCapture()
{
    std::string png;
    png.swap(m_strCapture);
    return png;
}
