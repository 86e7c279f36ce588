#pragma once
// The whole public API of CommonUI: the exported panels, dialogs, models and static
// helpers, and the host SDK a host needs to register its components.

#include "sdk/HostSdk.h"

#include "host/UtilFunction.h"
#include "msg/CHtmlMsgTranslater.h"
