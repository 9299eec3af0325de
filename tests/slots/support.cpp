// The item tests' start-up and helpers, shared with this folder.
#include "../items/support.cpp"
