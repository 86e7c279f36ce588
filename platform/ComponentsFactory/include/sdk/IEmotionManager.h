#pragma once
/**
 * @file
 * The emoticon catalogue.
 */

#include <QString>
#include <vector>

#include <CommonUI/com/IComponent.h>
#include <CommonUI/sdk/HostRecords.h>

/// The emoticon categories the picker asks IEmotionManager::GetEmotionList() for, one
/// tab each, in this order.
namespace emotion {
/// 0, the basic set ("基础表情").
constexpr int kCategoryBasic = 0;
/// 1, the first series ("兔斯基系列").
constexpr int kCategoryFirstSeries = 1;
/// 2, the second series ("贱宝系列"); left out of loading in the picker's view type 1.
constexpr int kCategorySecondSeries = 2;
} // namespace emotion

/**
 * The emoticon catalogue behind the emoticon picker. Implemented by the host and
 * registered in scope 1 (com::EM_COM_MAIN). Called on the GUI thread. Without it the
 * picker's grids stay empty.
 */
class COMPONENTSFACTORY_EXPORT IEmotionManager : public com::IComponent
{
    COMMONUI_INTERFACE(IEmotionManager, 1)
public:
    /// Destroyed by the last release of its reference count.
    ~IEmotionManager() override;
    /// Fills `entries` (passed empty) with the entries of a category, in display order,
    /// row by row: emotion::kCategoryBasic (0), the basic set (12 columns, at most 72
    /// shown), emotion::kCategoryFirstSeries (1) and emotion::kCategorySecondSeries (2),
    /// the two series (6 columns, at most 36 shown each). A null entry leaves its cell
    /// empty. The picker fills its grids a few rows at a time and asks for the whole list
    /// again every 300 ms until every category is placed, so the list should not change
    /// meanwhile.
    virtual void GetEmotionList(int category, std::vector<EmotionEntryPtr>& entries) = 0;
};
