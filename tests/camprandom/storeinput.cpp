// The store tests' pointing and pressing helpers.
#include "../store/store_input.cpp"
