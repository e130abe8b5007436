// The one definition of stb_image_write in the program; the engine's image
// writers and the test that saves a frame call it through stb's header.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#undef STB_IMAGE_WRITE_IMPLEMENTATION
