/*
 * Turns live scene entities and interface objects into layout lines, each with a box label, a
 * screen rectangle and a text. World items start from a render group of the scene manager:
 * entities that fail their display tests are dropped, and the corners of the rest are projected
 * through the current camera and merged into an upright rectangle. Interface items already have a
 * screen rectangle, which is read directly and filed under the component that paints them. The
 * fourth value of a line is zero or more for shown text and negative for pictures and undrawn
 * text. No results are kept between calls, so they describe the moment of the call.
 */
#include "VyrClient/Client/Main/shell/CWorldTextLayout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/chat/CNPCBalloonGui.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CFlash.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

namespace cworldtextlayout_detail {
// Serial 26 gives "0x1a". The longest result, "0x" with eight digits and the terminator, takes 11
// of the 16 bytes.
std::string Hex(unsigned int serial)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", serial);
    return text;
}

// The screen's box of a plate's whole quad, as the camera shows it.
bool QuadOnScreen(const CQelPLPlayerName& plate, CQelPLPlayerName::EQuad quad, int width, int height, CRectangle& out)
{
    const RwIm3DVertex* corners = plate.GetQuadVertices(quad);
    // The box starts inside out so that the first corner replaces every side: on an 800x600 frame
    // a corner at (100, 50) turns (800, 600, 0, 0) into (100, 50, 100, 50), and later corners only
    // widen it.
    out = CRectangle(width, height, 0, 0);
    for (int c = 0; c < 4; ++c) {
        CPos at{-1, -1};
        // One corner that cannot be projected rejects the whole quad, since a box from the
        // remaining corners would be wrong. The caller must then ignore the partly built
        // rectangle.
        if (!CGuiFunctor::GetInstance()->Calc3DPosTo2D(CQelPLGlobal::m_RwCamera, width, height, corners[c].objVertex,
                                                       0.0f, nullptr, &at))
            return false;
        out = CRectangle(std::min(out.left, at.x), std::min(out.top, at.y), std::max(out.right, at.x),
                         std::max(out.bottom, at.y));
    }
    // A quad seen edge-on collapses to a line and has no area to report.
    return out.right > out.left && out.bottom > out.top;
}

// What the pie countdown's movie shows.
constexpr const char* kCounterMovie = "VUR_result_limit_time.swf";

} // namespace cworldtextlayout_detail

using namespace cworldtextlayout_detail;

std::vector<gui::CTextLayout::SLine> CWorldTextLayout::NamePlates(int width, int height)
{
    std::vector<gui::CTextLayout::SLine> lines;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* plates = scene ? scene->FindInstanceGroup(PLENTITY_PLAYER_NAME) : nullptr;
    // The camera and the functor are checked once here because QuadOnScreen uses both without
    // testing them.
    if (!plates || !CQelPLGlobal::m_RwCamera || !CGuiFunctor::GetInstance())
        return lines;
    for (const auto& [entity, same] : plates->GetEntities()) {
        auto* plate = dynamic_cast<CQelPLPlayerName*>(entity);
        if (!plate || !plate->IsVisible(0xFFFFFFFFu) || !plate->IsInRange() || plate->GetAlpha() == 0)
            continue;
        // The name, nickname and emblem of one plate share this label, which ties their lines
        // together.
        const std::string box = Hex(plate->GetSerialID());
        CRectangle rect;
        // What a window's text stands over is not drawn: it is listed where it stands, as undrawn.
        const bool text = plate->IsQuadShown(CQelPLPlayerName::QUAD_TEXT);
        // Name and nickname are still listed with this marker when their quad is not shown,
        // whereas the emblem is left out completely when the name's quad is not shown.
        constexpr int kUndrawn = -9;
        // The call that fills the rectangle is the last condition, so a line is added only after
        // it succeeded. The same variable can therefore serve all three parts of the plate.
        if (plate->GetTextTexture() && CScreenRoom::PlateText(*plate, CQelPLPlayerName::QUAD_TEXT, width, height, rect))
            lines.push_back(
                {"CQelPLPlayerName", 0, box, text ? 0 : kUndrawn, rect, gui::CTextLayout::Text(plate->GetName())});
        // A nickname texture alone is not enough: the content flag must also say that the plate
        // currently includes it.
        if ((plate->GetContentFlags() & CQelPLPlayerName::CONTENT_NICKNAME) && plate->GetNickNameTexture() &&
            CScreenRoom::PlateText(*plate, CQelPLPlayerName::QUAD_NICKNAME, width, height, rect))
            lines.push_back({"CQelPLPlayerName", 0, box,
                             plate->IsQuadShown(CQelPLPlayerName::QUAD_NICKNAME) ? 1 : kUndrawn, rect,
                             gui::CTextLayout::Text(plate->GetNickName())});
        // The guild's emblem beside the name is a picture in the world: it must show its shapes.
        if ((plate->GetContentFlags() & CQelPLPlayerName::CONTENT_EMBLEM) && plate->GetEmblemTexture() && text &&
            QuadOnScreen(*plate, CQelPLPlayerName::QUAD_EMBLEM, width, height, rect))
            lines.push_back({"CQelPLPlayerName", 0, box, -8, rect, ""});
    }
    return lines;
}

