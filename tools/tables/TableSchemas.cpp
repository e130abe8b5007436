// The record schemas, one text block per table: "column kind offset [size] [default]".
// A column "Name_%d{a-b,stride}" stands for the numbered family a..b, element
// n at offset + (n - a) × stride. "!start offset bytes value" presets bytes.
#include "tools/tables/TableSchema.h"

#include <map>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace vyr_tables {
namespace tableschemas_detail {

// Sizes on str and strw lines count characters, and a strw character takes two bytes: Name at 38
// with 33 characters ends at 38 + 66 = 104, exactly where Dynamic_Able sits. Lines need not follow
// offset order; Can_Fly comes last here but goes to byte 105, right after Dynamic_Able. When a
// string is resized, each offset behind it has to move as well, because the parser takes offsets
// as written.
const char* const kWorld = R"(
Tblidx tblidx 0 0xFFFFFFFF
Name str 4 33
Name strw 38 33
Dynamic_Able bool 104 0
Dynamic_Create_Count tblidx 108 0xFFFFFFFF
Field_Door_Type byte 116 255
Field_Destory_Time ms 120 0xFFFFFFFF
Mob_Spawn_Table_Name strw 124 65
NPC_Spawn_Table_Name strw 254 65
Object_Spawn_Table_Name strw 384 65
Field_Start_Loc_X float 516 max
Field_Start_Loc_Z float 524 max
Field_End_Loc_X float 528 max
Field_End_Loc_Z float 536 max
Standard_Loc_X float 540 max
Standard_Loc_Z float 548 max
Battle_Start_X float 552 max
Battle_Start_Z float 560 max
Battle_End_X float 564 max
Battle_End_Z float 572 max
OutSide_Battle_Start_X float 600 max
OutSide_Battle_Start_Z float 608 max
OutSide_Battle_End_X float 612 max
OutSide_Battle_End_Z float 620 max
Spectator_Start_X float 624 max
Spectator_Start_Z float 632 max
Spectator_End_X float 636 max
Spectator_End_Z float 644 max
Default_Loc_X float 648 max
Default_Loc_Y float 652 max
Default_Loc_Z float 656 max
Default_Dir_X float 660 0
Default_Dri_Y float 664 0
Default_Dir_Z float 668 0
Start1_Point_Loc_X float 672 max
Start1_Point_Loc_Y float 676 max
Start1_Point_Loc_Z float 680 max
Start1_Point_Dir_X float 684 0
Start1_Point_Dir_Z float 692 0
Start2_Point_Loc_X float 696 max
Start2_Point_Loc_Y float 700 max
Start2_Point_Loc_Z float 704 max
Start2_Point_Dir_X float 708 0
Start2_Point_Dir_Z float 716 0
Split_Size float 768 max
Night_Able bool 772 0
Static_Time byte 773 255
funcflag hex16 774
World_Rule_Type byte 776 255
World_Rule_Index tblidx 780 0xFFFFFFFF
OutField_Tblidx tblidx 784 0xFFFFFFFF
Out_Field_Loc_X float 788 max
Out_Field_Loc_Z float 796 max
Out_Field_Dir_X float 800 0
Out_Field_Dir_Z float 808 0
ResourceFolder strw 812 65
BGM_Rest_Time float 944 0
World_Resource_ID tblidx 948 0xFFFFFFFF
FreeCamera_Height float 952 0
Enter_Resource_Flash strw 956 33
Leave_Resource_Flash strw 1022 33
WPS_Link_Index tblidx 1088 0xFFFFFFFF
Start_Point_Range byte 1092 255
wishgem_have_rate_%d{1-5,1} byte 1093 255
wishgem_drop_rate_%d{1-5,1} byte 1098 255
Can_Fly noflight 105 1
)";

// Name_Text covers 16 + 41 × 2 = 98, so Forbidden_Vehicle follows it with no gap. Name and
// Name_Text are separate columns with separate places: a 32-bit index at 12 and the text itself at
// 16.
const char* const kWorldZone = R"(
Tblidx tblidx 0 0xFFFFFFFF
Function_Bit_Flag hex16 4
World tblidx 8 0xFFFFFFFF
Name tblidx 12 0xFFFFFFFF
Name_Text strw 16 41
Forbidden_Vehicle bool 98 0
)";

// The Warfog family has stride 2 because each element is a word: Warfog_1 is at 108, Warfog_8 at
// 108 + 7 × 2 = 122, and the next free byte, 124, holds Recomm_Min_Level. A change to the count or
// the stride must keep that end in step with the two level bytes.
const char* const kWorldMap = R"(
Tblidx tblidx 0 0xFFFFFFFF
World_Tblidx tblidx 4 0xFFFFFFFF
Zone_Tblidx tblidx 8 0xFFFFFFFF
Worldmap_Name tblidx 12 0xFFFFFFFF
Name_Text strw 16 33
Validity_Able bool 82 0
Map_Type byte 83 0
Standard_Loc_X float 84 max
Standard_Loc_Z float 92 max
Worldmap_Scale float 96 max
Link_Map_Idx tblidx 100 0xFFFFFFFF
Combobox_Type tblidx 104 0xFFFFFFFF
Warfog_%d{1-8,2} word 108 0xFFFF
Recomm_Min_Level byte 124 0
Recomm_Max_Level byte 125 0
)";

// The presets overlay the columns below. The 100 bytes from 63 are the ten State rows of 10 bytes,
// State0 at 63 to State9 at 153, and the 4 bytes from 844 make Contents_Tblidx 0xFFFFFFFF. Both
// families count from 0, so element n is simply offset + n × stride: Click_Sound9 is at 163 + 576
// = 739 and ends at 803, where ModelName starts. Adding or widening a state row means changing the
// preset's length too.
const char* const kObject = R"(
!start 60 1 255
!start 61 1 255
!start 63 100 255
!start 844 4 255
Tblidx tblidx 0 0xFFFFFFFF
Name tblidx 4 0xFFFFFFFF
Func hex32 8
Min_X float 12 max
Min_Y float 16 max
Min_Z float 20 max
Max_X float 24 max
Max_Y float 28 max
Max_Z float 32 max
Loc_X float 36 max
Loc_Y float 40 max
Loc_Z float 44 max
Dir_X float 48 0
Dir_Y float 52 0
Dir_Z float 56 0
StateType byte 60 255
DefMainState byte 61 255
DefSubState byte 62 255
State%d{0-9,10} states 63
Click_Sound%d{0-9,64} str 163 64
ModelName str 803 33
Contents_Tblidx tblidx 844 0xFFFFFFFF
Object_Direction_Index tblidx 848 0xFFFFFFFF
Boundary_Distance byte 852 255
MinQuestId word 854 0xFFFF
MaxQuestId word 856 0xFFFF
Note ignore 0
)";

// Two parallel arrays of 70: Point_1 to Point_70 take bytes 100 to 169, and the Kelto indices
// start at 172, the next multiple of 4. Kelto_70 is at 172 + 69 × 4 = 448 and ends at 452, the
// record size given in schemas(), so a longer family also needs a larger record there. The
// direction columns default to max here, while the ones in kWorld default to 0.
const char* const kPortal = R"(
Tblidx tblidx 0 0xFFFFFFFF
Point_Name tblidx 4 0xFFFFFFFF
Point_Name_Text str 8 41
World tblidx 56 0xFFFFFFFF
Grade byte 60 255
Loc_X float 64 max
Loc_Y float 68 max
Loc_Z float 72 max
Dir_X float 76 max
Dir_Z float 84 max
Map_X float 88 max
Map_Y float 96 max
Point_%d{1-70,1} byte 100 255
Kelto_%d{1-70,4} tblidx 172 0xFFFFFFFF
)";

// Byte 4, Validity_Able, is preset to 1 although its column default is 0, so the preset and the
// default are two different values and one can't be dropped in favour of the other. Model_Name
// ends at 6 + 33 = 39, directly before State_Type, whose preset and default are both 255.
const char* const kDynamicObject = R"(
!start 4 1 1
!start 39 1 255
Tblidx tblidx 0 0xFFFFFFFF
Validity_Able bool 4 0
Type byte 5 255
Model_Name str 6 33
State_Type byte 39 255
Spawn_Animation tblidx 40 0xFFFFFFFF
Idle_Animation tblidx 44 0xFFFFFFFF
Despawn_Animation tblidx 48 0xFFFFFFFF
State1_Animation tblidx 52 0xFFFFFFFF
State2_Animation tblidx 56 0xFFFFFFFF
Boundary_Distance byte 60 255
Despawn_Distance byte 61 255
Note ignore 0
)";

// Wander_Range at 37 is preset to 255 but has the column default 1. For Spawn_Group at 80 the two
// agree: four bytes of 255 read as 0xFFFFFFFF. Path_Table_Index has its own kind, path, although
// it takes four bytes like the tblidx columns around it.
const char* const kSpawn = R"(
!start 37 1 255
!start 80 4 255
Tblidx tblidx 0 0xFFFFFFFF
Mob_Tblidx tblidx 4 0xFFFFFFFF
Spawn_Loc_X float 8 max
Spawn_Loc_Y float 12 max
Spawn_Loc_Z float 16 max
Spawn_Dir_X float 20 0
Spawn_Dir_Z float 28 0
Spawn_Loc_Range byte 32 0
Spawn_Quantity byte 33 1
Spawn_Cool_Time word 34 0xFFFF
Spawn_Move_Type byte 36 255
Wander_Range byte 37 1
Move_Range byte 38 1
Path_Table_Index path 40 0xFFFFFFFF
Follow_Distance_Loc_X float 44 max
Follow_Distance_Loc_Z float 52 max
PlayScript_Number tblidx 56 0xFFFFFFFF
PlayScript_Scene_Number tblidx 60 0xFFFFFFFF
AIScript_Number tblidx 64 0xFFFFFFFF
AIScript_Scene_Number tblidx 68 0xFFFFFFFF
Party_Index tblidx 72 0xFFFFFFFF
Party_Leader_Able bool 76 0
Spawn_Group tblidx 80 0xFFFFFFFF
)";

