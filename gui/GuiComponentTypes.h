// The component types of the library, one line each: GUI setup registers
// them in the registry and deletes them at shutdown.
#pragma once

namespace gui {
void RegisterGuiComponentTypes();
void UnregisterGuiComponentTypes();
} // namespace gui