// Each number becomes a single line: its digits are joined into one text and the corners of all
// its digit quads into one rectangle.
std::vector<gui::CTextLayout::SLine> CWorldTextLayout::DamageNumbers(int width, int height)
{
    std::vector<gui::CTextLayout::SLine> lines;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLRenderGroup* numbers = scene ? scene->FindInstanceGroup(PLENTITY_DAMAGE_BOX) : nullptr;
    CGuiFunctor* functor = CGuiFunctor::GetInstance();
    if (!numbers || !CQelPLGlobal::m_RwCamera || !functor)
        return lines;
    // Counts the numbers that pass the filter below, including those later dropped for lack of a
    // usable box, so the labels can have gaps. They follow the group's order and do not identify a
    // number from one frame to the next.
    int n = 0;
    for (const auto& [entity, same] : numbers->GetEntities()) {
        const auto* number = dynamic_cast<const CQelPLDamageBox*>(entity);
        // A kind outside the four picture sets draws nothing.
        if (!number || number->GetKind() >= CQelPLDamageBox::kPictureKinds || number->GetDigitCount() < 1 ||
            number->GetLifeTime() > CQelPLDamageBox::kLifeTime)
            continue;
        CRectangle rect(width, height, 0, 0);
        std::string text;
        // Cleared by the first corner that fails to project, which ends both loops and discards
        // the number, because its text would be incomplete by then.
        bool shown = true;
        for (int i = 0; i < number->GetDigitCount() && shown; ++i) {
            // Digits are taken in index order, so 1, 2, 0 reads "120". The character arithmetic
            // relies on each digit being 0 to 9.
            text += static_cast<char>('0' + number->GetDigit(i));
            const RwIm3DVertex* corners = number->GetDigitVertices(i);
            for (int c = 0; c < 4 && shown; ++c) {
                CPos at{-1, -1};
                shown = functor->Calc3DPosTo2D(CQelPLGlobal::m_RwCamera, width, height, corners[c].objVertex, 0.0f,
                                               nullptr, &at) != 0;
                // A failed corner is merged too, but the rectangle is not used once the flag is
                // down.
                rect = CRectangle(std::min(rect.left, at.x), std::min(rect.top, at.y), std::max(rect.right, at.x),
                                  std::max(rect.bottom, at.y));
            }
        }
        if (shown && rect.right > rect.left && rect.bottom > rect.top)
            lines.push_back({"CQelPLDamageBox", 0, "numero " + std::to_string(n), 0, rect, text});
        ++n;
    }
    return lines;
}