// Name_Text ends at 4 + 82 = 86, and Landmark_Name starts at 88 to stay on a multiple of 4.
// Icon_Name ends at 118 + 66 = 184, exactly at Icon_Size. The two BitFlag columns are plain bytes
// with default 255, not one of the hex kinds.
const char* const kLandMark = R"(
Tblidx tblidx 0 0xFFFFFFFF
Name_Text strw 4 41
Landmark_Name tblidx 88 0xFFFFFFFF
Landmark_Type byte 92 255
Validity_Able bool 93 0
Landmark_BitFlag byte 94 255
Landmark_Display_BitFlag byte 95 255
Landmark_Loc_X float 96 max
Landmark_Loc_Z float 104 max
Link_Map_Idx tblidx 108 0xFFFFFFFF
Zone_Map_Idx tblidx 112 0xFFFFFFFF
Link_Warfog_Idx word 116 0xFFFF
Icon_Name strw 118 33
Icon_Size byte 184 255
Note tblidx 188 0xFFFFFFFF
)";

// The kind tells how a cell is stored, not what it means: Basic_LP uses tblidx because it is a
// 32-bit number from 4 to 8, not because it points to another table. Class_Bit_Flag has no default
// token, so its field keeps whatever default FieldSpec starts with. Bytes 156 to 203 have no
// column, yet they count towards the offsets behind them.
const char* const kPc = R"(
Tblidx tblidx 0 0xFFFFFFFF
Basic_LP tblidx 4 0xFFFFFFFF
Basic_EP word 8 0xFFFF
Basic_Physical_Defence word 10 0xFFFF
Basic_Energy_Defence word 12 0xFFFF
Basic_Str word 14 0xFFFF
Basic_Con word 16 0xFFFF
Basic_Foc word 18 0xFFFF
Basic_Dex word 20 0xFFFF
Basic_Sol word 22 0xFFFF
Basic_Eng word 24 0xFFFF
Scale float 28 1
Attack_Speed_Rate word 32 0xFFFF
Attack_Type byte 34 255
Attack_Range float 36 max
Basic_Attack_Rate word 40 0xFFFF
Basic_Dodge_Rate word 42 0xFFFF
Basic_Block_Rate word 44 0xFFFF
Basic_Curse_Success_Rate word 46 0xFFFF
Basic_Curse_Tolerance_Rate word 48 0xFFFF
Basic_Aggro_Point word 56 0
Race byte 60 255
Gender byte 61 255
Class byte 62 255
Prior_Class_Tblidx tblidx 64 0xFFFFFFFF
Class_Bit_Flag hex32 68
Model_Child str 72 33
Model_Adult str 105 33
Child_Run_Speed_Origin float 140 max
Child_Run_Speed float 144 max
Adult_Run_Speed_Origin float 148 max
Adult_Run_Speed float 152 max
Basic_RP word 204 0xFFFF
Basic_Physical_Offence word 206 0xFFFF
Basic_Energy_Offence word 208 0xFFFF
Level_Up_LP byte 216 255
Level_Up_EP byte 217 255
Level_Up_RP byte 218 255
Level_Up_Physical_Offence byte 219 255
Level_Up_Physical_Defence byte 220 255
Level_Up_Energy_Offence byte 221 255
Level_Up_Energy_Defence byte 222 255
Level_Up_Str float 224 max
Level_Up_Con float 228 max
Level_Up_Foc float 232 max
Level_Up_Dex float 236 max
Level_Up_Sol float 240 max
Level_Up_Eng float 244 max
)";

// The three Quick families interleave into packed 6-byte entries: entry 1 has its index at 156,
// type at 160 and position at 161, and entry 2 has them at 162, 166 and 167. The index of entry 2
// is therefore not on a multiple of 4, and code that reaches it can't assume alignment. The three
// strides must stay equal, or the entries would run into each other.
const char* const kNewbie = R"(
Tblidx tblidx 0 0xFFFFFFFF
Race byte 4 255
Class byte 5 255
World_Id tblidx 8 0xFFFFFFFF
Tutorial_World_Tblidx tblidx 12 0xFFFFFFFF
Spawn_Loc_X float 16 max
Spawn_Loc_Y float 20 max
Spawn_Loc_Z float 24 max
Spawn_Dir_X float 28 0
Spawn_Dir_Z float 36 0
Bind_Loc_X float 40 max
Bind_Loc_Y float 44 max
Bind_Loc_Z float 48 max
Bind_Dir_X float 52 0
Bind_Dir_Z float 60 0
Item_Tblidx_%d{1-10,4} tblidx 64 0xFFFFFFFF
Position_%d{1-10,1} byte 104 255
Stack_Quantity_%d{1-10,1} byte 114 1
Map_Name_Tblidx tblidx 124 0xFFFFFFFF
Skill_Tblidx_%d{1-7,4} tblidx 128 0xFFFFFFFF
Quick_Tblidx%d{1-5,6} tblidx 156 0xFFFFFFFF
Quick_Type%d{1-5,6} byte 160 255
Quick_Position%d{1-5,6} byte 161 255
QItem_Tblidx_1 tblidx 192 0xFFFFFFFF
QPosition_1 byte 196 255
QStack_Quantity_1 byte 197 255
)";

// Columns of the NPC and monster records that share the bot base.
const char* const kBotCommon = R"(
Tblidx tblidx 0 0xFFFFFFFF
Scale float 28 1
Attack_Type byte 34 255
Basic_Aggro_Point word 56 0
Validity_Able bool 60 0
Name tblidx 64 0xFFFFFFFF
Name_Text strw 68 41
Name_Text str 340 41
Model str 150 33
Ai_Bit_Flag hex32 188
LP_Regeneration word 192 0
EP_Regeneration word 194 0
Battle_Attribute byte 197 0
Basic_Physical_Offence word 198 0xFFFF
Basic_Energy_Offence word 200 0xFFFF
Walk_Speed_Origin float 204 0
Walk_Speed float 208 0
Run_Speed_Origin float 212 0
Run_Speed float 216 0
Radius_X float 220 max
Radius_Z float 224 max
Sight_Range byte16 228 0
Scan_Range byte16 230 0
Use_Skill_Time_%d{1-7,2} word 232 0xFFFF
Use_Skill_Tblidx_%d{1-7,4} tblidx 248 0xFFFFFFFF
Use_Skill_Basis_%d{1-7,1} byte 276 255
Use_Skill_LP_%d{1-7,2} word 284 0xFFFF
Visible_Sight_Range byte 298 255
Camera_Bone_Name str 299 33
Attack_Cool_Time word 332 0
Fly_Height float 336 max
Spawn_Animation bool 381 0
Dialog_Group tblidx 384 0xFFFFFFFF
ILLust str 388 33
Alliance_Idx tblidx 424 0xFFFFFFFF
Aggro_Max_Count word 428 0
)";

// These columns fill the places kBotCommon leaves free and are parsed into the same schema after
// it. Level at 183, for example, sits right behind the shared Model string, which ends at 150 + 33
// = 183. A new column here must be checked against both blocks, since the parser accepts two
// fields on the same bytes without complaint.
const char* const kNpc = R"(
Basic_LP tblidx 4 0xFFFFFFFF
Basic_EP word 8 0
Basic_Physical_Defence word 10 0
Basic_Energy_Defence word 12 0
Str word 14 0
Con word 16 0
Foc word 18 0
Dex word 20 0
Sol word 22 0
Eng word 24 0
Attack_Speed_Rate word 32 0
Attack_Range float 36 0
Basic_Attack_Rate word 40 0
Basic_Dodge_Rate word 42 0
Basic_Block_Rate word 44 0
Basic_Curse_Success_Rate word 46 0
Basic_Curse_Tolerance_Rate word 48 0
Level byte 183 0
NPC_type byte 444 255
Job byte 445 255
Function_Bit_Flag hex32 448
Dialog_Script_Index tblidx 452 0xFFFFFFFF
Merchant_Tblidx_%d{1-6,4} tblidx 456 0xFFFFFFFF
Status_Transform_Tblidx tblidx 480 0xFFFFFFFF
Contents_Tblidx tblidx 484 0xFFFFFFFF
)";

