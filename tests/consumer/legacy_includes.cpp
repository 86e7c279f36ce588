// Hosts written against earlier packages spelled the includes relative to the
// package's include folders; with the CMake target those still compile.
#include "ComponentsFactory/componentsfactory_export.h"
#include "ExtendWidgets/CDialogFrame.h"
#include "com/ComMan.h"
#include "commonui_export.h"
#include "gift/CGiftUIDlg.h"
#include "sdk/HostSdk.h"
#include "sdk/IPropData.h"

int LegacyIncludesCompile()
{
    return com::kScopeCount;
}
