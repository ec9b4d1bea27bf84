#pragma once

#include "res/DialogTemplate.h"

// The About box.
namespace dialog100 {
inline constexpr int kId = 100;
inline constexpr int kOk = 1;
}  // namespace dialog100

const DialogTemplate& Dialog100();
