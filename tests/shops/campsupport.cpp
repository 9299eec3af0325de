// The camp's start-up, walking and sound helpers, shared with the camp tests.
#include "../camp/support.cpp"
