#pragma once
// The interface of a benchmark: the tools' own, silent.

#include "state/ConsoleUi.h"

namespace mr {

using TSilentUi = TConsoleUi;

}  // namespace mr
