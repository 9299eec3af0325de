// The Ogg decoder compiled into the asset fuzzer, so that the sanitizer build
// watches it. Its fast float-to-sample conversion overflows a signed int on
// purpose for samples far out of range (damaged data), then clamps them; the
// build file exempts this file from that one check, and from no other.
#include <stb_vorbis.h>
