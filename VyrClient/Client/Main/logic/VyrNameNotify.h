// The chat receiver's name check: a line that names the avatar raises the name notice.
#pragma once

// 1 when the notice was raised; 0 for no text, no avatar name, or a line without it.
int Logic_NameNotify(const wchar_t* text);
