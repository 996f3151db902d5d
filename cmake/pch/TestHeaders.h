// The headers nearly every test includes, compiled once for all test programs (see
// cmake/TesselPrecompiledHeaders.cmake). gmock stays out for the same reason as nlohmann/json in
// LibraryHeaders.h, and so do the test helpers: their namespace platform::testing would hide
// ::testing from the tests inside namespace platform that do not include them.
#pragma once

#include <gtest/gtest.h>

#include "cmake/pch/LibraryHeaders.h"
