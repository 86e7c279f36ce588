#pragma once
/**
 * @file
 * The client's main window and guide view.
 */

#include <QString>
class QWidget;

#include <CommonUI/com/IComponent.h>

/// Kinds of guide page the library asks IMainGuideUIView::ShowGuideView() for.
namespace guide {
/// 7, the game centre: asked when the game float widget is clicked.
constexpr int kGameCentre = 7;
} // namespace guide

/**
 * The client's main window and its guide view. Implemented by the host and registered
 * in scope 1 (com::EM_COM_MAIN). Called on the GUI thread.
 */
class COMPONENTSFACTORY_EXPORT IMainGuideUIView : public com::IComponent
{
    COMMONUI_INTERFACE(IMainGuideUIView, 1)
public:
    /// Destroyed by the last release of its reference count.
    ~IMainGuideUIView() override;
    /// The client's main widget, not owned by the caller; may be null.
    /// UtilFunction::GetClientWidget() answers with it.
    virtual QWidget* GetMainWidget() = 0;
    /// Opens the guide page of a kind. The game float widget asks for guide::kGameCentre
    /// (7) when it is clicked; without this component the click does nothing.
    virtual void ShowGuideView(int kind) = 0;
};