// Like kNpc this is laid over kBotCommon, but it is not interchangeable with it: Basic_EP, the
// defences and the rates default to 0xFFFF here and to 0 there, and Basic_LP is a word32, a
// four-byte place with the word-sized default 0xFFFF. That is why these columns are kept apart
// from the shared block even where names and offsets agree.
const char* const kMob = R"(
Basic_LP word32 4 0xFFFF
Basic_EP word 8 0xFFFF
Basic_Physical_Defence word 10 0xFFFF
Basic_Energy_Defence word 12 0xFFFF
Str word 14 0
Con word 16 0
Foc word 18 0
Dex word 20 0
Sol word 22 0
Eng word 24 0
Attack_Speed_Rate word 32 0xFFFF
Attack_Range float 36 max
Basic_Attack_Rate word 40 0xFFFF
Basic_Dodge_Rate word 42 0xFFFF
Basic_Block_Rate word 44 0xFFFF
Basic_Curse_Success_Rate word 46 0xFFFF
Basic_Curse_Tolerance_Rate word 48 0xFFFF
Level byte 183 255
Grade byte 184 0
Attack_Animation_Quantity byte 196 255
Attribute_Bit_Flag tblidx 432 0xFFFFFFFF
Stomachache_Defence word 436 0xFFFF
Poison_Defence word 438 0xFFFF
Bleed_Defence word 440 0xFFFF
Burn_Defence word 442 0xFFFF
Mob_Group tblidx 444 0xFFFFFFFF
Mob_Kind word 448 0xFFFF
Show_Name bool 450 0
Drop_Kolda tblidx 452 0
Drop_Kolda_Rate float 456 0
Exp tblidx 460 0xFFFFFFFF
Mob_type byte 464 255
Size bool 472 0
VUR_Point word 474 0xFFFF
Drop_Quest_Tblidx tblidx 476 0xFFFFFFFF
idxBigBag1 tblidx 480 0xFFFFFFFF
idxBigBag2 tblidx 480 0xFFFFFFFF
idxBigBag3 tblidx 480 0xFFFFFFFF
byDropRate1 byte 484 255
byDropRate2 byte 484 255
byDropRate3 byte 484 255
byTryCount1 byte 485 255
byTryCount2 byte 485 255
byTryCount3 byte 485 255
Sight_Angle word 512 180
Immunity_Bit_Flag tblidx 516 0xFFFFFFFF
IsWishGemDrop bool 520 0
Class word 522 180
UseRace word 524 180
RewardExpRate float 528 max
RewardKoldaRate float 532 max
FormulaOffset tblidx 536 0xFFFFFFFF
SettingRate_LP float 540 max
SettingRate_LPRegen float 544 max
SettingRate_PhyOffence float 548 max
SettingRate_EngOffence float 552 max
SettingRate_PhyDefence float 556 max
SettingRate_EngDefence float 560 max
SettingRate_AttackRate float 564 max
SettingRate_DodgeRate float 568 max
SettingPhyOffenceRate float 572 max
SettingEngOffenceRate float 576 max
SettingRate_Defence_Role float 580 max
Property ignore 0
QZB_Block_Rate ignore 0
Knockdown_Block_Rate ignore 0
)";

// Just the key has a column; the record is still 12 bytes, as the size passed in schemas() says.
const char* const kNpcServer = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

// One byte for each of the 64 steps: Pattern_64 is at 4 + 63 = 67, so the record ends at 68. Note
// has the kind ignore, and its offset 0 is also that of Tblidx, so it names no place of its own in
// the record.
const char* const kMovePattern = R"(
Tblidx tblidx 0 0xFFFFFFFF
Pattern_%d{1-64,1} byte 4 255
Note ignore 0
)";

// The byte16 columns Need_Str to Need_Eng are two bytes apart but default to 255, the byte value,
// not 0xFFFF. The class and gender flags default to 0xFFFFFFFF, all bits set, while the slot,
// function, costume and disassemble flags carry no default. The strings from 12 are packed: 12 +
// 66 = 78, 78 + 33 = 111, then 112 + 33 = 145 and 145 + 33 = 178.
const char* const kItem = R"(
Tblidx tblidx 0 0xFFFFFFFF
Validity_Able bool 4 0
Name tblidx 8 0xFFFFFFFF
Name_Text strw 12 33
Icon_Name str 78 33
Model_Type byte 111 255
Model str 112 33
Sub_Weapon_Act_Model str 145 33
Item_Type byte 178 255
Equip_Type byte 179 255
Equip_Slot_Type_Bit_Flag hex32 180
Function_Bit_Flag hex16 184
Max_Stack byte 186 1
Rank byte 187 0
Weight tblidx 188 0xFFFFFFFF
Cost tblidx 192 0xFFFFFFFF
Sell_Price tblidx 196 0xFFFFFFFF
Durability byte 200 255
Durability_Count byte 201 0
Battle_Attribute byte 202 0
Dogi_Color_Count byte 203 0
Physical_Offence word 204 0xFFFF
Energy_Offence word 206 0xFFFF
Physical_Defence word 208 0xFFFF
Energy_Defence word 210 0xFFFF
Attack_Range_Bonus float 212 max
Attack_Speed_Rate word 216 0xFFFF
Need_Level byte 218 255
Need_Max_Level byte 219 255
Need_Class_Bit_Flag hex32 220 0xFFFFFFFF
Need_Gender_Bit_Flag hex32 224 0xFFFFFFFF
Class_Special byte 228 255
Race_Special byte 229 255
Need_Str byte16 230 255
Need_Con byte16 232 255
Need_Foc byte16 234 255
Need_Dex byte16 236 255
Need_Sol byte16 238 255
Need_Eng byte16 240 255
Set_Item_Tblidx tblidx 244 0xFFFFFFFF
Note tblidx 248 0xFFFFFFFF
Bag_Size byte 252 255
Gaugel_Watt word 254 0xFFFF
Gaugel_MaxPower tblidx 256 0xFFFFFFFF
Use_Item_Tblidx tblidx 264 0xFFFFFFFF
bCan_Have_Option bool 268 0
Item_Option_Tblidx tblidx 272 0xFFFFFFFF
Item_Group byte 276 255
Charm_Tblidx tblidx 280 0xFFFFFFFF
Costume_Hide_Bit_Flag hex16 284
Need_Item_Tblidx tblidx 288 0xFFFFFFFF
Common_Point tblidx 292 0xFFFFFFFF
Common_Point_Type byte 296 255
Need_Function byte 297 255
Use_Duration_Max tblidx 300 0xFFFFFFFF
Duration_Type byte 304 255
Contents_Tblidx tblidx 308 0xFFFFFFFF
Duration_Group tblidx 312 0xFFFFFFFF
Drop_Level byte 316 255
Create_Enchant_Rate_Tblidx tblidx 320 0xFFFFFFFF
Excellent_Tblidx tblidx 324 0xFFFFFFFF
Rare_Tblidx tblidx 328 0xFFFFFFFF
Legendary_Tblidx tblidx 332 0xFFFFFFFF
Create_Superior_Able bool 336 0
Create_Excellent_Able bool 337 0
Create_Rare_Able bool 338 0
Create_Legendary_Able bool 339 0
Restrict_Type byte 340 255
fAtk_Phy float 344 max
fAtk_Eng float 348 max
fDef_Phy float 352 max
fDef_Eng float 356 max
TMP_Category_Type byte 360 255
Can_Renewal bool 361 0
Disassamble_Bit_Flag hex16 362
Normal_Min byte 364 255
Normal_Max byte 365 255
Rank_Up_Min byte 366 255
Rank_Up_Max byte 367 255
Drop_Visual byte 368 255
Physical_Piercing_Offence ignore 0
Energy_Piercing_Offence ignore 0
)";

// The key at offset 0 is called Level here, so a caller can't count on a Tblidx column in each
// table. Bytes 12 to 31 have no column, and Normal_Race resumes at 32.
const char* const kExp = R"(
Level tblidx 0 0xFFFFFFFF
EXP tblidx 4 0xFFFFFFFF
Need_EXP tblidx 8 0xFFFFFFFF
Normal_Race word 32 0xFFFF
Super_Race word 34 0xFFFF
Mob_Exp tblidx 36 0xFFFFFFFF
Phy_Defence_Ref tblidx 40 0xFFFFFFFF
Eng_Defence_Ref tblidx 44 0xFFFFFFFF
Mob_Kolda tblidx 48 0xFFFFFFFF
)";

// Byte 4 is preset to 1 but has no column, so no cell of the table can reach it through this
// schema. The four rates are floats at 8, 12, 16 and 20 and end at the record size, 24.
const char* const kFormula = R"(
!start 4 1 1
Idx tblidx 0 0xFFFFFFFF
Rate%d{1-4,4} float 8 max
)";

// Duration appears twice on purpose of layout: the same column fills a tblidx field at 68 and an
// ms field at 72. The fields list thus holds two entries with one name, and code that looks up a
// column must allow for that. The multipliers default to 1.0, which leaves a value as it is, and
// the change and consume columns to 0.
const char* const kStatusTransform = R"(
Tblidx tblidx 0 0xFFFFFFFF
LP_Transform float 4 1.0
EP_Transform float 8 1.0
Physical_Offence_Transform float 12 1.0
Energy_Offence_Transform float 16 1.0
Physical_Defence_Transform float 20 1.0
Energy_Defence_Transform float 24 1.0
Run_Speed_Transform float 28 1.0
Attack_Speed_Transform float 32 1.0
Attack_Rate_Transform float 36 1.0
Dodge_Rate_Transform float 40 1.0
Block_Rate_Transform float 44 1.0
Curse_Success_Transform float 48 1.0
Curse_Tolerance_Transform float 52 1.0
Attack_Range_Change float 56 0
LP_Consume_Rate float 60 0
EP_Consume_Rate float 64 0
Duration tblidx 68 0xFFFFFFFF
Duration ms 72 0xFFFFFFFF
)";

// As in kDynamicObject, Validity_Able starts as 1 through the preset while its column default is
// 0. Icon_Name ends at 12 + 33 = 45, and Note moves up to 48 to stay on a multiple of 4.
const char* const kAction = R"(
!start 4 1 1
Tblidx tblidx 0 0xFFFFFFFF
Validity_Able bool 4 0
Action_Type byte 5 255
Action_Name tblidx 8 0xFFFFFFFF
Icon_Name str 12 33
Note tblidx 48 0xFFFFFFFF
Chat_Command_Index tblidx 52 0xFFFFFFFF
ETC_Action_Type byte 56 255
)";

