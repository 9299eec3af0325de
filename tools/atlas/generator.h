// The atlas generator once its layout is built: the check that every picture
// has a painter, and the painting and writing of the atlas, the layout table
// and the review sheets.
#pragma once

#include <string>
#include <vector>

#include "layout.h"

// The painter keys the layout asks for that no painter is registered under,
// sorted, each once.
std::vector<std::string> collectUnpainted(const xlayout &L);

// Refuses (1, naming each key on stderr, writing nothing) when a key has no
// painter; else paints and writes everything, 0 on success.
int runGenerator(const xlayout &L, const std::string &png, const std::string &inc, const std::string &review);
