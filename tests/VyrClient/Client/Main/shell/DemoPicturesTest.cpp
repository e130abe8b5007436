// The demo's buttons, icons and screen backgrounds as its writers draw them: each says what it is, by a
// mark or a caption of its own colour over its ground, where a flat swatch of one colour once stood.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tools/demo/BootDemo.h"

#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

// A decoded picture as RGBA bytes, four to a texel, rows from top to bottom with no padding, so
// texel (x, y) starts at byte (y * w + x) * 4. A file that does not exist leaves w and h at 0 and
// rgba empty; both counts then give 0. A check for "at least" fails on such a picture by itself,
// while a check for "none" would pass, so the latter needs the picture's loading proved first.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    // Opaque texels within the tolerance of the colour.
    int Count(std::array<int, 3> colour, int tolerance) const
    {
        // The alpha test comes first and stands for the whole texel: one that is half transparent,
        // as on a smoothed edge, is left out even when its colour matches exactly. The tolerance
        // is then held against each channel separately, bounds included, and not as a distance
        // between colours: {190, 140, 40} with 50 takes red 140 to 240, green 90 to 190 and blue 0
        // to 90.
        int n = 0;
        // The bound is written as a sum because the size is unsigned: with an empty vector, size()
        // - 3 would wrap to a huge number and the loop would read past the end.
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            bool near = rgba[i + 3] >= 200;
            for (std::size_t c = 0; c < 3; ++c)
                near = near && std::abs(rgba[i + c] - colour[c]) <= tolerance;
            n += near ? 1 : 0;
        }
        return n;
    }
    // Texels that are as good as transparent, alpha 0 to 29. Those from 30 to 199 fall in neither
    // this count nor Count, so the two never add up to more than the picture, and a soft edge
    // helps neither a shape's mark nor the clear space round it.
    int Clear() const
    {
        int n = 0;
        // Starts at the first alpha byte and steps a whole texel, so the colour stored under a
        // transparent texel plays no part.
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            n += rgba[i] < 30 ? 1 : 0;
        return n;
    }
};

// Reads a file into a Picture that owns its bytes. It reports no error of its own: a file that
// cannot be decoded comes back with an empty rgba, and the caller's checks tell.
Picture Load(const fs::path& file)
{
    Picture p;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so a picture stored
    // without alpha arrives with alpha 255 and the count loops can rely on steps of four. The
    // file's own number of channels goes to `channels`, which the call wants but nothing here
    // reads.
    unsigned char* data = stbi_load(file.string().c_str(), &p.w, &p.h, &channels, 4);
    if (data) {
        // The sides are widened before they are multiplied, so the product is worked out in size_t
        // and not in int. The bytes are copied out because the decoder's block has to be given
        // back with stbi_image_free.
        p.rgba.assign(data, data + static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4);
        stbi_image_free(data);
    }
    return p;
}

// Writes the demo's pictures once for the suite, into a folder of its own, and removes them when
// the suite ends. The writer's result is kept in `written` for the test to assert, so a failed
// writer is reported as such before any picture is looked for.
class DemoPictures : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps two runs of this program at the same time from writing into, or
        // removing, each other's folder.
        folder = fs::temp_directory_path() / ("vyr_demo_pictures_" + std::to_string(::getpid()));
        // Ids are used again, so an earlier process that was killed may have left a folder of the
        // same name. Its old pictures would otherwise stand in for ones the writer no longer
        // makes.
        fs::remove_all(folder);
        written = vyr_demo::WriteBootDemo(folder.string());
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }
    // Static because the suite's set-up and tear-down are static and have no fixture object;
    // inline so that they are defined here in the class.
    static inline fs::path folder;
    static inline bool written = false;
};

// With the tolerance of 40 used most in this test, white means 215 or more in every channel. That
// leaves room for smoothed strokes and still keeps out the grounds listed below.
constexpr std::array<int, 3> kWhite{255, 255, 255};