// Byte 5 has no column because the word behind Validity_Able starts on an even offset, 6. The
// eight command indices run from 8 to 40, the end of the record.
const char* const kChatCommand = R"(
!start 4 1 1
Tblidx tblidx 0 0xFFFFFFFF
Validity_Able bool 4 0
Action_Animation_Index word 6 0xFFFF
Chat_Command_%d{1-8,4} tblidx 8 0xFFFFFFFF
)";

// The key column is named Chatting_Filter_Tblidx. Slang_Text ends at 4 + 66 = 70, so the next
// index starts at 72.
const char* const kChattingFilter = R"(
Chatting_Filter_Tblidx tblidx 0 0xFFFFFFFF
Slang_Text strw 4 33
Filtering_Text_Index tblidx 72 0xFFFFFFFF
)";

// The last five lines repeat the names of earlier columns with another kind and place:
// Casting_Time is a float at 260 and a floatms at 264, Cool_Time a word at 268 and a wordms at
// 272, Use_Range_Min a byte at 285 and a bytef at 288. One cell feeds both fields, so a change to
// one line of a pair usually calls for a look at the other. Each ms or bytef copy takes four
// bytes, even where the source is a word or a byte.
const char* const kSkill = R"(
Tblidx tblidx 0 0xFFFFFFFF
Skill_Name tblidx 4 0xFFFFFFFF
Name_Text strw 8 41
Validity_Able bool 90 0
PC_Class_Bit_Flag hex32 92
Skill_Class byte 97 255
Skill_Type byte 98 255
Skill_Active_Type byte 99 255
Buff_Group byte 100 255
Slot_Index byte 101 255
Skill_Grade byte 102 255
Function_Bit_Flag hex32 104
Appoint_Target byte 108 255
Apply_Target byte 109 255
Apply_Target_Max byte 110 255
Apply_Range byte 111 255
Apply_Area_Size_1 byte 112 255
Apply_Area_Size_2 byte 113 255
Skill_Effect_1 tblidx 116 0xFFFFFFFF
Skill_Effect_2 tblidx 120 0xFFFFFFFF
Skill_Effect_Type_1 byte 124 255
Skill_Effect_Type_2 byte 125 255
Skill_Effect_Value_1 double 128 0
Skill_Effect_Value_2 double 136 0
Additional_Aggro_Point tblidx 144 0xFFFFFFFF
RP_Effect_%d{1-6,1} byte 148 255
RP_Effect_Value_%d{1-6,4} float 156 max
Require_Train_Level byte 180 255
Require_Kolda tblidx 184 0
Next_Skill_Train_Exp word 188 0xFFFF
Require_SP word 190 0xFFFF
Self_Train bool 192 0
Require_Skill_Tblidx_Min_1 tblidx 196 0xFFFFFFFF
Require_Skill_Tblidx_Max_1 tblidx 200 0xFFFFFFFF
Require_Skill_Tblidx_Min_2 tblidx 204 0xFFFFFFFF
Require_Skill_Tblidx_Max_2 tblidx 208 0xFFFFFFFF
Root_Skill tblidx 212 0xFFFFFFFF
Require_Epuip_Slot_Type byte 216 255
Require_Item_Type byte 217 255
Icon_Name str 218 33
Require_LP tblidx 252 0xFFFFFFFF
Require_EP word 256 0
Require_RP_Ball byte 258 0
Casting_Time float 260 0
Cool_Time word 268 0
Keep_Time word 276 0
Keep_Effect bool 284 0
Use_Range_Min byte 285 0
Use_Range_Max byte 292 0
Note tblidx 300 0xFFFFFFFF
Next_Skill_Tblidx tblidx 304 0xFFFFFFFF
Default_Display_Off bool 308 0
Animation_Time tblidx 312 0xFFFFFFFF
Casting_Animation_Start word 316 0xFFFF
Casting_Animation_Loop word 318 0xFFFF
Action_Animation_Index word 320 0xFFFF
Action_Loop_Animation_Index word 322 0xFFFF
Action_End_Animation_Index word 324 0xFFFF
Dash_Able bool 326 0
Transform_Use_Info_Bit_Flag hex32 328
Success_Rate float 332 max
PC_Class_Change byte 336 255
Use_Type byte 337 0
Casting_Time floatms 264 0
Cool_Time wordms 272 0
Keep_Time wordms 280 0
Use_Range_Min bytef 288 0
Use_Range_Max bytef 296 0
)";

// The two effect names are narrow strings and end right at the bytes that describe them: 97 + 33 =
// 130 and 132 + 33 = 165. Name is wide and ends at 4 + 82 = 86. Mixing up str and strw would shift
// these ends by 33 or 41 bytes.
const char* const kSystemEffect = R"(
Tblidx tblidx 0 0xFFFFFFFF
Name strw 4 41
Effect_Type byte 86 255
Active_Effect_Type byte 87 255
Effect_Info_Text tblidx 88 0xFFFFFFFF
Keep_Effect_Name tblidx 92 0xFFFFFFFF
Target_Effect_Position byte 96 255
Success_Effect_Name str 97 33
Success_Projectile_Type byte 130 255
Success_Effect_Position byte 131 255
Success_End_Effect_Name str 132 33
End_Effect_Position byte 165 255
Keep_Animation_Index word 166 0xFFFF
)";

// Type and skill index form ten 8-byte entries: entry 1 at 160 and 164, entry 10 at 232 and 236,
// so the list ends at 240, where Require_SP starts. Both families need the stride 8, the size of
// an entry, not of their own element. Cool_Time is stored twice, as a word at 146 and as a wordms
// at 148.
const char* const kQZBSet = R"(
!start 92 1 1
Tblidx tblidx 0 0xFFFFFFFF
Name_Text strw 4 41
QZB_Skill_Name tblidx 88 0xFFFFFFFF
Validity_Able bool 92 0
PC_Class_Bit_Flag hex32 96
Slot_Index byte 100 255
Skill_Grade byte 101 255
Icon_Name str 102 33
Need_EP word 136 0xFFFF
Require_Train_Level byte 138 255
Require_Kolda tblidx 140 0xFFFFFFFF
Next_Skill_Train_Exp word 144 0xFFFF
Cool_Time word 146 0xFFFF
Cool_Time wordms 148 0xFFFF
Note tblidx 152 0xFFFFFFFF
Set_Count byte 156 255
Stop_Point byte 157 255
QZB_Type_%d{1-10,8} byte 160 255
Skill_Tblidx_%d{1-10,8} tblidx 164 0xFFFFFFFF
Require_SP word 240 0xFFFF
)";

// The key column is Item_Tblidx. The flag is a hex8 at 48, and the record size of 52 leaves three
// more bytes behind it.
const char* const kQuestItem = R"(
Item_Tblidx tblidx 0 0xFFFFFFFF
Item_Name tblidx 4 0xFFFFFFFF
Icon_Name str 8 33
Note tblidx 44 0xFFFFFFFF
Function_Bit_Flag hex8 48
)";

// Eight entries of 12 bytes, four Def and four Sel, run from 12 to 108, and the preset covers
// exactly these 8 × 12 = 96 bytes. It also sets the three bytes behind each type byte, such as 13
// to 15, which no column describes, so dropping it would change the contents of the record even if
// each column were given.
const char* const kQuestReward = R"(
!start 12 96 255
Tblidx tblidx 0 0xFFFFFFFF
Def_Reward_EXP tblidx 4 0xFFFFFFFF
Def_Reward_Kelto tblidx 8 0xFFFFFFFF
Def_Reward_Type_0 byte 12 255
Def_Reward_Idx_0 tblidx 16 0xFFFFFFFF
Def_Reward_Val_0 tblidx 20 0xFFFFFFFF
Def_Reward_Type_1 byte 24 255
Def_Reward_Idx_1 tblidx 28 0xFFFFFFFF
Def_Reward_Val_1 tblidx 32 0xFFFFFFFF
Def_Reward_Type_2 byte 36 255
Def_Reward_Idx_2 tblidx 40 0xFFFFFFFF
Def_Reward_Val_2 tblidx 44 0xFFFFFFFF
Def_Reward_Type_3 byte 48 255
Def_Reward_Idx_3 tblidx 52 0xFFFFFFFF
Def_Reward_Val_3 tblidx 56 0xFFFFFFFF
Sel_Reward_Type_0 byte 60 255
Sel_Reward_Idx_0 tblidx 64 0xFFFFFFFF
Sel_Reward_Val_0 tblidx 68 0xFFFFFFFF
Sel_Reward_Type_1 byte 72 255
Sel_Reward_Idx_1 tblidx 76 0xFFFFFFFF
Sel_Reward_Val_1 tblidx 80 0xFFFFFFFF
Sel_Reward_Type_2 byte 84 255
Sel_Reward_Idx_2 tblidx 88 0xFFFFFFFF
Sel_Reward_Val_2 tblidx 92 0xFFFFFFFF
Sel_Reward_Type_3 byte 96 255
Sel_Reward_Idx_3 tblidx 100 0xFFFFFFFF
Sel_Reward_Val_3 tblidx 104 0xFFFFFFFF
)";

// With just the key listed, the remaining 244 of the 248 bytes are known to the schema through the
// record size alone.
const char* const kQuestRewardSelect = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

