// A combo box of the player's friends, kept from the friend messages: each
// entry the friend's name with the character id as its data; black-list
// entries never shown. The mail window and the cash shop's gift share it.
#pragma once

namespace RWS {
class CMsg;
}
namespace gui {
class CComboBox;
}

namespace vyr_friend_combo {

// The friend list, an add, a delete and a move to the black list.
bool IsFriendMessage(const RWS::CMsg& msg);
// The list appends to what the combo holds; a delete or a move removes the first entry of that id.
void Apply(gui::CComboBox& combo, const RWS::CMsg& msg);

} // namespace vyr_friend_combo