// The keys are borrowed pointers to live components, so the map must be used before those windows
// are destroyed.
std::map<const gui::CComponent*, std::vector<gui::CTextLayout::SLine>> CWorldTextLayout::PaintedTexts()
{
    std::map<const gui::CComponent*, std::vector<gui::CTextLayout::SLine>> painted;
    if (CBalloonManager* balloons = CBalloonManager::GetInstance(); balloons && balloons->GetRoot()) {
        // Indexing creates the root's entry even when no balloon adds a line, so a present key may
        // hold an empty list.
        std::vector<gui::CTextLayout::SLine>& lines = painted[balloons->GetRoot()];
        for (int i = 0; i < balloons->GetRenderCount(); ++i) {
            // The slot is tested before it is read, and a balloon with nothing painted is skipped
            // below.
            const CBalloonGui* balloon = balloons->HasRoom(i) ? balloons->GetRendered(i) : nullptr;
            const gui::CComponent* widget = balloon ? balloon->GetPainted() : nullptr;
            if (!widget)
                continue;
            // A balloon without a character is labelled "globo 0x0".
            const std::string box = "globo " + Hex(balloon->GetSob() ? balloon->GetSob()->GetSerialID() : 0u);
            // A speech movie holds its text in a field of its own: the movie's place is the text's.
            if (const auto* speech = dynamic_cast<const CNPCBalloonGui*>(balloon)) {
                const CRectangle rect = widget->GetScreenRect();
                if (widget->IsVisible() && widget->GetAlpha() > 0 && rect.right > rect.left && rect.bottom > rect.top &&
                    !speech->GetText().empty())
                    lines.push_back({"", 0, box, 0, rect, gui::CTextLayout::Text(speech->GetText())});
                // A speech balloon ends here even when nothing was listed, so its widget is not
                // also searched for text lines.
                continue;
            }
            for (gui::CTextLayout::SLine& l : gui::CTextLayout::Lines(*widget, box))
                lines.push_back(std::move(l));
        }
    }
    for (const CQelPLGui* dialog : CQelPLGui::Alive()) {
        const gui::CComponent* painter = nullptr;
        CRectangle portrait;
        // The portrait is filed under the painter the dialog reports, which need not be its root.
        // A null painter is refused because it would become a key of the map.
        if (dialog->GetRoot() && dialog->ShownPortrait(painter, portrait) && painter)
            painted[painter].push_back({"", 0, "retrato", -7, portrait, ""});
        if (const auto* clock = dynamic_cast<const CTimeNotifyGui*>(dialog); clock && clock->GetRoot()) {
            const CRectangle rect = clock->GetShownRect();
            // The fraction is cut, not rounded: 125.9 seconds becomes 125 and is written "02 :
            // 05".
            const int seconds = static_cast<int>(clock->GetRemainTime());
            char text[16];
            std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
            if (rect.right > rect.left && rect.bottom > rect.top)
                painted[clock->GetRoot()].push_back({"", 0, "cifras", 0, rect, text});
            // A clock is finished here whether or not its rectangle had an area, and is not tried
            // as a counter.
            continue;
        }
        const auto* counter = dynamic_cast<const CCounterGui*>(dialog);
        if (!counter || !counter->GetRoot() || !counter->GetRoot()->IsVisible())
            continue;
        // The pie display's movie says its words (a time-out's) in the pictures of its frames: where it
        // laid its last frame is that text, and the digits the counter lays on it are inside it.
        std::string digits = "cifras";
        if (const gui::CFlash* movie = counter->GetMovie(); movie && movie->IsVisible()) {
            const CRectangle frame = movie->GetPaintedFrameRect();
            if (frame.right > frame.left && frame.bottom > frame.top) {
                // Words held in pictures cannot be read as text, so the movie's file name stands
                // in for them.
                painted[counter->GetRoot()].push_back({"", 0, "pelicula", 0, frame, kCounterMovie});
                // The nested label records that the digits lie within the movie's box. It stays
                // plain "cifras" when no movie frame was listed.
                digits = "pelicula/cifras";
            }
        }
        // Its digits only where they are drawn: the pie's wait for the movie's call.
        const CRectangle rect = counter->ShownNumber().GetScreenRect();
        // The movie's line above does not depend on this test, so a counter can list its movie
        // without digits. The seconds are cut to a whole number: 9.8 is listed as "9".
        if (counter->DigitsShown() && rect.right > rect.left && rect.bottom > rect.top)
            painted[counter->GetRoot()].push_back(
                {"", 0, digits, 0, rect, std::to_string(static_cast<int>(counter->m_fSeconds))});
    }
    return painted;
}