// The eight families share the stride 20 and together describe twenty 20-byte entries. Entry 1
// starts at 8 and entry 20 at 8 + 19 × 20 = 388; its dialog index is at 20 + 380 = 400, and the
// record ends at 408. A field added to an entry would need a larger stride in all eight lines.
const char* const kQuestNarration = R"(
Tblidx tblidx 0 0xFFFFFFFF
Type bool 4 0
Number byte 5 255
Time byte 6 255
UIShowHideDirection_%d{1-20,20} byte 8 255
OwnerType_%d{1-20,20} byte 9 255
Owner_%d{1-20,20} tblidx 12 0xFFFFFFFF
Condition_%d{1-20,20} byte 16 255
Direction_%d{1-20,20} byte 17 255
Dialog_%d{1-20,20} tblidx 20 0xFFFFFFFF
UiType_%d{1-20,20} byte 24 255
UIDirection_%d{1-20,20} byte 25 255
)";

// The preset fills the fifty 20-byte entries, 656 + 1000 = 1656, which is also the record size.
// The entry count therefore appears in three places that must agree: the five families, the preset
// and the size in schemas(). Drop_Rate50 is at 672 + 49 × 20 = 1652, the last four bytes.
const char* const kQuestProbability = R"(
!start 656 1000 255
Tblidx tblidx 0 0xFFFFFFFF
Name strw 4 65
Note strw 134 256
Probability_Type byte 652 255
Allow_Blank bool 653 0
Reward_Type%d{1-50,20} byte 656 255
Reward_Tblidx%d{1-50,20} tblidx 660 0xFFFFFFFF
Min_Value%d{1-50,20} tblidx 664 0xFFFFFFFF
Max_Value%d{1-50,20} tblidx 668 0xFFFFFFFF
Drop_Rate%d{1-50,20} tblidx 672 0xFFFFFFFF
)";

// Four parallel arrays rather than interleaved entries: effects at 80 to 95, one-byte types at 96
// to 99, values at 100 to 115 and Gaugel_Info at 253 to 256. Element 3 of an option is thus at 88,
// 98, 108 and 255. Note is a narrow string and ends at 124 + 129 = 253, so its length fixes where
// the last array begins.
const char* const kItemOption = R"(
Tblidx tblidx 0 0xFFFFFFFF
Option_Name strw 4 31
Validity_Able bool 66 0
Option_Rank byte 67 255
Item_Group byte 68 255
Max_Quality byte 69 255
Quality byte 70 255
Quality_Index byte 71 255
Cost tblidx 72 0
Level byte 76 255
System_Effect_%d{1-4,4} tblidx 80 0xFFFFFFFF
Type_%d{1-4,1} bool 96 0
Value_%d{1-4,4} tblidx 100 0xFFFFFFFF
Active_Effect tblidx 116 0xFFFFFFFF
Active_Rate float 120 max
Note str 124 129
Gaugel_Info_%d{1-4,1} byte 253 255
)";

// System_Effect sits at 88, far behind the key; the bytes between 4 and 88 have no column here.
const char* const kItemEnchant = R"(
Tblidx tblidx 0 0xFFFFFFFF
System_Effect tblidx 88 0xFFFFFFFF
Type byte 92 0
)";

const char* const kItemUpgradeRateNew = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

const char* const kItemDisassemble = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

// Function_Name takes 257 bytes from 4 and ends at 261, directly before Note, which ends at 294.
// Animation_ID then moves up to 296, the next multiple of 4.
const char* const kDirectionLink = R"(
Tblidx tblidx 0 0xFFFFFFFF
Function_Name str 4 257
Note str 261 33
Type byte 294 255
Animation_ID tblidx 296 0xFFFFFFFF
Direction_Func_Flag hex8 300
)";

// Value is wide: 65 characters take 130 bytes from 4, so Type follows at 134.
const char* const kScriptLink = R"(
Tblidx tblidx 0 0xFFFFFFFF
Value strw 4 65
Type byte 134 255
Action byte 135 255
)";

// Dialog_Type is read for two fields: its text goes to 8 as a str of 17, and a speechtype field
// sits at 73, right behind Note, which ends at 40 + 33 = 73. The second line has no default token.
const char* const kNpcSpeech = R"(
Tblidx tblidx 0 0xFFFFFFFF
Dialog_Group tblidx 4 0xFFFFFFFF
Dialog_Type str 8 17
Rate byte 25 255
Text_Index tblidx 28 0xFFFFFFFF
Ballon_Type byte 32 255
Display_Time tblidx 36 0xFFFFFFFF
Note str 40 33
Dialog_Type speechtype 73
)";

// Results and materials are two lists of 8-byte entries, an index followed by a byte. The three
// results fill 20 to 43, the five materials 44 to 83, and the record ends at 84. A fourth result
// would land on Material_Tblidx_1, so the lists can't grow without moving what follows.
const char* const kItemRecipe = R"(
Tblidx tblidx 0 0xFFFFFFFF
Validity_Able bool 4 0
Name tblidx 8 0xFFFFFFFF
Recipe_Type byte 12 255
Need_Mix_Level byte 13 255
Need_Mix_Kolda tblidx 16 0xFFFFFFFF
Create_Item_Tblidx_%d{1-3,8} tblidx 20 0xFFFFFFFF
Create_Item_Rate_%d{1-3,8} byte 24 255
Material_Tblidx_%d{1-5,8} tblidx 44 0xFFFFFFFF
Material_Quantity_%d{1-5,8} byte 48 255
)";

// Function_Bit_Flag is a hex16 and starts at 14, leaving byte 13 without a column. The three
// recipe indices end at 24 + 12 = 36, the record size.
const char* const kItemMixMachine = R"(
Tblidx tblidx 0 0xFFFFFFFF
Validity_Able bool 4 0
Name tblidx 8 0xFFFFFFFF
Machine_Type byte 12 255
Function_Bit_Flag hex16 14
Mix_Kolda_Discount_Rate byte 16 255
Dynamic_Object_Tblidx tblidx 20 0xFFFFFFFF
Built_In_Recipe_Tblidx_%d{1-3,4} tblidx 24 0xFFFFFFFF
)";

const char* const kItemMixExp = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

// The three item indices fill 16 to 27 and close the 28-byte record.
const char* const kSetItem = R"(
Tblidx tblidx 0 0xFFFFFFFF
Validity_Able bool 4 0
Semi_Set_Option tblidx 8 0xFFFFFFFF
Full_Set_Option tblidx 12 0xFFFFFFFF
Item_Tblidx_%d{1-3,4} tblidx 16 0xFFFFFFFF
)";

// The two effect values are doubles at 52 and 60, which are not multiples of 8, so they need
// access that allows for packed data; in kSkill the same kind of pair is at 128 and 136. Their
// default is the largest finite double, where kSkill uses 0. Casting, cool and keep time and both
// ranges are stored twice, the second time through the floatms, wordms, ms and bytef lines at the
// end: Cool_Time is at 84 and again at 88.
const char* const kUseItem = R"(
Tblidx tblidx 0 0xFFFFFFFF
Use_Item_Active_Type byte 4 255
Buff_Group byte 5 255
Buff_Keep_Type byte 6 255
Cool_Time_Bit_Flag hex32 8
Function_Bit_Flag hex16 12
Use_Restriction_Rule_Bit_Flag hex32 16
Use_Allow_Rule_Bit_Flag hex32 20
Appoint_Target byte 24 255
Apply_Target byte 25 255
Apply_Target_Index tblidx 28 0xFFFFFFFF
Apply_Target_Max byte 32 255
Apply_Range byte 33 255
Apply_Area_Size_1 byte 34 255
Apply_Area_Size_2 byte 35 255
Need_State_Bit_Flag hex16 36 0xFFFF
System_Effect_1 tblidx 40 0xFFFFFFFF
System_Effect_2 tblidx 44 0xFFFFFFFF
System_Effect_Type_1 byte 48 255
System_Effect_Type_2 byte 49 255
System_Effect_Value_1 double 52 1.7976931348623157e308
System_Effect_Value_2 double 60 1.7976931348623157e308
Require_LP word32 68 0
Require_EP word 72 0
Require_RP_Ball byte 74 0
Keep_Effect bool 100 0
Use_Range_Min byte 101 0
Use_Range_Max byte 108 0
Use_Info_Text tblidx 116 0xFFFFFFFF
Casting_Effect str 120 33
Action_Effect str 153 33
Casting_Animation_Start word 186 0xFFFF
Casting_Animation_Loop word 188 0xFFFF
Action_Animation_Index word 190 0xFFFF
Action_Loop_Animation_Index word 192 0xFFFF
Action_End_Animation_Index word 194 0xFFFF
Casting_Effect_Position byte 196 255
Action_Effect_Position byte 197 255
UseWorld_Index tblidx 200 0xFFFFFFFF
UseLoc_X float 204 max
UseLoc_Z float 208 max
UseLoc_Radius float 212 max
RequiredQuestID word 216 0xFFFF
Casting_Time float 76 0
Casting_Time floatms 80 0
Cool_Time word32 84 0
Cool_Time wordms 88 0
Keep_Time tblidx 92 0xFFFFFFFF
Keep_Time ms 96 0xFFFFFFFF
Use_Range_Min bytef 104 0
Use_Range_Max bytef 112 0
)";

// On_Sale defaults to 0, and so does Category, while the cash index defaults to 0xFFFFFFFF and the
// stack count to 255. Display_Bit_Flag ends the record at 20.
const char* const kQMXItem = R"(
Tblidx tblidx 0 0xFFFFFFFF
Item_Tblidx tblidx 4 0xFFFFFFFF
Category byte 8 0
On_Sale bool 9 0
Cash tblidx 12 0xFFFFFFFF
Item_Stack_Count byte 16 255
Display_Bit_Flag hex16 18
)";

