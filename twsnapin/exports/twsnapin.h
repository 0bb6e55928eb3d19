/* The utilities of libtwsnapin.so, for callers in C and C++. They need no QApplication. See common.h for the rules. */
#pragma once

#include "twsnapin/exports/string_lists.h"
#include "twsnapin/exports/trace.h"
