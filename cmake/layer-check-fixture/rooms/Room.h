#pragma once

#include "app/Loader.h"
