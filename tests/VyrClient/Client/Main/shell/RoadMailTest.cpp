// The mail road: the server's notice of unread mail, the mail window the
// touch menu's mail entry opens with the server's two mails, a mail read and
// a marked mail deleted, the money mail read and its money taken, the touch
// mailbox's mail taken and sent, the desktop writing page's Tab, attachment
// and dropped money, and the requests the server read.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::uint32_t MailU32(const vyr::netpeer::Bytes& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

} // namespace

TEST_F(DemoRoads, Mail)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Mail);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "mail"));
    // The avatar and the quest giver stand in their bodies beside the desktop's mail windows.
    for (const char* picture : {"shot_mail_notice.png", "shot_mail_mailbox.png", "shot_mail_deleted.png",
                                "shot_mail_closed.png", "shot_mail_touch_closed.png", "shot_mail_unaddressed.png",
                                "shot_mail_tab.png", "shot_mail_attachment_info.png", "shot_mail_money_taken.png",
                                "shot_mail_money_dropped.png", "shot_mail_money_returned.png", "shot_mail_end.png"})
        ExpectBodiesIn(picture, {"avatar", "npc 0x91"});
    for (const char* picture : {"shot_mail_read.png", "shot_mail_marked.png", "shot_mail_reading.png",
                                "shot_mail_picked.png", "shot_mail_raised.png"})
        ExpectBodiesIn(picture, {"npc 0x91"});
    // The touch box's tabs, the chosen one too, read plainly on their faces.
    for (const char* tab : {"Buz\u00F3n", "Escribir"})
        EXPECT_GE(ContrastOf("shot_mail_touch_mailbox.png", tab), 100) << tab;
    // The unread mails' notice: its orange title in the hint under the top.
    const PngPicture noticeText(dir + "/shot_mail_notice.png");
    ASSERT_EQ(noticeText.w, 1280) << "shot_mail_notice.png";
    ASSERT_EQ(noticeText.h, 720) << "shot_mail_notice.png";
    EXPECT_GT(noticeText.Near(380, 205, 552, 232, {250, 165, 60, 255}, 60), 100) << "the new-mail hint";
    // The status panel's mail button: its face (its envelope, under the new mail's flicker here).
    EXPECT_GT(noticeText.Near(250, 70, 280, 90, {200, 180, 120, 255}, 40), 200) << "the mail button";
    // The box, its left at 37 and its top at 115 in the row of regular windows: the newest mail first with
    // money (the orange attachment icon), then the plain one unread (yellow), each with its sender's name
    // beside the icon.
    const int top = 115;
    const std::array<std::uint8_t, 4> withMoney{250, 140, 40, 255}, withoutRead{240, 200, 90, 255},
        read{150, 150, 150, 255};
    const PngPicture mailbox(dir + "/shot_mail_mailbox.png"), seen(dir + "/shot_mail_read.png"),
        deletion(dir + "/shot_mail_deleted.png"), shut(dir + "/shot_mail_closed.png");
    for (const PngPicture* png : {&mailbox, &seen, &deletion, &shut})
        ASSERT_EQ(png->w, 1280);
    // Past the flicker the mail button shows its envelope, drawn dark on its face.
    EXPECT_GT(mailbox.Near(250, 70, 280, 90, {200, 180, 120, 255}, 40), 200) << "the mail button";
    EXPECT_GT(mailbox.Near(250, 70, 280, 90, {110, 105, 58, 255}, 16), 20) << "its envelope";
    // Each icon is an envelope in its state's colour, its flap's lines drawn dark on it (no flat block), the
    // money mail's with the kolda's gold coin at its corner.
    const auto blended = [](const PngPicture& png, int y, std::array<std::uint8_t, 4> color) {
        return png.Near(57, y, 80, y + 23, color, 12);
    };
    EXPECT_GT(blended(mailbox, top + 64, withMoney), 100) << "the newest mail's icon";
    EXPECT_LT(blended(mailbox, top + 64, withMoney), 400) << "the newest mail's icon is an envelope";
    EXPECT_GT(blended(mailbox, top + 64, {100, 56, 16, 255}), 15) << "its flap";
    EXPECT_GT(mailbox.Near(57, top + 64, 80, top + 87, {245, 200, 60, 255}, 20), 10) << "its coin";
    EXPECT_GT(blended(mailbox, top + 127, withoutRead), 100) << "the older mail's icon, unread";
    EXPECT_LT(blended(mailbox, top + 127, withoutRead), 400) << "the older mail's icon is an envelope";
    EXPECT_GT(blended(mailbox, top + 127, {96, 80, 36, 255}), 15) << "its flap";
    EXPECT_LT(mailbox.Near(57, top + 127, 80, top + 150, {245, 200, 60, 255}, 20), 4) << "no coin";
    EXPECT_GT(mailbox.Bright(92, top + 108, 160, top + 122, {200, 160, 60}), 10) << "its sender's name";
    EXPECT_GT(mailbox.Bright(92, top + 126, 300, top + 140, {200, 200, 200}), 60) << "its text";
    // The foot's buttons carry their captions, light on the face, the disabled ones greyed: the paging
    // arrows, "Actualizar" and "Borrar".
    const int foot = top + 424;
    const std::array<std::pair<const char*, int>, 4> rowButtons{
        {{"<", 104}, {">", 168}, {"Actualizar", 192}, {"Borrar", 260}}};
    for (const auto& [caption, x] : rowButtons) {
        const int w = caption[1] ? 64 : 20;
        EXPECT_GT(mailbox.Bright(37 + x, foot, 37 + x + w, foot + 20, {110, 110, 110}), caption[1] ? 40 : 4)
            << "the caption " << caption;
    }
    // The rows' selection boxes and the foot's "Ausente" box are sunk wells, dark, with no tick while off; the
    // older mail's mark ticks its box alone (a flat block would show no well round the tick).
    const std::array<std::uint8_t, 4> well{44, 50, 70, 255}, tic{120, 235, 130, 255};
    const PngPicture marked(dir + "/shot_mail_marked.png");
    ASSERT_EQ(marked.w, 1280);
    const auto cell = [](const PngPicture& png, int x, int y, std::array<std::uint8_t, 4> color) {
        return png.Near(x, y, x + 20, y + 20, color, color[1] > 200 ? 30 : 14);
    };
    for (const auto& [x, y, what] :
         {std::tuple{334, top + 45, "the newest mail's box"}, std::tuple{334, top + 109, "the older mail's box"},
          std::tuple{52, foot + 1, "the away box"}}) {
        EXPECT_GT(cell(mailbox, x, y, well), 100) << what << ": its well";
        EXPECT_EQ(cell(mailbox, x, y, tic), 0) << what << ": unticked";
    }
    EXPECT_GT(cell(marked, 334, top + 109, tic), 10) << "the older mail's box ticked";
    EXPECT_LT(cell(marked, 334, top + 109, tic), 100) << "a tick, not a block";
    EXPECT_GT(cell(marked, 334, top + 109, well), 100) << "its well round the tick";
    EXPECT_EQ(cell(marked, 334, top + 45, tic), 0) << "the newest mail's box left unticked";
    // Read, its icon is grey; deleted, its row is gone and the newest stays; closed, the window is gone.
    EXPECT_GT(blended(seen, top + 127, read), 60) << "the mail read";
    EXPECT_GT(blended(seen, top + 127, {120, 120, 120, 255}), 15) << "its envelope's flap stands open";
    EXPECT_LT(blended(mailbox, top + 127, {120, 120, 120, 255}), 4) << "shut while unread";
    EXPECT_EQ(deletion.Near(57, top + 127, 80, top + 150, read, 12), 0) << "the deleted mail's row";
    EXPECT_GT(blended(deletion, top + 64, withMoney), 100) << "the mail kept";
    EXPECT_EQ(shut.Near(57, top + 64, 80, top + 87, withMoney, 12), 0) << "the window closed";
    // The box opened for the avatar, the older mail read and deleted by its id.
    const auto opens = peer.GameBodies(4133), lee = peer.GameBodies(4135), deletes = peer.GameBodies(4142);
    ASSERT_EQ(opens.size(), 3u) << "the desktop box, then the touch one, then the desktop one again";
    ASSERT_EQ(lee.size(), 3u);
    ASSERT_EQ(deletes.size(), 1u);
    ASSERT_EQ(lee[0].size(), 10u);
    EXPECT_EQ(MailU32(lee[0], 2), MailU32(opens[0], 2)) << "the box it opened";
    EXPECT_EQ(MailU32(lee[0], 6), 7001u);
    ASSERT_EQ(lee[1].size(), 10u);
    EXPECT_EQ(MailU32(lee[1], 6), 7002u) << "the money mail read";
    ASSERT_EQ(deletes[0].size(), 31u);
    EXPECT_EQ(deletes[0][6], 1);
    EXPECT_EQ(MailU32(deletes[0], 7), 7001u);
    EXPECT_EQ(MailU32(deletes[0], 11), 0u);

    // The money mail's read window beside the box (its left at 387): its sender, its date, its text, the
    // money's green mark and amount
    // in white while it waits; taken, the amount greys and the server was asked once, for that mail.
    const std::array<std::uint8_t, 4> sends{90, 220, 120, 255};
    const PngPicture reading(dir + "/shot_mail_reading.png"), picked(dir + "/shot_mail_picked.png");
    ASSERT_EQ(reading.w, 1280);
    ASSERT_EQ(picked.w, 1280);
    EXPECT_GT(reading.Near(553, top + 274, 569, top + 290, sends, 12), 150) << "the money sent";
    EXPECT_GT(reading.Bright(447, top + 44, 577, top + 60, {200, 200, 200}), 10) << "the sender";
    EXPECT_GT(reading.Bright(403, top + 66, 640, top + 82, {200, 200, 200}), 40) << "the send date";
    EXPECT_GT(reading.Bright(403, top + 104, 700, top + 120, {200, 200, 200}), 40) << "the text";
    EXPECT_GT(reading.Bright(451, top + 274, 540, top + 290, {225, 225, 225}), 4) << "the amount waiting";
    EXPECT_EQ(picked.Bright(451, top + 274, 540, top + 290, {225, 225, 225}), 0) << "the amount taken";
    EXPECT_GT(picked.Bright(451, top + 274, 540, top + 290, {100, 100, 100}), 10) << "the amount still shown";
    // Its "Trae" row: the attachment's slot sunk (shadowed along its top and left, lit along its foot and right,
    // the faint stone where an item goes) and the take button's tray and "Recoger", white while there is
    // something to take and grey once taken. Flat blocks once: no rim, no stone, no caption.
    for (const PngPicture* png : {&reading, &picked}) {
        EXPECT_GT(png->Near(412, top + 256, 444, top + 288, {110, 110, 140, 255}, 16), 80) << "the slot's lit edge";
        EXPECT_GT(png->Near(412, top + 256, 444, top + 288, {14, 14, 20, 255}, 8), 60) << "its shadowed edge";
        EXPECT_GT(png->Near(412, top + 256, 444, top + 288, {70, 72, 96, 255}, 10), 20) << "its stone";
    }
    EXPECT_GT(reading.Bright(604, top + 262, 688, top + 282, {200, 200, 200}), 100) << "Recoger and its tray";
    EXPECT_GT(reading.Bright(604, top + 262, 628, top + 282, {200, 200, 200}), 20) << "the tray";
    EXPECT_EQ(picked.Bright(604, top + 262, 688, top + 282, {200, 200, 200}), 0) << "nothing more to take";
    EXPECT_GT(picked.Near(604, top + 262, 688, top + 282, {130, 130, 136, 255}, 20), 100) << "the grey Recoger";
    const auto takes = peer.GameBodies(4140);
    ASSERT_EQ(takes.size(), 2u);
    ASSERT_EQ(takes[0].size(), 10u);
    EXPECT_EQ(MailU32(takes[0], 2), MailU32(opens[0], 2)) << "the box it opened";
    EXPECT_EQ(MailU32(takes[0], 6), 7002u);

    // The touch mailbox, the touch routes on again: the new potion mail and the money mail, both cards drawn
    // in their columns with their senders, the new one marked new with its attachment.
    const std::array<std::uint8_t, 4> card{20, 24, 38, 255}, potion{200, 35, 47, 255}, receive{237, 131, 21, 255};
    const PngPicture touchView(dir + "/shot_mail_touch_mailbox.png"), inRead(dir + "/shot_mail_touch_reading.png"),
        took(dir + "/shot_mail_touch_picked.png"), selector(dir + "/shot_mail_touch_selector.png"),
        worded(dir + "/shot_mail_touch_written.png"), sent(dir + "/shot_mail_touch_sent.png");
    for (const PngPicture* png : {&touchView, &inRead, &took, &selector, &worded, &sent})
        ASSERT_EQ(png->w, 1280);
    EXPECT_GT(touchView.Near(48, 203, 238, 253, card, 1), 4000) << "the left card";
    EXPECT_GT(touchView.Near(658, 203, 958, 253, card, 1), 4000) << "the right card";
    EXPECT_GT(touchView.Bright(62, 174, 98, 196, {200, 200, 200}), 10) << "the new mail's sender";
    EXPECT_GT(touchView.Bright(670, 174, 708, 196, {200, 200, 200}), 10) << "the money mail's sender";
    EXPECT_GT(touchView.Near(364, 176, 528, 192, {255, 170, 50, 255}, 60), 60) << "new, with its attachment";
    EXPECT_EQ(touchView.Near(48, 308, 1236, 578, card, 1), 0) << "no third card";
    // The touch reader: the text, the potions in the attachment slot and the orange take button; taken,
    // the button greys and the note says so.
    EXPECT_GT(inRead.Bright(130, 174, 470, 198, {200, 200, 200}), 60) << "the mail's text";
    EXPECT_GT(inRead.Near(876, 206, 946, 276, potion, 40), 300) << "the potions attached";
    EXPECT_GT(inRead.Near(876, 521, 1136, 566, receive, 20), 5000) << "the take button";
    EXPECT_EQ(took.Near(876, 521, 1136, 566, receive, 20), 0) << "taken once";
    EXPECT_GT(took.Near(866, 404, 1026, 424, {130, 235, 120, 255}, 50), 30) << "the taken note";
    // The picker shows the bag with the potions the mail brought beside the avatar's own; written, the
    // page shows them attached and the fee for an attachment.
    EXPECT_GT(selector.Near(360, 180, 440, 260, potion, 40), 300) << "the avatar's potions";
    EXPECT_GT(selector.Near(456, 180, 536, 260, potion, 40), 300) << "the potions from the mail";
    EXPECT_EQ(selector.Near(552, 180, 632, 260, potion, 40), 0) << "nothing more";
    EXPECT_GT(worded.Near(856, 204, 932, 280, potion, 40), 300) << "attached";
    EXPECT_GT(worded.Bright(952, 208, 1068, 228, {200, 200, 200}), 20) << "its name";
    EXPECT_GT(worded.Near(48, 203, 568, 258, {235, 235, 240, 255}, 15), 5000) << "the name's field";
    EXPECT_EQ(sent.Near(48, 203, 568, 258, {235, 235, 240, 255}, 15), 0) << "sent, back on the box";
    EXPECT_GT(sent.Near(48, 203, 238, 253, card, 1), 4000) << "its cards";
    const PngPicture outside(dir + "/shot_mail_touch_closed.png");
    ASSERT_EQ(outside.w, 1280);
    EXPECT_EQ(outside.Near(48, 226, 208, 250, card, 1), 0) << "its X closed the mailbox";
    EXPECT_EQ(MailU32(lee[2], 6), 7003u) << "the potion mail read from its card";
    ASSERT_EQ(takes[1].size(), 10u);
    EXPECT_EQ(MailU32(takes[1], 6), 7003u) << "its potions taken";
    // Written on the touch page with the potions picked: the item's handle, bag and slot, and the name. The
    // desktop page's attachment and dropped money send nothing: the one mail sent is that one.
    const auto written = peer.GameBodies(4134);
    ASSERT_EQ(written.size(), 1u);
    ASSERT_GE(written[0].size(), 20u);
    EXPECT_EQ(MailU32(written[0], 2), MailU32(opens[1], 2)) << "the box it opened";
    EXPECT_EQ(written[0][6], 2) << "a mail with an item";
    EXPECT_EQ(MailU32(written[0], 7), 0x7A00u) << "the potions the mail brought";
    EXPECT_EQ(written[0][11], 1) << "in the main bag";
    EXPECT_EQ(written[0][12], 12) << "at its slot";
    EXPECT_EQ(written[0][18], 'K');
    // "Enviar" on the desktop page before a recipient is named sends nothing (the one mail above) and asks for
    // the name in a notice that reads plainly over the screen, not as a line of the chat.
    const std::string unaddressed = "Escribe a qui\u00E9n va el correo.";
    EXPECT_GE(ContrastOf("shot_mail_unaddressed.png", unaddressed, "CActionNotifyGui"), 100);
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_mail_unaddressed.png")))
        EXPECT_FALSE(l.window != "CActionNotifyGui" && l.text.find(unaddressed) != std::string::npos)
            << l.window << " " << l.box;
    // A press on the mail window's frame painted it over the read window that stood above it.
    const auto painted = [&](const char* png, const char* window) {
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            if (l.window == window && l.box.empty() && l.Cover())
                return l.order;
        ADD_FAILURE() << png << " shows no " << window;
        return -1;
    };
    EXPECT_LT(painted("shot_mail_picked.png", "CMailSystemGui"), painted("shot_mail_picked.png", "CMailSystemReadGui"))
        << "the read window on top before";
    EXPECT_GT(painted("shot_mail_raised.png", "CMailSystemGui"), painted("shot_mail_raised.png", "CMailSystemReadGui"))
        << "the mail window raised";
    // On the desktop writing page "Kia" typed in the recipient, then Tab and "Hola": the message counts the
    // four letters that went to it alone.
    std::string count;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_mail_tab.png")))
        if (l.window == "CMailSystemGui" && l.box == "dlgSendMail/stbMaxNumText" && l.line >= 0)
            count = l.text;
    EXPECT_EQ(count, "(4/128)") << "Tab moved to the message";
    // The bag's ten potions dropped on the desktop attachment slot, and the pointer on the slot: the slot
    // shows the stack, and the item's information stands open with the potion's name and what it does.
    std::string stack;
    std::vector<std::string> information;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_mail_attachment_info.png"))) {
        if (l.window == "CMailSystemGui" && l.box == "dlgSendMail/dlgAttach/dlgAttachItem/#0" && l.line >= 0)
            stack = l.text;
        if (l.window == "CInfoWindowGui" && l.box == "mdbInfo")
            information.push_back(l.text);
    }
    EXPECT_EQ(stack, "10") << "the stack in the slot";
    ASSERT_FALSE(information.empty()) << "no information under the pointer";
    EXPECT_EQ(information[0], "Poci\u00F3n");
    EXPECT_NE(std::find(information.begin(), information.end(), "Recupera 500 PV"), information.end());

    // Sending money chosen, a hundred kolda picked up from the bag light the amount's button with the money's
    // gold (where the layout puts the button); a click on it drops them there: the bag shows a hundred less,
    // no calculator opens and the page's amount stays 0. The window's X gives the money back, and at the road's
    // end neither the mail window nor a bag stands open.
    struct SShown {
        std::string money, amount;
        CRectangle button{};
        bool calculator = false, mail = false, bag = false;
    };
    const auto shown = [&](const char* png) {
        SShown s;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png))) {
            if (l.window == "CBasicBagGui" && l.box == "sttKolda" && l.line >= 0)
                s.money = l.text;
            if (l.window == "CMailSystemGui" && l.box == "dlgSendMail/dlgAttach/stbAttachKolda" && l.line >= 0)
                s.amount = l.text;
            if (l.window == "CMailSystemGui" && l.box == "dlgSendMail/dlgAttach/btnAttachKolda")
                s.button = l.rect;
            s.calculator |= l.window == "CCalcPopupGui";
            s.mail |= l.window == "CMailSystemGui";
            s.bag |= l.window == "CBasicBagGui" || l.window.rfind("CBagSpaceGui", 0) == 0;
        }
        return s;
    };
    const SShown taken = shown("shot_mail_money_taken.png"), released = shown("shot_mail_money_dropped.png"),
                 returned = shown("shot_mail_money_returned.png"), fin = shown("shot_mail_end.png");
    ASSERT_FALSE(taken.money.empty()) << "the bag's money";
    ASSERT_FALSE(released.money.empty());
    ASSERT_FALSE(returned.money.empty());
    const int before = std::stoi(taken.money);
    EXPECT_EQ(std::stoi(released.money), before - 100) << "the dropped money leaves the bag's";
    EXPECT_EQ(std::stoi(returned.money), before) << "and comes back as the mail is put aside";
    EXPECT_FALSE(released.calculator) << "no calculator for dropped money";
    EXPECT_EQ(released.amount, "0") << "the page's amount stays";
    const std::array<std::uint8_t, 4> light{143, 131, 95, 255};
    const PngPicture lit(dir + "/shot_mail_money_taken.png"), dropped(dir + "/shot_mail_money_dropped.png");
    ASSERT_EQ(lit.w, 1280);
    ASSERT_EQ(dropped.w, 1280);
    ASSERT_GT(taken.button.right - taken.button.left, 100) << "the amount's button";
    const CRectangle b = taken.button;
    EXPECT_GT(lit.Near(b.left, b.top, b.right, b.bottom, light, 12), 2000) << "the button lit for the money";
    EXPECT_EQ(dropped.Near(b.left, b.top, b.right, b.bottom, light, 12), 0) << "dark once the money dropped";
    EXPECT_FALSE(returned.mail) << "the X closed the mail window";
    EXPECT_FALSE(fin.mail);
    EXPECT_FALSE(fin.bag) << "the bag key closed the bags";
}