// Four parallel arrays of 36 slots follow each other without a gap: 48 + 144 = 192, 192 + 144 =
// 336, 336 + 36 = 372 and 372 + 144 = 516, the record size. Slot 36 is found at 188, 332, 371 and
// 512. A new slot count shifts the later three arrays and the size.
const char* const kMerchant = R"(
Tblidx tblidx 0 0xFFFFFFFF
Name_Text strw 4 17
Sell_Type byte 38 255
Tab_Name tblidx 40 0xFFFFFFFF
Need_Mileage tblidx 44 0xFFFFFFFF
Item_Tblidx_%d{1-36,4} tblidx 48 0xFFFFFFFF
Need_Item_Tindex_%d{1-36,4} tblidx 192 0xFFFFFFFF
Need_Item_Stack_%d{1-36,1} byte 336 255
Need_Kolda_%d{1-36,4} tblidx 372 0xFFFFFFFF
)";

// The three wide strings of 513 characters take 1026 bytes each: 10, 1036, 2062, and then the
// indices at 3088. The effect values use bytedouble, with the byte default 255 but a stride of 8,
// so the third is at 3120 and ends at 3128. Reading them as single bytes would get the layout
// wrong.
const char* const kCharTitle = R"(
Tblidx tblidx 0 0xFFFFFFFF
Name tblidx 4 0xFFFFFFFF
Contents_Type byte 8 255
Direct_Type byte 9 255
Bone_Name strw 10 513
Effect_Name strw 1036 513
Effect_Sound strw 2062 513
System_Effect_Tblidx%d{1-3,4} tblidx 3088 0xFFFFFFFF
System_Effect_Type%d{1-3,1} byte 3100 255
System_Effect_Value%d{1-3,8} bytedouble 3104 255
)";

// Keep_Time is stored as a word at 12 and as a wordms at 16; the first ends at 14, and the second
// starts on the next multiple of 4. Dice_Min defaults to 0 and Dice_Max to 255, the two ends of a
// byte's range.
const char* const kCharm = R"(
Tblidx tblidx 0 0xFFFFFFFF
Drop_Rate word 4 0xFFFF
EXP word 6 0xFFFF
RP_Sharing word 8 0xFFFF
Cool_Time word 10 0xFFFF
Keep_Time word 12 0xFFFF
Need_Kolda tblidx 20 0
Dice_Min byte 24 0
Dice_Max byte 25 255
Charm_Type_Bit_Flag byte 26 0
Keep_Time wordms 16 0xFFFF
)";

const char* const kAirCostume = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

// The name ends at 4 + 33 = 37, and three single bytes follow before the word at 40.
const char* const kVehicle = R"(
Tblidx tblidx 0 0xFFFFFFFF
Model_Name str 4 33
SRP_Type byte 37 255
Speed byte 38 255
Vehicle_Type byte 39 255
Run_Height word 40 0xFFFF
Personnel byte 42 255
)";

// Here all columns behind the level bytes are 32-bit indices or numbers, and the last one ends at
// 36, the record size.
const char* const kDungeon = R"(
Tblidx tblidx 0 0xFFFFFFFF
Dungeon_Type byte 4 255
Max_Member byte 5 255
Link_World tblidx 8 0xFFFFFFFF
Min_Level byte 12 255
Max_Level byte 13 255
Need_Item tblidx 16 0xFFFFFFFF
Honor_Point tblidx 20 0xFFFFFFFF
Wps_Tblidx tblidx 24 0xFFFFFFFF
Open_Cine tblidx 28 0xFFFFFFFF
Group_Index tblidx 32 0xFFFFFFFF
)";

// The key column is Help_Tblidx. Help_HTML_Name is wide and ends at 16 + 66 = 82, exactly at
// Condition_Check.
const char* const kHelp = R"(
Help_Tblidx tblidx 0 0xFFFFFFFF
Category byte 4 255
Help_Title tblidx 8 0xFFFFFFFF
Tumo_Hint tblidx 12 0xFFFFFFFF
Help_HTML_Name strw 16 33
Condition_Check byte 82 255
)";

// Resource and Note are both narrow strings of 33 bytes, from 12 to 45 and from 45 to 78, so
// Auto_Show needs no gap. Byte 7 has no column because the first word starts at 8.
const char* const kGuideHint = R"(
Tblidx tblidx 0 0xFFFFFFFF
Type byte 4 255
WidthPosition byte 5 255
HeightPosition byte 6 255
WidthSize word 8 0xFFFF
HeightSize word 10 0xFFFF
Resource str 12 33
Note str 45 33
Auto_Show bool 78 0
)";

// The seven ball indices are written out one by one at 12 to 36 in steps of 4, which gives the
// same fields as a numbered family would. The two direction values default to max, not to 0 as in
// kSpawn.
const char* const kWishgem = R"(
Tblidx tblidx 0 0xFFFFFFFF
Altar_Group tblidx 4 0xFFFFFFFF
Ball_Type byte 8 255
Ball_1_Tblidx tblidx 12 0xFFFFFFFF
Ball_2_Tblidx tblidx 16 0xFFFFFFFF
Ball_3_Tblidx tblidx 20 0xFFFFFFFF
Ball_4_Tblidx tblidx 24 0xFFFFFFFF
Ball_5_Tblidx tblidx 28 0xFFFFFFFF
Ball_6_Tblidx tblidx 32 0xFFFFFFFF
Ball_7_Tblidx tblidx 36 0xFFFFFFFF
Ball_Drop_Tblidx tblidx 40 0xFFFFFFFF
Ball_Junk_Tblidx tblidx 44 0xFFFFFFFF
Start_Dialog tblidx 48 0xFFFFFFFF
End_Dialog tblidx 52 0xFFFFFFFF
Timeover_End_Dialog tblidx 56 0xFFFFFFFF
Hurry_Dialog tblidx 60 0xFFFFFFFF
Timeover_Dialog tblidx 64 0xFFFFFFFF
No_Repeat_Dialog tblidx 68 0xFFFFFFFF
Inventory_Full_Dialog tblidx 72 0xFFFFFFFF
Skill_Overlap_Dialog tblidx 76 0xFFFFFFFF
Skill_Shortage_Of_LV_Dialog tblidx 80 0xFFFFFFFF
Djinn_NPC_Tblidx tblidx 84 0xFFFFFFFF
Default_Summon_Chat tblidx 88 0xFFFFFFFF
Appear_Dir_X float 92 max
Appear_Dir_Z float 96 max
)";

// Reward_Kolda and class_bit use the kind tblidx with default 0xFFFFFFFF although neither is named
// as an index; what matters to the layout is the four-byte place.
const char* const kWishgemReward = R"(
Tblidx tblidx 0 0xFFFFFFFF
Ball_Type byte 4 255
Reward_Category_Depth byte 5 255
Reward_Category_Name tblidx 8 0xFFFFFFFF
Reward_Category_Dialog tblidx 12 0xFFFFFFFF
Reward_Type byte 16 255
Reward_Name tblidx 20 0xFFFFFFFF
Reward_Link_Tblidx tblidx 24 0xFFFFFFFF
Reward_Kolda tblidx 28 0xFFFFFFFF
Reward_Dialog_1 tblidx 32 0xFFFFFFFF
Reward_Dialog_2 tblidx 36 0xFFFFFFFF
class_bit tblidx 40 0xFFFFFFFF
)";

// Get_Point and Get_Rock interleave in five 8-byte entries, 80 and 84 for the first, 112 and 116
// for the fifth, and end at 120. The object indices, in contrast, are a plain array from 8 to 24.
// The schedule columns from 28 on are single bytes, apart from the hex16 at 32.
const char* const kDojo = R"(
Tblidx tblidx 0 0xFFFFFFFF
Zone_Tblidx tblidx 4 0xFFFFFFFF
Object_Tblidx_%d{1-4,4} tblidx 8 0xFFFFFFFF
Map_Name tblidx 24 0xFFFFFFFF
Receive_Hour byte 28 255
Receive_Minute byte 29 255
Repeat_Type byte 30 255
Repeat_Time byte 31 255
Week_Bit_Flag hex16 32
Receive_Duration byte 34 255
Reject_Duration byte 35 255
Standby_Duration byte 36 255
Initial_Duration byte 37 255
Ready_Duration byte 38 255
Battle_Duration byte 39 255
Receive_Point tblidx 40 0xFFFFFFFF
Receive_Kelto tblidx 44 0xFFFFFFFF
Controller_Tblidx tblidx 48 0xFFFFFFFF
Battle_Point_Goal tblidx 52 0xFFFFFFFF
Battle_Point_Get tblidx 56 0xFFFFFFFF
Battle_Point_Charge tblidx 60 0xFFFFFFFF
Charge_Point_Goal tblidx 64 0xFFFFFFFF
Charge_Time tblidx 68 0xFFFFFFFF
Charge_Time_Point tblidx 72 0xFFFFFFFF
Rock_Tblidx tblidx 76 0xFFFFFFFF
Get_Point%d{1-5,8} tblidx 80 0xFFFFFFFF
Get_Rock%d{1-5,8} byte 84 255
)";

// The conditions fill 16 to 55 and the missions 56 to 75, so the two arrays and the prologue index
// at 76 touch. Lower limits default to 0 or 1 and upper limits to 255, which leaves the range as
// wide as a byte allows.
const char* const kJxq = R"(
Tblidx tblidx 0 0xFFFFFFFF
Name tblidx 4 0xFFFFFFFF
Level_Min byte 8 0
Level_Max byte 9 255
Admission_Bit_Flag hex16 10
Admission_Num_Min byte 12 1
Admission_Num_Max byte 13 255
Condition_Tblidx%d{1-10,4} tblidx 16 0xFFFFFFFF
Mission_Tblidx%d{1-5,4} tblidx 56 0xFFFFFFFF
Prologue_Cinematic_Tblidx tblidx 76 0xFFFFFFFF
Prologue_Text tblidx 80 0xFFFFFFFF
World_Tblidx tblidx 84 0xFFFFFFFF
)";

