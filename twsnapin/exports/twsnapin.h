/* The utilities of libtwsnapin.so, for callers in C and C++. They need no QApplication. See common.h for the rules. */
#pragma once

#include "twsnapin/exports/configuration.h"
#include "twsnapin/exports/connections.h"
#include "twsnapin/exports/far_strings.h"
#include "twsnapin/exports/file_information.h"
#include "twsnapin/exports/paths.h"
#include "twsnapin/exports/product_directories.h"
#include "twsnapin/exports/product_ini.h"
#include "twsnapin/exports/server_lists.h"
#include "twsnapin/exports/server_scans.h"
#include "twsnapin/exports/string_helpers.h"
#include "twsnapin/exports/string_lists.h"
#include "twsnapin/exports/trace.h"
