#pragma once
// Umbrella header of the test helpers.

#include "ModalHelper.h"
#include "UrlRecorder.h"