// Works in two stages. The table asks of a picture only how much of two colours it holds, wherever
// they lie; the blocks after it ask about shape, by comparing halves, rows or single texels, or
// one picture with another. EXPECT is used where the test can go on, so that one run names several
// bad pictures, and ASSERT where what follows relies on a picture's size or on its having loaded.
TEST_F(DemoPictures, EachButtonAndIconShowsItsMarkOverItsGround)
{
    // Asserted before the font is looked for, so a writer that failed is a failure even on a
    // machine where the rest would be skipped.
    ASSERT_TRUE(written);
    // Without this font the whole test is skipped, the pictures that carry no letters included,
    // because they share one table and one body.
    if (!fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"))
        GTEST_SKIP() << "the captions need the DejaVu fonts";
    // One row of the table: a picture, then two colours, each with its tolerance and the fewest
    // texels that must match. The rows are filled by position, so the fields' order matters:
    // swapping a tolerance with its count still compiles and quietly changes what is asked.
    struct Case {
        const char* file;
        // Printed when the mark is missing; the ground's message needs just the file's name.
        const char* what;
        std::array<int, 3> mark;
        int markTolerance, leastMark;
        std::array<int, 3> ground;
        int groundTolerance, leastGround;
    };
    // The first row reads: at least 120 texels of 215 or more in every channel, and at least 600
    // within 50 of {190, 140, 40}. In a new row keep the two ranges apart in at least one channel,
    // or a flat swatch between them would satisfy both. The equipment slots show why their
    // tolerances are small: a mark's red of 88 with 10 gives 78 to 98, the ground's 60 with 6
    // gives 54 to 66. A file may have two rows when two of its parts are to be found, as the
    // coupon slot's caption and its sunk slot.
    const Case cases[] = {
        {"texture/gui/pic_main_menu.png", "the main menu's bars and caption", kWhite, 40, 120, {190, 140, 40}, 50, 600},
        {"texture/gui/pic_shop_side_icon.png", "the cash shop's cart", kWhite, 40, 120, {220, 150, 30}, 50, 300},
        {"texture/gui/pic_collection_season.png",
         "the collection's star",
         {255, 215, 60},
         30,
         80,
         {130, 40, 110},
         30,
         200},
        {"texture/gui/pic_cash_mark.png", "the cash mark's C", kWhite, 50, 12, {170, 110, 240}, 40, 40},
        {"texture/gui/pic_kolda_mark.png", "the kolda mark's K", {120, 80, 10}, 50, 8, {245, 200, 60}, 30, 40},
        {"texture/gui/icon/I_SYS_Kolda.png",
         "the money's K on its coin",
         {120, 80, 10},
         50,
         40,
         {245, 200, 60},
         30,
         250},
        {"texture/gui/icon/reward_exp.png", "EXP", kWhite, 60, 30, {60, 170, 80}, 30, 200},
        {"texture/gui/icon/reward_probability.png",
         "the draw's question mark",
         kWhite,
         60,
         30,
         {150, 90, 210},
         30,
         200},
        {"texture/gui/pic_sp_use.png", "the skill point's +", kWhite, 40, 25, {70, 170, 90}, 50, 80},
        {"texture/gui/pic_rp_use.png", "RP", kWhite, 60, 15, {170, 70, 170}, 50, 80},
        {"texture/gui/pic_class_fighter.png", "the fighter's blades", kWhite, 50, 20, {230, 90, 50}, 40, 150},
        {"texture/gui/pic_class_mystic.png", "the mystic's star", kWhite, 50, 15, {70, 140, 240}, 40, 150},
        {"texture/gui/pic_class_engineer.png", "the engineer's gear", kWhite, 50, 20, {220, 180, 50}, 40, 150},
        {"texture/gui/pic_side_rank_battle.png", "the rank battle's blades", kWhite, 50, 40, {230, 150, 40}, 12, 800},
        {"texture/gui/pic_side_gm.png", "GM", kWhite, 60, 25, {150, 60, 220}, 12, 800},
        {"texture/gui/pic_side_repair.png", "the repair's wrench", kWhite, 50, 40, {200, 60, 40}, 12, 700},
        {"texture/gui/pic_side_dojo.png", "the dojo's flag", kWhite, 50, 60, {120, 60, 160}, 12, 700},
        {"texture/gui/pic_side_caution.png", "!", kWhite, 60, 25, {230, 70, 50}, 12, 800},
        {"texture/gui/pic_side_tutorial.png", "?", kWhite, 60, 25, {90, 170, 230}, 12, 800},
        {"texture/gui/pic_side_hint.png", "i", kWhite, 60, 15, {80, 170, 230}, 12, 800},
        {"texture/gui/pic_side_tolvar.png", "the star", kWhite, 50, 60, {200, 160, 40}, 12, 700},
        {"texture/gui/pic_exp_label.png", "the experience's EXP", {120, 255, 120}, 30, 60, {18, 38, 18}, 20, 40},
        {"texture/gui/pic_coupon_slot.png",
         "the coupon slot's caption",
         {240, 225, 205},
         30,
         60,
         {90, 40, 40},
         12,
         5000},
        {"texture/gui/pic_coupon_slot.png", "the coupon's sunk slot", {34, 34, 48}, 10, 600, {90, 40, 40}, 12, 5000},
        {"texture/gui/pic_item_slot.png", "the slot's lit lower edge", {110, 110, 140}, 16, 50, {34, 34, 48}, 10, 600},
        {"texture/gui/pic_dojo_level_2.png", "the dojo's stars", kWhite, 40, 60, {170, 130, 40}, 12, 5000},
        {"texture/gui/pic_dojo_level_2.png", "the dojo's walls", {93, 71, 22}, 12, 1500, {170, 130, 40}, 12, 5000},
        {"texture/gui/pic_guild_point.png", "the guild point's G", kWhite, 50, 6, {90, 190, 100}, 30, 40},
        {"texture/gui/pic_popup_row.png", "the row's light top line", {105, 75, 180}, 16, 80, {70, 50, 120}, 12, 2000},
        {"texture/gui/pic_mail.png", "the envelope's flap", {96, 80, 36}, 16, 20, {240, 200, 90}, 12, 150},
        {"texture/gui/pic_mail_attach.png", "the attachment's coin", {245, 200, 60}, 20, 10, {250, 140, 40}, 12, 100},
        {"texture/gui/pic_mail_read.png", "the open flap", {120, 120, 120}, 8, 20, {150, 150, 150}, 12, 80},
        {"texture/gui/pic_mail_attach_slot.png",
         "the attachment slot's lit lower edge",
         {110, 110, 140},
         16,
         40,
         {34, 34, 48},
         10,
         450},
        {"texture/gui/pic_mail_take.png", "Recoger and its tray", kWhite, 40, 100, {56, 70, 100}, 40, 800},
        {"texture/gui/pic_mail_take_disable.png", "the grey Recoger", {130, 130, 136}, 20, 100, {60, 60, 66}, 20, 800},
        {"texture/gui/pic_lock_button.png", "the padlock", kWhite, 40, 40, {190, 60, 60}, 60, 150},
        {"texture/gui/pic_unlock_button.png", "the open padlock", kWhite, 40, 40, {70, 110, 70}, 40, 150},
        {"texture/gui/pic_send_date.png", "the calendar's leaf", kWhite, 30, 60, {120, 160, 220}, 20, 30},
        {"texture/gui/pic_kolda_send.png", "the money's K", kWhite, 50, 15, {90, 220, 120}, 12, 120},
        {"texture/gui/pic_expand.png", "the fold button's +", kWhite, 40, 20, {90, 150, 90}, 40, 120},
        {"texture/gui/pic_reduce.png", "the fold button's -", kWhite, 40, 10, {160, 110, 60}, 40, 120},
        {"texture/gui/pic_quest_failed.png", "the failed quest's cross", kWhite, 40, 15, {220, 70, 60}, 12, 100},
        {"texture/gui/pic_quest_reward.png", "the reward's tick", kWhite, 40, 10, {120, 220, 110}, 12, 100},
        {"texture/gui/pic_map_here.png", "where the avatar stands", kWhite, 40, 20, {255, 220, 60}, 12, 50},
        {"texture/gui/pic_map_camp.png", "the camp's tent", kWhite, 40, 15, {80, 200, 255}, 12, 50},
        {"texture/gui/pic_map_town.png", "the town's house", kWhite, 40, 20, {255, 120, 60}, 12, 50},
        {"texture/gui/pic_post_button.png",
         "the mail button's envelope",
         {60, 54, 36},
         20,
         25,
         {200, 180, 120},
         40,
         300},
        {"texture/gui/pic_fighting.png", "the fight's blades", kWhite, 50, 30, {230, 60, 40}, 12, 150},
        {"texture/gui/pic_pet_attack.png", "the pet's attack blades", kWhite, 50, 60, {230, 150, 40}, 50, 400},
        {"texture/gui/pic_quest_pointer.png", "the quest pointer", {255, 230, 0}, 20, 30, {76, 69, 0}, 40, 2},
        {"texture/gui/pic_drop_down.png", "the drop-down's arrow", kWhite, 40, 15, {56, 70, 100}, 30, 150},
        {"texture/gui/pic_pet_info.png", "the pet's i", kWhite, 50, 8, {200, 180, 120}, 20, 50},
        {"texture/gui/pic_slot_prev.png", "the quick slots' previous page", kWhite, 40, 8, {140, 130, 110}, 40, 60},
        {"texture/gui/pic_slot_next.png", "the quick slots' next page", kWhite, 40, 8, {140, 130, 110}, 40, 60},
        {"texture/gui/pic_quest_page_prev.png",
         "the quest items' previous page",
         kWhite,
         40,
         30,
         {90, 110, 150},
         40,
         150},
        {"texture/gui/pic_quest_page_next.png", "the quest items' next page", kWhite, 40, 30, {90, 110, 150}, 40, 150},
        {"texture/gui/pic_bag_kolda.png", "the bag's kolda coin", {245, 200, 60}, 30, 50, {90, 100, 130}, 40, 100},
        {"texture/gui/pic_bag_discard.png", "the bag's bin", kWhite, 40, 25, {90, 100, 130}, 40, 150},
        {"texture/gui/pic_minimap_unfold.png", "the minimap's unfold chevron", kWhite, 40, 8, {56, 70, 100}, 30, 120},
        {"texture/gui/pic_minimap_fold.png", "the minimap's fold chevron", kWhite, 40, 8, {56, 70, 100}, 30, 120},
        {"texture/gui/pic_minimap_world.png", "the world map's globe", kWhite, 40, 25, {56, 70, 100}, 30, 60},
        {"texture/gui/pic_minimap_zoom_in.png",
         "the zoom-in lens and + (more than the zoom-out's -)",
         kWhite,
         40,
         17,
         {56, 70, 100},
         30,
         90},
        {"texture/gui/pic_minimap_zoom_out.png", "the zoom-out lens and -", kWhite, 40, 12, {56, 70, 100}, 30, 90},
        {"texture/gui/pic_gauge_device.png", "the power-reading device's dial", kWhite, 40, 9, {56, 70, 100}, 30, 120},
        {"texture/gui/pic_bag_menu.png", "the bag menu's three lines", kWhite, 40, 40, {90, 100, 130}, 40, 200},
        {"texture/gui/pic_bag_exit.png", "the bag's close cross", kWhite, 40, 25, {150, 60, 50}, 40, 120},
        {"texture/gui/pic_vehicle_get_off.png", "the get-off arrow", kWhite, 40, 60, {150, 130, 80}, 40, 300},
        {"texture/gui/pic_emblem_set.png", "the emblem's shield and +", kWhite, 40, 240, {56, 70, 100}, 40, 2000},
        {"texture/gui/pic_guild_kolda.png", "the guild's kolda coin", {245, 200, 60}, 30, 70, {44, 52, 76}, 20, 1300},
        {"texture/gui/pic_guild_notice.png", "Aviso", kWhite, 40, 35, {56, 70, 100}, 40, 600},
        {"texture/gui/pic_guild_dojo.png", "Dojo", kWhite, 40, 30, {56, 70, 100}, 40, 600},
        {"texture/gui/pic_guild_leave.png", "Dejar", kWhite, 40, 40, {150, 60, 50}, 40, 600},
        {"texture/gui/pic_warehouse_all.png", "every page's leaves", kWhite, 40, 80, {56, 70, 100}, 40, 200},
        {"texture/gui/pic_option_key.png", "the key cap's skirt", {33, 38, 52}, 12, 350, {60, 70, 96}, 12, 800},
        {"texture/gui/pic_option_key_waiting.png",
         "the waiting key cap's skirt",
         {110, 82, 22},
         12,
         350,
         {200, 150, 40},
         10,
         800},
        {"texture/gui/pic_char_slot.png", "the slot's portrait", {72, 96, 168}, 30, 600, {30, 40, 70}, 20, 6000},
        {"texture/gui/pic_char_slot.png", "its portrait's sunk frame", {15, 20, 35}, 10, 600, {30, 40, 70}, 20, 6000},
        {"texture/gui/pic_char_slot_deleting.png",
         "the deleting slot's portrait",
         {216, 72, 72},
         30,
         600,
         {90, 30, 30},
         20,
         6000},
        {"texture/gui/pic_race_human.png", "the human's person", kWhite, 40, 80, {200, 150, 90}, 30, 200},
        {"texture/gui/pic_race_vurevo.png", "the vurevo's person", kWhite, 40, 80, {90, 150, 200}, 30, 200},
        {"texture/gui/pic_race_gumeri.png", "the gumeri's person", kWhite, 40, 80, {110, 170, 90}, 30, 200},
        {"texture/gui/pic_race_human_deleting.png",
         "the deleting race's strike",
         {220, 40, 40},
         40,
         40,
         {120, 110, 100},
         30,
         150},
        {"texture/gui/pic_lobby_human.png", "the human's person and Humano", kWhite, 40, 250, {170, 125, 75}, 30, 1200},
        {"texture/gui/pic_lobby_vurevo.png",
         "the vurevo's person and Vurevo",
         kWhite,
         40,
         250,
         {70, 125, 175},
         30,
         1200},
        {"texture/gui/pic_lobby_gumeri.png",
         "the gumeri's person and Gumeri",
         kWhite,
         40,
         250,
         {90, 145, 70},
         30,
         1200},
        {"texture/gui/pic_lobby_human_fighter.png",
         "the fighter's blades and Luchador",
         kWhite,
         40,
         100,
         {230, 90, 50},
         20,
         400},
        {"texture/gui/pic_lobby_human_mystic.png",
         "the mystic's star and Místico",
         kWhite,
         40,
         100,
         {70, 140, 240},
         20,
         400},
        {"texture/gui/pic_lobby_human_engineer.png",
         "the engineer's gear and Ingeniero",
         kWhite,
         40,
         100,
         {220, 180, 50},
         20,
         400},
        {"texture/gui/pic_lobby_vurevo_fighter.png",
         "the vurevo fighter's blades and Guerrero",
         kWhite,
         40,
         100,
         {230, 90, 50},
         20,
         400},
        {"texture/gui/pic_lobby_vurevo_mystic.png",
         "the vurevo mystic's star and Sabio",
         kWhite,
         40,
         90,
         {70, 140, 240},
         20,
         400},
        {"texture/gui/pic_lobby_gumeri_mighty.png",
         "the strong gumeri's blades and Fuerte",
         kWhite,
         40,
         100,
         {230, 90, 50},
         20,
         400},
        {"texture/gui/pic_lobby_gumeri_wonder.png",
         "the prodigy's star and Prodigio",
         kWhite,
         40,
         100,
         {70, 140, 240},
         20,
         400},
        {"texture/gui/pic_lobby_male.png", "the man's sign and Hombre", kWhite, 40, 120, {70, 105, 165}, 30, 1200},
        {"texture/gui/pic_lobby_female.png", "the woman's sign and Mujer", kWhite, 40, 120, {160, 80, 120}, 30, 1200},
        {"texture/gui/pic_lobby_female_disable.png",
         "the grey sign and Mujer",
         {130, 130, 136},
         20,
         120,
         {60, 60, 66},
         20,
         1200},
        {"texture/gui/pic_lobby_chosen.png", "the chosen one's tick", {30, 24, 16}, 30, 10, {255, 200, 60}, 30, 70},
        {"texture/gui/pic_lobby_step_left.png", "the looks' step back", kWhite, 40, 25, {90, 110, 150}, 40, 150},
        {"texture/gui/pic_lobby_step_right.png", "the looks' step on", kWhite, 40, 25, {90, 110, 150}, 40, 150},
        {"texture/gui/pic_lobby_step_left_disable.png",
         "the grey step back",
         {130, 130, 136},
         20,
         25,
         {60, 60, 66},
         20,
         150},
        {"texture/gui/pic_market_prev.png", "the auction's page before", kWhite, 40, 28, {90, 100, 130}, 40, 400},
        {"texture/gui/pic_market_next.png", "the auction's page after", kWhite, 40, 28, {90, 100, 130}, 40, 400},
        {"texture/gui/pic_market_first.png", "the auction's first page", kWhite, 40, 60, {90, 100, 130}, 40, 350},
        {"texture/gui/pic_market_last.png", "the auction's last page", kWhite, 40, 60, {90, 100, 130}, 40, 350},
        {"texture/gui/pic_market_last_disable.png",
         "the last page's grey heads",
         {130, 130, 136},
         20,
         60,
         {60, 60, 66},
         20,
         350},
        {"texture/gui/pic_market_drop_down.png",
         "the auction's drop-down arrow",
         kWhite,
         40,
         20,
         {90, 100, 130},
         40,
         200},
        {"texture/gui/pic_market_close.png", "the auction's close cross", kWhite, 40, 8, {200, 70, 60}, 40, 50},
        {"texture/gui/pic_market_kolda.png", "the price's K on its coin", {120, 80, 10}, 50, 5, {245, 200, 60}, 30, 30},
        {"texture/gui/pic_list_prev.png", "the list's page before", kWhite, 40, 30, {56, 70, 100}, 40, 200},
        {"texture/gui/pic_list_first.png", "the list's first page", kWhite, 40, 55, {56, 70, 100}, 40, 180},
        {"texture/gui/pic_altar_socket.png",
         "the altar socket's lit rim",
         {112, 89, 176},
         20,
         80,
         {35, 28, 55},
         12,
         500},
        {"texture/gui/pic_news_request.png", "the entries' form and pen", kWhite, 40, 4000, {90, 170, 110}, 12, 20000},
        {"texture/gui/pic_news_open_notice.png", "the notice's !", kWhite, 40, 1300, {200, 120, 40}, 12, 20000},
        {"texture/gui/pic_news_dojo_recommend.png",
         "the dojo's hall",
         {36, 84, 120},
         20,
         2500,
         {60, 140, 200},
         12,
         20000},
        {"texture/gui/pic_news_award.png", "the awards' star", kWhite, 40, 3000, {230, 190, 60}, 12, 20000},
        {"texture/gui/pic_news_random_3.png", "the matches' blades", kWhite, 40, 1300, {130, 90, 125}, 12, 20000},
        {"texture/gui/pic_news_adult_tab.png", "Adultos", kWhite, 40, 55, {190, 60, 50}, 30, 700},
        {"texture/gui/pic_news_child_tab.png", "Infantil", kWhite, 40, 55, {60, 170, 90}, 30, 700},
        {"texture/gui/pic_spin_left.png", "the turn to the left", kWhite, 40, 20, {56, 70, 100}, 40, 120},
        {"texture/gui/pic_spin_right.png", "the turn to the right", kWhite, 40, 20, {56, 70, 100}, 40, 120},
        {"texture/gui/pic_lobby_turn_left.png",
         "the lobby's turn to the left",
         kWhite,
         40,
         120,
         {56, 70, 100},
         40,
         800},
        {"texture/gui/pic_lobby_turn_right.png",
         "the lobby's turn to the right",
         kWhite,
         40,
         120,
         {56, 70, 100},
         40,
         800},
        {"texture/gui/pic_party_fold.png", "the party menu's -", kWhite, 40, 15, {90, 80, 60}, 40, 150},
        {"texture/gui/pic_party_spread.png", "the party menu's +", kWhite, 40, 30, {90, 80, 60}, 40, 150},
        {"texture/gui/pic_party_members.png", "the party's members", kWhite, 40, 60, {90, 80, 60}, 40, 120},
        {"texture/gui/pic_party_kolda.png", "the party's kolda coin", {245, 200, 60}, 30, 50, {90, 80, 60}, 40, 100},
        {"texture/gui/pic_party_item.png", "the party's chest", kWhite, 40, 40, {90, 80, 60}, 40, 150},
        {"texture/gui/pic_party_dungeon.png", "the party's dungeon door", kWhite, 40, 25, {90, 80, 60}, 40, 150},
        {"texture/gui/pic_party_switch.png", "the party menu's switch", kWhite, 40, 25, {90, 80, 60}, 40, 150},
        {"texture/gui/pic_check_box_down.png", "the check box's tick", {120, 235, 130}, 30, 25, {44, 50, 70}, 14, 100},
        {"texture/gui/pic_small_check_box_down.png",
         "the small check box's tick",
         {120, 235, 130},
         30,
         15,
         {44, 50, 70},
         14,
         60},
        {"texture/gui/pic_map_check_box_down.png",
         "the world map's check box's tick",
         {120, 235, 130},
         30,
         10,
         {44, 50, 70},
         14,
         40},
        {"texture/gui/pic_title_apply.png", "the apply button's tick", kWhite, 40, 25, {56, 70, 100}, 14, 800},
        {"texture/gui/pic_tmq_next_quest.png", "the next quest's arrow", kWhite, 40, 18, {56, 70, 100}, 14, 80},
        {"texture/gui/pic_tmq_scenario.png", "the scenario's page", kWhite, 40, 90, {56, 70, 100}, 14, 120},
        {"texture/gui/pic_tmq_stage_info.png", "the stage's i", kWhite, 40, 80, {56, 70, 100}, 14, 180},
        {"texture/gui/pic_dojo_player.png", "the defender's person", kWhite, 40, 55, {56, 70, 100}, 14, 130},
        {"texture/gui/pic_dojo_write.png", "the pencil", kWhite, 40, 25, {56, 70, 100}, 14, 160},
        {"texture/gui/pic_equip_weapon.png", "the weapon slot's sword", {88, 96, 122}, 10, 40, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_sub_weapon.png",
         "the second weapon's shield",
         {88, 96, 122},
         10,
         80,
         {60, 66, 84},
         6,
         500},
        {"texture/gui/pic_equip_jacket.png", "the jacket", {88, 96, 122}, 10, 80, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_pants.png", "the trousers", {88, 96, 122}, 10, 80, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_boots.png", "the boot", {88, 96, 122}, 10, 60, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_gaugel.png", "the gaugel's lens", {88, 96, 122}, 10, 40, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_quest.png", "the quest item's scroll", {88, 96, 122}, 10, 60, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_necklace.png",
         "the necklace and its pendant",
         {88, 96, 122},
         10,
         30,
         {60, 66, 84},
         6,
         500},
        {"texture/gui/pic_equip_earring.png", "the earring", {88, 96, 122}, 10, 25, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_ring.png", "the ring and its gem", {88, 96, 122}, 10, 40, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_dogi.png", "the robe", {88, 96, 122}, 10, 80, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_hair.png", "the hair", {88, 96, 122}, 10, 50, {60, 66, 84}, 6, 500},
        {"texture/gui/pic_equip_accessory.png", "the accessory's gem", {88, 96, 122}, 10, 50, {60, 66, 84}, 6, 500},
        {"texture/gui/qirna_login_logo.png", "the game's name", {250, 210, 90}, 20, 8000, {20, 40, 95}, 25, 60000},
        {"mods/texture/gui/qirna_login_fondo.png",
         "the login's sky and hills",
         {200, 220, 240},
         40,
         5000,
         {50, 120, 60},
         30,
         10000},
    };
    for (const Case& c : cases) {
        const Picture p = Load(folder / c.file);
        // Fatal, so a picture that was never written is named here once and the checks further
        // down can take the table's files as loaded.
        ASSERT_GT(p.w, 0) << c.file;
        // The limits are lowest counts and not exact ones, so a font that draws a letter a little
        // thicker does not fail the row. Too much of the mark shows in the next check, when it has
        // eaten into the ground.
        EXPECT_GE(p.Count(c.mark, c.markTolerance), c.leastMark) << c.file << ": " << c.what;
        EXPECT_GE(p.Count(c.ground, c.groundTolerance), c.leastGround) << c.file << ": its ground";
    }
    // The upgrade's arrow, not a square: clear above and below its shaft, and one star more at each level.
    const Picture arrow = Load(folder / "texture/gui/pic_next_arrow.png");
    // Count and Clear are asked together for a shape: a filled square would pass the first and
    // fail the second, and an empty transparent picture the other way round.
    EXPECT_GE(arrow.Count({235, 225, 190}, 20), 200) << "the next level's arrow";
    EXPECT_GE(arrow.Clear(), 300) << "clear round its shaft and head";
    // Compares neighbours, 2 with 1, 3 with 2 and 4 with 3, and each must hold strictly more white
    // than the one before. No number of texels per star is written down, so the stars can be
    // redrawn in another size.
    for (int level = 1; level < 4; ++level)
        EXPECT_GT(Load(folder / ("texture/gui/pic_dojo_level_" + std::to_string(level + 1) + ".png")).Count(kWhite, 40),
                  Load(folder / ("texture/gui/pic_dojo_level_" + std::to_string(level) + ".png")).Count(kWhite, 40))
            << "level " << level + 1 << "'s stars";
    // The page buttons point their way: a left arrow's head stands at its left, so its broad end, the most
    // white, lies right of the middle; a right arrow's the other way round.
    const auto whiteIn = [](const Picture& p, bool rightHalf) {
        // Counts white in one half of the picture. The halves meet at w / 2, rounded down, so on
        // an odd width the middle column belongs to the right half: 30 columns split into 0 to 14
        // and 15 to 29, 17 columns into 0 to 7 and 8 to 16.
        int n = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = rightHalf ? p.w / 2 : 0; x < (rightHalf ? p.w : p.w / 2); ++x) {
                // The vector holds bytes and not texels, hence the factor of 4 after the row and
                // column are joined.
                const unsigned char* t = &p.rgba[static_cast<std::size_t>((y * p.w + x) * 4)];
                // Nearly the same white as Count takes with kWhite and 40, except that 215 itself
                // is left out here. The alpha limit is the same, so transparent white does not
                // weigh on either half.
                n += t[0] > 215 && t[1] > 215 && t[2] > 215 && t[3] >= 200 ? 1 : 0;
            }
        return n;
    };
    // These names are put into both file names, so a page control listed here needs a _prev and a
    // _next picture.
    for (const char* page : {"slot", "quest_page", "market", "list"}) {
        const Picture prev = Load(folder / ("texture/gui/pic_" + std::string(page) + "_prev.png")),
                      next = Load(folder / ("texture/gui/pic_" + std::string(page) + "_next.png"));
        // The margin of 2 makes the difference at least 3 texels: 21 against 18 passes, 20 against
        // 18 does not. A mark that is symmetrical but for a texel or two of rounding therefore
        // does not count as pointing anywhere.
        EXPECT_GT(whiteIn(prev, true), whiteIn(prev, false) + 2) << page << ": the previous page points left";
        EXPECT_GT(whiteIn(next, false), whiteIn(next, true) + 2) << page << ": the next page points right";
    }
    // The creation page's steppers point their way too.
    const Picture stepBack = Load(folder / "texture/gui/pic_lobby_step_left.png"),
                  stepOn = Load(folder / "texture/gui/pic_lobby_step_right.png");
    // As with the page buttons, the fuller half is the one away from the point. Exchanging the two
    // files would fail both of these checks.
    EXPECT_GT(whiteIn(stepBack, true), whiteIn(stepBack, false) + 2) << "the step back points left";
    EXPECT_GT(whiteIn(stepOn, false), whiteIn(stepOn, true) + 2) << "the step on points right";
    // The jumps to the first and the last page (the auction's, the cash shop's list's) carry two heads, the
    // steps one.
    for (const std::string list : {"market", "list"})
        for (const char* way : {"first", "last"})
            EXPECT_GT(Load(folder / ("texture/gui/pic_" + list + "_" + way + ".png")).Count(kWhite, 40),
                      Load(folder / ("texture/gui/pic_" + list + "_next.png")).Count(kWhite, 40) * 3 / 2)
                << list << " " << way << ": two heads";
    // A check box is sunk, its well darker at its top than at its foot, and bears its tick only checked.
    for (const std::string box : {"check_box", "small_check_box", "map_check_box"}) {
        const Picture off = Load(folder / ("texture/gui/pic_" + box + ".png")),
                      on = Load(folder / ("texture/gui/pic_" + box + "_down.png"));
        // Must stay ahead of the checks below: `lum` indexes into the unchecked picture, and the
        // check for no tick would pass on a picture that had not loaded.
        ASSERT_GT(off.w, 4) << box;
        // The plain sum of the three channels, 0 to 765, at the middle column of row y in the
        // unchecked picture. It serves to compare two rows of one picture, so no weighting by how
        // bright a colour looks is needed.
        const auto lum = [&off](int y) {
            const unsigned char* t = &off.rgba[static_cast<std::size_t>((y * off.w + off.w / 2) * 4)];
            return t[0] + t[1] + t[2];
        };
        // Rows 3 and h - 4 both have three rows between them and their edge, so top and foot are
        // sampled at the same depth: in a box 16 high, rows 3 and 12.
        EXPECT_LT(lum(3), lum(off.h - 4)) << box << ": sunk";
        // The same colour and tolerance are used for both pictures. Finding it in the checked one
        // shows that this is the tick's colour, which gives the zero here its meaning.
        EXPECT_EQ(off.Count({120, 235, 130}, 30), 0) << box << ": no tick unchecked";
        EXPECT_GT(on.Count({120, 235, 130}, 30), 10) << box << ": its tick checked";
    }
    // The skill tree's upgrade line: a shaft clear on both sides, and on its last piece a head as wide as the
    // line narrowing to a point, grey and lit alike.
    for (const char* look : {"", "_active"}) {
        // The look is the file name's ending, empty for the grey pieces. Both looks go through the
        // same numbers, since what is measured below is alpha and not colour.
        const Picture bar = Load(folder / ("texture/gui/pic_upgrade_line_bar" + std::string(look) + ".png")),
                      head = Load(folder / ("texture/gui/pic_upgrade_line_arrow" + std::string(look) + ".png"));
        // The row widths below are counted in texels of a piece 47 wide, so another size ends the
        // test here and is not reported as a wrong shape.
        ASSERT_EQ(bar.w, 47) << look;
        ASSERT_EQ(head.w, 47) << look;
        // How wide the piece is at row y, taken as its number of opaque texels. Gaps in the row
        // are not noticed: two strips of 6 and 7 would also give 13.
        const auto opaqueIn = [](const Picture& p, int y) {
            int n = 0;
            for (int x = 0; x < p.w; ++x)
                n += p.rgba[static_cast<std::size_t>((y * p.w + x) * 4 + 3)] >= 200 ? 1 : 0;
            return n;
        };
        // Between 11 and 15 texels of the 47, which a solid bar would exceed by far.
        EXPECT_NEAR(opaqueIn(bar, 10), 13, 2) << look << ": the shaft";
        // Row 4 of the head is asked for the same width as the bar, so that the line runs on
        // without a step where the two pieces meet.
        EXPECT_NEAR(opaqueIn(head, 4), 13, 2) << look << ": the shaft into the head";
        // Rows 13 and 26 belong together: at least 37 texels in the first and at most 5 in the
        // second, so between them the head has to narrow. With row 4 above, the widths run about
        // 13, then 37 or more, then 5 or fewer.
        EXPECT_GT(opaqueIn(head, 13), 36) << look << ": the head's broad top";
        EXPECT_LT(opaqueIn(head, 26), 6) << look << ": its point";
    }
    // The skill tree's option line: each run and corner a band from its middle out to the sides it joins, in
    // its colour and rimmed darker, clear at the sides it does not join and in its corners (a flat square
    // fills them all).
    for (const auto& [piece, left, up, right, down] :
         {std::tuple{"horizontal", true, false, true, false}, std::tuple{"vertical", false, true, false, true},
          std::tuple{"right_down", false, false, true, true}, std::tuple{"right_up", false, true, true, false},
          std::tuple{"left_down", true, false, false, true}, std::tuple{"left_up", true, true, false, false}})
        for (const auto& [look, colour] :
             {std::pair{"", std::array{140, 140, 140}}, std::pair{"_active", std::array{255, 220, 60}}}) {
            // Six pieces in two looks make twelve pictures; "right_down" with "_active" gives
            // pic_option_line_right_down_active.png.
            const std::string name = std::string(piece) + look;
            const Picture p = Load(folder / ("texture/gui/pic_option_line_" + name + ".png"));
            // The probes below are fixed at columns and rows 1, 13 and 24, which fit a side of 26:
            // 1 and 24 lie one texel in from the edges at 0 and 25, and 13 is the middle. Both
            // sizes are fatal also because the texels are then read without a bounds check.
            ASSERT_EQ(p.w, 26) << name;
            ASSERT_EQ(p.h, 26) << name;
            const auto texel = [&p](int x, int y) { return &p.rgba[static_cast<std::size_t>((y * p.w + x) * 4)]; };
            // Opaque and within 12 of the look's colour; for {255, 220, 60} that is red from 243,
            // green 208 to 232 and blue 48 to 72. The lambda captures `colour`, a structured
            // binding, which the language allows from C++20.
            const auto lit = [&](int x, int y) {
                const unsigned char* t = texel(x, y);
                return t[3] >= 200 && std::abs(t[0] - colour[0]) <= 12 && std::abs(t[1] - colour[1]) <= 12 &&
                       std::abs(t[2] - colour[2]) <= 12;
            };
            // Not the opposite of `lit`: a dark rim or a half transparent texel is neither. That
            // is why the sides are asked both questions.
            const auto clear = [&](int x, int y) { return texel(x, y)[3] < 30; };
            EXPECT_TRUE(lit(13, 13)) << name << ": its middle";
            // At each side's middle, and five texels across the band from it its darker rim.
            const auto rim = [&](int x, int y) {
                // Darker than two thirds of the band's own sum, so one rule serves both looks: the
                // grey sums 420 and its rim must stay under 280, the lit colour sums 535 and its
                // rim under 356. The alpha limit keeps a clear texel, whose colour bytes may well
                // be 0, from passing as a rim.
                const unsigned char* t = texel(x, y);
                return t[3] >= 200 && t[0] + t[1] + t[2] < (colour[0] + colour[1] + colour[2]) * 2 / 3;
            };
            for (const auto& [x, y, joins, side] :
                 {std::tuple{1, 13, left, "left"}, std::tuple{13, 1, up, "top"}, std::tuple{24, 13, right, "right"},
                  std::tuple{13, 24, down, "foot"}}) {
                // Compared with `joins` and not just expected true, so a band that reaches a side
                // it should not is caught as well as one that stops short.
                EXPECT_EQ(lit(x, y), joins) << name << ": its " << side << " side";
                // Adds something where the piece does not join: a rim drawn across that side is
                // not lit and would pass the check before, but it is not clear either and fails
                // here.
                EXPECT_EQ(clear(x, y), !joins) << name << ": its " << side << " side";
                // Tells which way to step across the band. At the top and foot the band runs up
                // and down, so the rims lie at other columns: from (13, 1) at (8, 1) and (18, 1).
                // At the left and right they lie at other rows: from (1, 13) at (1, 8) and (1,
                // 18). The test on x works because the left and right probes stand at columns 1
                // and 24.
                const bool acrossX = x == 13;
                // Both rims are asked for, so a band shifted to one side of the middle fails even
                // if its middle texel is still lit.
                for (const int off : {-5, 5})
                    EXPECT_EQ(rim(acrossX ? x + off : x, acrossX ? y : y + off), joins)
                        << name << ": its " << side << " side's rim";
            }
            for (const auto& [x, y] : {std::pair{1, 1}, std::pair{24, 1}, std::pair{1, 24}, std::pair{24, 24}})
                EXPECT_TRUE(clear(x, y)) << name << ": its corner " << x << ", " << y;
        }
    // The RP bonuses, each type's symbol over its colour: the setting's buttons (46 texels), the use row's frames
    // (64) and the skill tree's marks (12) in white, and where only a higher level offers the bonus, ground and
    // mark dim, no white on it.
    for (const auto& [type, colour] :
         {std::pair{"knock_down", std::array{230, 90, 60}}, std::pair{"result", std::array{240, 200, 60}},
          std::pair{"ep", std::array{70, 150, 240}}, std::pair{"keep_time", std::array{90, 210, 120}},
          std::pair{"casting_time", std::array{200, 110, 230}}, std::pair{"cool_time", std::array{80, 220, 220}},
          std::pair{"guard_crash", std::array{180, 180, 190}}})
        for (const auto& [look, side, dim, leastMark] :
             {std::tuple{"", 46, false, 150}, std::tuple{"_disable", 46, true, 150}, std::tuple{"_mark", 12, false, 6},
              std::tuple{"_row", 64, false, 250}, std::tuple{"_row_dim", 64, true, 250}}) {
            // Seven bonus types in five looks, thirty-five pictures; "ep" with "_row_dim" gives
            // pic_rp_bonus_ep_row_dim.png.
            const std::string name = std::string(type) + look;
            const Picture p = Load(folder / ("texture/gui/pic_rp_bonus_" + name + ".png"));
            ASSERT_EQ(p.w, side) << name;
            ASSERT_EQ(p.h, side) << name;
            // The dim ground is a third of the colour, rounded down channel by channel: {230, 90,
            // 60} becomes {76, 30, 20}. The writer's own dimming has to agree with this within 12.
            const std::array<int, 3> ground = dim ? std::array{colour[0] / 3, colour[1] / 3, colour[2] / 3} : colour;
            // Half the picture's texels: 1058 for a side of 46, 2048 for 64 and 72 for 12. The
            // limit follows the side, so the small marks need no number of their own.
            EXPECT_GE(p.Count(ground, 12), side * side / 2) << name << ": its ground";
            // A dim mark is looked for as a middle grey, 101 to 141 or so in each channel, a
            // bright one as white. The brightest dim ground, guard_crash's at 60, ends at 72 and
            // cannot be counted as the mark; its bright ground of 180 ends at 192, short of
            // white's 215.
            EXPECT_GE(p.Count(dim ? std::array{121, 121, 119} : kWhite, dim ? 20 : 40), leastMark)
                << name << ": its mark";
            // Not covered by the check before it, which is satisfied by enough grey and would
            // overlook white strokes left beside it.
            if (dim) {
                EXPECT_EQ(p.Count(kWhite, 40), 0) << name << ": dim";
            }
        }
    // The NPC menu's entries: each a white mark over its own colour (the shop's is the coin).
    for (const auto& [entry, colour] :
         {std::pair{"exit", std::array{200, 70, 60}}, std::pair{"quest", std::array{240, 200, 60}},
          std::pair{"new_quest", std::array{255, 220, 60}}, std::pair{"progress_quest", std::array{140, 160, 180}},
          std::pair{"reward_quest", std::array{90, 220, 110}}, std::pair{"warehouse", std::array{150, 110, 70}},
          std::pair{"guild", std::array{90, 120, 220}}, std::pair{"time_machine", std::array{120, 200, 230}},
          std::pair{"skill_master", std::array{200, 120, 230}},
          std::pair{"grand_skill_master", std::array{150, 90, 220}}, std::pair{"keeper", std::array{110, 200, 160}},
          std::pair{"gamble", std::array{230, 150, 60}}, std::pair{"mix", std::array{60, 190, 170}},
          std::pair{"upgrade", std::array{170, 90, 70}}, std::pair{"event_reward", std::array{210, 80, 130}},
          std::pair{"trial", std::array{110, 150, 90}}, std::pair{"transfer", std::array{120, 110, 190}},
          std::pair{"swap", std::array{70, 140, 170}}}) {
        const Picture p = Load(folder / ("texture/gui/pic_menu_" + std::string(entry) + ".png"));
        ASSERT_EQ(p.w, 32) << entry;
        // The narrow tolerance also catches two entries whose pictures were exchanged. "quest" at
        // {240, 200, 60} and "new_quest" at {255, 220, 60} are close, yet the latter takes red
        // from 243 and green from 208, so the former's ground does not count for it. 500 is a
        // little under half of a 32 x 32 square.
        EXPECT_GE(p.Count(colour, 12), 500) << entry << ": its ground";
        EXPECT_GE(p.Count(kWhite, 40), 40) << entry << ": its mark";
    }
    // Kept out of the loop because its mark is a coin and not white, so the loop's last check does
    // not suit it.
    const Picture shopEntry = Load(folder / "texture/gui/pic_menu_shop.png");
    EXPECT_GE(shopEntry.Count({245, 200, 60}, 30), 150) << "the shop entry's coin";
    const Picture noBonus = Load(folder / "texture/gui/pic_rp_bonus_none_mark.png");
    // The limits are those the bonus marks get above: 72 is half of 12 x 12, and 6 white texels
    // are the least for a mark that small.
    EXPECT_GE(noBonus.Count({60, 60, 60}, 12), 72) << "no bonus: its ground";
    EXPECT_GE(noBonus.Count(kWhite, 40), 6) << "no bonus: its slashed ring";
    // The status window's and the lobby's turn buttons end their arcs in a head on their own side.
    for (const std::string turn : {"spin", "lobby_turn"}) {
        // The comparison runs the other way from the page buttons: here the head adds to the white
        // on the side it stands on, so the fuller half is the one turned towards, where an arrow's
        // fuller half is its broad end behind the point.
        const Picture left = Load(folder / ("texture/gui/pic_" + turn + "_left.png")),
                      right = Load(folder / ("texture/gui/pic_" + turn + "_right.png"));
        EXPECT_GT(whiteIn(left, false), whiteIn(left, true) + 2) << turn << ": the left turn's head at its left";
        EXPECT_GT(whiteIn(right, true), whiteIn(right, false) + 2) << turn << ": the right turn's head at its right";
    }
    // The party menu's - and +: the + has its upright stroke.
    EXPECT_GT(Load(folder / "texture/gui/pic_party_spread.png").Count(kWhite, 40),
              Load(folder / "texture/gui/pic_party_fold.png").Count(kWhite, 40) + 10)
        << "the party's + over its -";
    // Marks with no face of their own, clear round them: the guild's online members' person, and the free
    // character slot's "+" in its ring, clear inside the ring and beside it where the slot's caption goes.
    for (const auto& [file, what, colour, least, clear] :
         {std::tuple{"texture/gui/pic_human_shape.png", "the online members' person", std::array{150, 170, 210}, 80,
                     100},
          std::tuple{"texture/gui/pic_new_character.png", "the free slot's +", std::array{120, 220, 120}, 55, 3300},
          std::tuple{"texture/gui/pic_mail_take_glow.png", "the take button's glow", std::array{255, 230, 120}, 150,
                     900}}) {
        // `least` and `clear` bound the picture from two sides. For the free slot, 55 green texels
        // show that the sign is there, and 3300 clear ones that nothing fills the rest, where a
        // caption has to stay readable.
        const Picture mark = Load(folder / file);
        EXPECT_GE(mark.Count(colour, 30), least) << what;
        EXPECT_GE(mark.Clear(), clear) << what << ": clear round it";
    }
    // A gender the race does not have is offered grey, no white on it; the chosen mark is a disc at the
    // button's corner, clear round it, where a veil once covered the whole button.
    for (const char* gender : {"male", "female"})
        EXPECT_EQ(Load(folder / ("texture/gui/pic_lobby_" + std::string(gender) + "_disable.png")).Count(kWhite, 40), 0)
            << gender << ": grey";
    const Picture chosen = Load(folder / "texture/gui/pic_lobby_chosen.png");
    // An upper limit would hold for a picture of width 0 too; it means something here because the
    // table has already loaded this file and asserted its width.
    EXPECT_LE(chosen.w, 20) << "a mark at the corner";
    // Square corners would leave nothing clear, so the clear texels are what shows the disc.
    EXPECT_GE(chosen.Clear(), 30) << "round";
    // The crafting window's arrow, not a bar: clear above and below its shaft, its head broader than it.
    const Picture craftArrow = Load(folder / "texture/gui/pic_craft_arrow.png");
    EXPECT_GE(craftArrow.Count({200, 200, 200}, 20), 50) << "the crafting arrow";
    EXPECT_GE(craftArrow.Clear(), 100) << "clear round its shaft and head";
    // This texel and the next share row 2, at columns 12 and 5, and the 3 picks their alpha.
    // Opaque at one and clear at the other, the picture reaches higher at its head than along its
    // shaft; a bar would give the same answer at both.
    EXPECT_GE(craftArrow.rgba[static_cast<std::size_t>((2 * craftArrow.w + 12) * 4 + 3)], 200) << "its head's top";
    EXPECT_LT(craftArrow.rgba[static_cast<std::size_t>((2 * craftArrow.w + 5) * 4 + 3)], 30) << "above its shaft";
    // The fold buttons tell unfolding from folding: the "+" has its upright stroke.
    EXPECT_GT(Load(folder / "texture/gui/pic_expand.png").Count(kWhite, 40),
              Load(folder / "texture/gui/pic_reduce.png").Count(kWhite, 40) + 10)
        << "the + over the -";
    // The mail button's envelope is drawn in outline (a frame thicker than its corners stays a frame): its
    // middle shows the face.
    const Picture post = Load(folder / "texture/gui/pic_post_button.png");
    // The texel read next, column 15 of row 13, is the envelope's middle only at this width, so
    // another size stops the test here.
    ASSERT_EQ(post.w, 30);
    const unsigned char* middle = &post.rgba[static_cast<std::size_t>((13 * post.w + 15) * 4)];
    // 300 lies between the two colours the table lists for this button: the outline's {60, 54, 36}
    // sums 150 and the face's {200, 180, 120} sums 500. Even at the ends of their tolerances, 210
    // and 380, they stay on their own sides of it.
    EXPECT_GT(middle[0] + middle[1] + middle[2], 300) << "the envelope's middle";
    // A crown, not a square: clear between its points.
    const Picture crown = Load(folder / "texture/gui/pic_guild_master.png");
    // The gold shows that the crown is there, and the clear count after it that its outline is cut
    // away between the points; a gold square would pass this check and fail that one.
    EXPECT_GE(crown.Count({255, 200, 40}, 30), 40) << "the guild master's crown";
    EXPECT_GE(crown.Clear(), 80) << "clear around its points";
}

} // namespace
