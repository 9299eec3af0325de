// The random store room session of the store tests.
#include "../store/session.cpp"
