#pragma once

#include "platform/files/temp_folder.h"

using platform::TempFolder;
