// The shop tests' stocking, clicking and cell helpers.
#include "../shops/support.cpp"
