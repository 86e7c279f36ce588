#pragma once
/**
 * @file
 * @brief The library's component entry point, DllGetComponent().
 */

#include <QString>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/commonui_export.h>

/// Hands out the component registered under `interfaceName` (exact, case-sensitive);
/// the only one is "ISvgaController", a new SVGA controller (which looks for the
/// player service and starts it when it does not run, and starts its worker thread).
/// S_OK with *component set: the new component carries no reference yet, so put it in a
/// base::scoped_refptr at once, which then owns it. When the component cannot be created
/// *component is null and the result is still S_OK.
/// E_NOINTERFACE for any other name (checked first), *component untouched; E_FAIL when
/// `component` is null. Called on the GUI thread (the controller starts a process and
/// a worker thread). Never throws.
extern "C" COMMONUI_EXPORT HRESULT DllGetComponent(const QString& interfaceName, com::IComponent** component);