// This block and the six after it name the key alone; the full length of their records comes from
// schemas(), 296 bytes in this case.
const char* const kItemGroupList = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

const char* const kItemBagList = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

const char* const kMascot = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

const char* const kMascotGrade = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

const char* const kMascotStatus = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

const char* const kJxqMission = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

const char* const kSlotMachine = R"(
Tblidx tblidx 0 0xFFFFFFFF
)";

// The difficulty columns repeat in blocks 44 bytes apart: WorldTblidx is at 144 for Easy, 188 for
// Normal and 232 for Hard, and LimitTime at 156, 200 and 244. A column moved in one block must
// move in the other two. The listing jumps in offset, from Last_BGM at 408 back to 140, and the
// Hard block ends at 268, where Open_Cine sits.
const char* const kTimeQuest = R"(
Tblidx tblidx 0 0xFFFFFFFF
Type byte 4 255
Difficultyflag hex8 5
StartTime tblidx 8 0xFFFFFFFF
Start_Character_Direction tblidx 12 0xFFFFFFFF
Start_Object_Index tblidx 16 0xFFFFFFFF
Start_Trigger_Id tblidx 20 0xFFFFFFFF
Start_Trigger_Direction_State%d{1-10,1} byte 24 255
Arrive_Character_Direction tblidx 36 0xFFFFFFFF
Arrive_Object_Index tblidx 40 0xFFFFFFFF
Arrive_Trigger_Id tblidx 44 0xFFFFFFFF
Leave_Character_Direction tblidx 48 0xFFFFFFFF
Leave_Object_Index tblidx 52 0xFFFFFFFF
Leave_Trigger_Id tblidx 56 0xFFFFFFFF
DayRecord_MailIndex tblidx 60 0xFFFFFFFF
BestRecord_MailIndex tblidx 64 0xFFFFFFFF
Reset_Time byte 68 255
Prologue_Direction strw 70 33
Open_Cine tblidx 268 0xFFFFFFFF
Stage_BGM1 strw 276 33
Stage_BGM2 strw 342 33
Last_BGM strw 408 33
Note ignore 0
QuestStringTblidx_Easy tblidx 140 0xFFFFFFFF
WorldTblidx_Easy tblidx 144 0xFFFFFFFF
ScriptTblidx_Easy tblidx 148 0xFFFFFFFF
MinMemberCount_Easy byte 152 255
MaxMemberCount_Easy byte 153 255
MinMemberLevel_Easy byte 154 255
MaxMemberLevel_Easy byte 155 255
LimitTime_Easy tblidx 156 0xFFFFFFFF
NeedKolda_Easy tblidx 160 0xFFFFFFFF
NeedItem_Easy tblidx 164 0xFFFFFFFF
NeedLimitCount_Easy byte 168 255
World_Count_Easy byte 169 255
DayRecord_Reward_Easy tblidx 172 0xFFFFFFFF
BestRecord_Reward_Easy tblidx 176 0xFFFFFFFF
Name_Normal tblidx 180 0xFFFFFFFF
QuestStringTblidx_Normal tblidx 184 0xFFFFFFFF
WorldTblidx_Normal tblidx 188 0xFFFFFFFF
ScriptTblidx_Normal tblidx 192 0xFFFFFFFF
MinMemberCount_Normal byte 196 255
MaxMemberCount_Normal byte 197 255
MinMemberLevel_Normal byte 198 255
MaxMemberLevel_Normal byte 199 255
LimitTime_Normal tblidx 200 0xFFFFFFFF
NeedKolda_Normal tblidx 204 0xFFFFFFFF
NeedItem_Normal tblidx 208 0xFFFFFFFF
NeedLimitCount_Normal byte 212 255
World_Count_Normal byte 213 255
DayRecord_Reward_Normal tblidx 216 0xFFFFFFFF
BestRecord_Reward_Normal tblidx 220 0xFFFFFFFF
Name_Hard tblidx 224 0xFFFFFFFF
QuestStringTblidx_Hard tblidx 228 0xFFFFFFFF
WorldTblidx_Hard tblidx 232 0xFFFFFFFF
ScriptTblidx_Hard tblidx 236 0xFFFFFFFF
MinMemberCount_Hard byte 240 255
MaxMemberCount_Hard byte 241 255
MinMemberLevel_Hard byte 242 255
MaxMemberLevel_Hard byte 243 255
LimitTime_Hard tblidx 244 0xFFFFFFFF
NeedKolda_Hard tblidx 248 0xFFFFFFFF
NeedItem_Hard tblidx 252 0xFFFFFFFF
NeedLimitCount_Hard byte 256 255
World_Count_Hard byte 257 255
DayRecord_Reward_Hard tblidx 260 0xFFFFFFFF
BestRecord_Reward_Hard tblidx 264 0xFFFFFFFF
)";

// Rule_Type is listed last but goes to byte 4, in front of Battle_Mode at 5. The twelve score and
// result columns have the kind char and default to 0, unlike the byte columns, which default to
// 255. Name is wide and ends at 8 + 258 = 266, so Map_Index starts at 268.
const char* const kRankBattle = R"(
Tblidx tblidx 0 0xFFFFFFFF
Battle_Mode byte 5 255
Name strw 8 129
Map_Index tblidx 268 0xFFFFFFFF
Need_Item tblidx 272 0xFFFFFFFF
Need_Kolda tblidx 276 0xFFFFFFFF
Min_Level byte 280 255
Max_Level byte 281 255
Battle_Count byte 282 255
WaitTime tblidx 284 0xFFFFFFFF
DirectionTime tblidx 288 0xFFFFFFFF
MatchReadyTime tblidx 292 0xFFFFFFFF
StageReadyTime tblidx 296 0xFFFFFFFF
StageRunTime tblidx 300 0xFFFFFFFF
StageFinishTime tblidx 304 0xFFFFFFFF
MatchFinishTime tblidx 308 0xFFFFFFFF
BossDirection_Time tblidx 312 0xFFFFFFFF
BossKill_Time tblidx 316 0xFFFFFFFF
BossEndingTime tblidx 320 0xFFFFFFFF
EndTime tblidx 324 0xFFFFFFFF
KO_Score char 328 0
OutofArea_Score char 329 0
Pointwin_Score char 330 0
Draw_Score char 331 0
Lost_Score char 332 0
Excellent_Result char 333 0
Greate_Result char 334 0
Good_Result char 335 0
Draw_Result char 336 0
Lost_Result char 337 0
PerfectWinner_Score char 338 0
NormalWinner_Score char 339 0
Day_Entry_Num byte 422 255
OutSide_Able bool 423 0
Info_Index tblidx 460 0xFFFFFFFF
StageMinClearTime tblidx 464 0xFFFFFFFF
Rule_Type ruletype 4 255
)";

// Turns the kind word of a schema line into its enum value. The match is exact and case-sensitive,
// and an unknown or empty word throws, so a typing error in a block stops the build of the schemas
// instead of yielding a field of the wrong type.
CellKind kindOf(const std::string& word)
{
    // Built on the first call and shared by the later ones. Words that look alike differ in width:
    // byte16 places are two bytes apart and word32 places four, as the offsets in the blocks show.
    // A new kind needs an entry here before a block can use it.
    static const std::map<std::string, CellKind> kinds = {{"tblidx", CellKind::Tblidx},
                                                          {"byte", CellKind::Byte},
                                                          {"byte16", CellKind::ByteWide},
                                                          {"word", CellKind::Word},
                                                          {"word32", CellKind::WordWide},
                                                          {"float", CellKind::Float},
                                                          {"bool", CellKind::Bool},
                                                          {"hex32", CellKind::Hex32},
                                                          {"hex16", CellKind::Hex16},
                                                          {"str", CellKind::Str},
                                                          {"strw", CellKind::StrW},
                                                          {"ms", CellKind::Millis},
                                                          {"states", CellKind::StateRow},
                                                          {"path", CellKind::Path},
                                                          {"ignore", CellKind::Ignore},
                                                          {"double", CellKind::Double},
                                                          {"char", CellKind::Char},
                                                          {"floatms", CellKind::FloatMillis},
                                                          {"bytef", CellKind::ByteFloat},
                                                          {"wordms", CellKind::WordMillis},
                                                          {"hex8", CellKind::Hex8},
                                                          {"speechtype", CellKind::SpeechType},
                                                          {"bytedouble", CellKind::ByteDouble},
                                                          {"ruletype", CellKind::RuleType},
                                                          {"noflight", CellKind::NoFlight}};
    auto it = kinds.find(word);
    // A line that lacks its kind also ends here: with "Level 0 255" the word looked up would be
    // "0".
    if (it == kinds.end())
        throw std::runtime_error("unknown cell kind " + word);
    return it->second;
}

