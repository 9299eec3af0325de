// The camp tests' start-up and walking helpers, shared rather than copied.
#include "../camp/support.cpp"
