#pragma once

#include <string_view>

#include "res/ResourceIds.h"
#include "res/UserText.h"

// The string table. Texts are UTF-8, in English, for translation in the context "Strings".

// The string with that id; empty when the table has none.
std::string_view LoadStringResource(int id);

// The About box's version line: "Velmora Version 1.1" in English.
UserText AboutVersionText();
