// The random shopping run of the shop tests.
#include "../shops/property.cpp"
