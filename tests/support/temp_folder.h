#pragma once

#include "engine/core/temp_folder.h"
