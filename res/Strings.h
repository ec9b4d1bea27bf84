#pragma once

#include <string_view>

#include "res/ResourceIds.h"

// The string table. Texts are UTF-8, in English, for translation in the context "Strings".

// The string with that id; empty when the table has none.
std::string_view LoadStringResource(int id);