// Appends the fields and presets of one block to the schema without clearing what is there, which
// lets make() build one schema from several blocks. It checks neither overlapping offsets nor
// duplicate column names; the blocks rely on the latter to store one column twice.
void parseInto(TableSchema& schema, const char* text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string column, kind;
        // Each raw string opens with a line break, so the first line read is empty and has to be
        // skipped here. Without the test it would reach kindOf with an empty word and throw.
        if (!(words >> column))
            continue;
        // Presets go to their own list, so their position in the block has no effect on the
        // fields. The word must be recognised before the kind is read, since the token behind it
        // is a number.
        if (column == "!start") {
            StartValue s{};
            // Read as an int because extracting into a std::uint8_t takes a single character:
            // "255" would give the code of '2', which is 50, instead of 255.
            int value = 0;
            words >> s.offset >> s.bytes >> value;
            s.value = static_cast<std::uint8_t>(value);
            schema.starts.push_back(s);
            continue;
        }
        int offset = 0;
        words >> kind >> offset;
        // The column still holds the family pattern at this point, such as "Rate%d{1-4,4}"; for a
        // family it is replaced in each copy below. kindOf may throw here, before anything has
        // been added for this line.
        FieldSpec field{column, kindOf(kind), offset};
        // Strings alone carry a size in front of the default. For other kinds the next token
        // already is the default: in "Scale float 28 1" the 1 must be left for the read below.
        if (field.kind == CellKind::Str || field.kind == CellKind::StrW)
            words >> field.size;
        // The default stays text, so "max", "1.0" and "0xFFFFFFFF" pass through unchanged and
        // their meaning is left to whoever reads the field. If the line ends early, the read fails
        // and field.def keeps its initial value.
        std::string def;
        if (words >> def)
            field.def = def;
        // Numbered family: Name_%d{first-last,stride}
        const auto brace = column.find('{');
        // A plain column is finished here. The brace is what marks a family, so a column name
        // can't contain one for any other reason.
        if (brace == std::string::npos) {
            schema.fields.push_back(field);
            continue;
        }
        int first = 0, last = 0, stride = 0;
        // The dash is matched as a literal between the numbers: for "{1-70,4}" the first read
        // stops at 1, the dash is consumed, and the second gives 70 rather than -70. The range
        // must be written without spaces, because the column was read as one word.
        std::sscanf(column.c_str() + brace, "{%d-%d,%d}", &first, &last, &stride);
        // Cutting at the brace leaves a printf format such as "Warfog_%d". The blocks must supply
        // exactly one %d, because snprintf gets a single int.
        const std::string format = column.substr(0, brace);
        // Both ends are included: "{0-9,10}" gives ten fields, State0 to State9. If last were
        // smaller than first, the line would add no field.
        for (int n = first; n <= last; ++n) {
            char name[96];
            std::snprintf(name, sizeof name, format.c_str(), n);
            // The copy keeps kind, size and default, so the elements of a family differ just in
            // name and offset.
            FieldSpec element = field;
            element.column = name;
            // The distance counts from first, not from zero, so the base offset belongs to the
            // first element whatever its number. Quick_Type%d{1-5,6} at 160 puts Quick_Type3 at
            // 160 + 2 × 6 = 172, and State%d{0-9,10} at 63 puts State0 at 63.
            element.offset = offset + (n - first) * stride;
            schema.fields.push_back(element);
        }
    }
}

// Builds one schema from its blocks, in the order given. The size is taken as stated and not
// derived from the fields, because many records are longer than their last column: CNpcServerTable
// has one 4-byte field in 12 bytes. Whoever adds a column near the end must adjust the size by
// hand.
TableSchema make(const char* name, int size, std::initializer_list<const char*> parts)
{
    TableSchema schema;
    schema.name = name;
    schema.recordSize = size;
    for (const char* part : parts)
        parseInto(schema, part);
    // The index stores positions in fields rather than pointers, so it stays valid when the schema
    // is moved into the map in schemas(). It is filled after the last block, when families are
    // already expanded, so its keys are real names such as Point_7 and not the pattern.
    for (std::size_t i = 0; i < schema.fields.size(); ++i)
        schema.byColumn.emplace(schema.fields[i].column, i);
    return schema;
}

// Owns the schemas for the whole program. The set is built on the first call, and later calls
// return the same const map, so references into it stay good as long as the map lives.
const std::map<std::string, TableSchema>& schemas()
{
    // The lambda runs once, and the language makes other threads wait until it is done. If a block
    // throws, the map counts as not built and the next call tries again, so the error returns on
    // each lookup rather than leaving a half-filled map.
    static const std::map<std::string, TableSchema> all = [] {
        std::map<std::string, TableSchema> m;
        // The key is a copy of s.name made before the rest is moved, since a pair builds its first
        // member before its second. If two entries had the same name, emplace would keep the first
        // and drop the later one.
        auto add = [&m](TableSchema s) { m.emplace(s.name, std::move(s)); };
        add(make("CWorldTable", 1108, {kWorld}));
        add(make("CWorldZoneTable", 100, {kWorldZone}));
        add(make("CWorldMapTable", 140, {kWorldMap}));
        add(make("CObjectTable", 868, {kObject}));
        add(make("CPortalTable", 452, {kPortal}));
        add(make("CDynamicObjectTable", 64, {kDynamicObject}));
        add(make("CSpawnTable", 84, {kSpawn}));
        add(make("CLandMarkTable", 192, {kLandMark}));
        add(make("CPCTable", 248, {kPc}));
        add(make("CNewbieTable", 200, {kNewbie}));
        // The shared bot block comes first and the NPC columns second. Their fields end up in one
        // list, so callers see a single record and can't tell the parts from each other.
        add(make("CNPCTable", 500, {kBotCommon, kNpc}));
        add(make("CNpcServerTable", 12, {kNpcServer}));
        // The same shared block is parsed again for this table with a larger record, 584 bytes
        // against 500. A change to kBotCommon therefore changes both layouts at once.
        add(make("CMobTable", 584, {kBotCommon, kMob}));
        add(make("CMobMovePatternTable", 68, {kMovePattern}));
        add(make("CItemTable", 372, {kItem}));
        add(make("CExpTable", 52, {kExp}));
        add(make("CFormulaTable", 24, {kFormula}));
        add(make("CStatusTransformTable", 76, {kStatusTransform}));
        add(make("CActionTable", 60, {kAction}));
        add(make("CChatCommandTable", 40, {kChatCommand}));
        add(make("CChattingFilterTable", 76, {kChattingFilter}));
        add(make("CSkillTable", 348, {kSkill}));
        add(make("CSystemEffectTable", 172, {kSystemEffect}));
        add(make("CQZBSetTable", 244, {kQZBSet}));
        add(make("CQuestItemTable", 52, {kQuestItem}));
        add(make("CQuestRewardTable", 108, {kQuestReward}));
        add(make("CQuestRewardSelectTable", 248, {kQuestRewardSelect}));
        add(make("CQuestNarrationTable", 408, {kQuestNarration}));
        add(make("CQuestProbabilityTable", 1656, {kQuestProbability}));
        add(make("CItemOptionTable", 260, {kItemOption}));
        add(make("CItemEnchantTable", 116, {kItemEnchant}));
        add(make("CItemUpgradeRateNewTable", 32, {kItemUpgradeRateNew}));
        add(make("CItemDisassembleTable", 20, {kItemDisassemble}));
        add(make("CDirectionLinkTable", 304, {kDirectionLink}));
        add(make("CScriptLinkTable", 136, {kScriptLink}));
        add(make("CNpcSpeechTable", 76, {kNpcSpeech}));
        add(make("CItemRecipeTable", 84, {kItemRecipe}));
        add(make("CItemMixMachineTable", 36, {kItemMixMachine}));
        add(make("CItemMixExpTable", 12, {kItemMixExp}));
        add(make("CSetItemTable", 28, {kSetItem}));
        add(make("CUseItemTable", 220, {kUseItem}));
        add(make("CQMXItemTable", 20, {kQMXItem}));
        add(make("CMerchantTable", 516, {kMerchant}));
        add(make("CCharTitleTable", 3128, {kCharTitle}));
        add(make("CCharmTable", 28, {kCharm}));
        add(make("CAirCostumeTable", 192, {kAirCostume}));
        add(make("CVehicleTable", 44, {kVehicle}));
        add(make("CDungeonTable", 36, {kDungeon}));
        add(make("CHelpTable", 84, {kHelp}));
        add(make("CGuideHintTable", 80, {kGuideHint}));
        add(make("CWishgemTable", 100, {kWishgem}));
        add(make("CWishgemRewardTable", 44, {kWishgemReward}));
        add(make("CDojoTable", 120, {kDojo}));
        add(make("CJxqTable", 88, {kJxq}));
        add(make("CItemGroupListTable", 296, {kItemGroupList}));
        add(make("CItemBagListTable", 256, {kItemBagList}));
        add(make("CMascotTable", 116, {kMascot}));
        add(make("CMascotGradeTable", 16, {kMascotGrade}));
        add(make("CMascotStatusTable", 136, {kMascotStatus}));
        add(make("CJxqMissionTable", 632, {kJxqMission}));
        add(make("CSlotMachineTable", 220, {kSlotMachine}));
        add(make("CTimeQuestTable", 476, {kTimeQuest}));
        add(make("CRankBattleTable", 468, {kRankBattle}));

        return m;
    }();
    return all;
}

} // namespace tableschemas_detail

// Looks up a schema by the exact class name, such as "CItemTable". An unknown name gives a null
// pointer, which the caller must test. A found pointer refers to the shared map, so the caller
// must not delete it. The first call also pays for building the schemas and passes on any
// exception from that.
const TableSchema* FindTableSchema(const std::string& className)
{
    const auto& all = tableschemas_detail::schemas();
    auto it = all.find(className);
    return it == all.end() ? nullptr : &it->second;
}

// Returns the names as copies in the sorted order of the map, not in the order of the add calls:
// CActionTable comes first and CWorldZoneTable last. Each name can be passed to FindTableSchema
// and will be found.
std::vector<std::string> TableSchemaNames()
{
    std::vector<std::string> names;
    for (const auto& entry : tableschemas_detail::schemas())
        names.push_back(entry.first);
    return names;
}

} // namespace vyr_tables
