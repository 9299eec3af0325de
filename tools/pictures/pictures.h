// The whole-screen pictures: each maker writes its files under `dir`
// (the game folder), into the img/ sub-folders the game reads.
#pragma once
#include <string>

void makehelppages(const std::string &dir);
void makeendpicture(const std::string &dir);
void makelogoframes(const std::string &dir);
void makeicemanstrips(const std::string &dir);
