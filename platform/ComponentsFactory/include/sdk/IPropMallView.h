#pragma once
/**
 * @file
 * The prop mall.
 */

#include <QString>

#include <CommonUI/com/IComponent.h>

/// Pages of the prop mall the library opens (the first argument of
/// IPropMallView::OpenMallView). What each page shows is the host's.
namespace mall {
/// The recharge page: the gift dialog's recharge button and the "充值" button of the
/// not-enough-beans box.
constexpr int kPageRecharge = 0;
/// The backpack items: the backpack's buy button.
constexpr int kPageBackpack = 2;
/// The page the gift dialog's OnOpenMall slot opens.
constexpr int kPageGiftMall = 5;
} // namespace mall

/**
 * The prop mall window. Implemented by the host and registered in scope 2
 * (com::EM_COM_ROOM). Called on the GUI thread; without it the mall and recharge
 * buttons do nothing.
 */
class COMPONENTSFACTORY_EXPORT IPropMallView : public com::IComponent
{
    COMMONUI_INTERFACE(IPropMallView, 2)
public:
    /// Destroyed by the last release of its reference count.
    ~IPropMallView() override;
    /// Opens the mall at a page (the library asks for mall::kPageRecharge (0),
    /// mall::kPageBackpack (2) and mall::kPageGiftMall (5)); `item` selects within it
    /// (may be null; the library always passes null).
    virtual void OpenMallView(int page, const char* item) = 0;
};
