#pragma once
// The Windows system header for the few places that call the system
// directly (archive reading, file locks, the console, the command line):
// without its rarely used parts, and without its min and max macros, which
// would break std::min and std::max. Includes nothing elsewhere.

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
