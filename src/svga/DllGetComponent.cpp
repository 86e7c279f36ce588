#include "svga/DllGetComponent.h"

#include <new>

#include "svga/CSvgaController.h"

extern "C" HRESULT DllGetComponent(const QString& interfaceName, com::IComponent** component)
{
    if (interfaceName != QLatin1String(ISvgaController::InterfaceName()))
        return E_NOINTERFACE;
    if (!component)
        return E_FAIL;
    try {
        *component = new CSvgaController;
    } catch (...) {
        // Nothing may cross the library boundary: no component, as the caller expects.
        *component = nullptr;
    }
    return S_OK;
}
