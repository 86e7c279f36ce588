/*
 * Lets callers holding a 64-bit total use CPopupManager's 32-bit checks. A total that fits is
 * narrowed and passed down; a larger one opens the not-enough-beans box and fails at once.
 */
#include "gift/BalanceChecks.h"

#include "common/BeanTotal.h"
#include "gift/CPopupManager.h"

namespace balance {

bool CheckBeanBalance(quint64 total, QWidget* parent)
{
    if (total > beantotal::kMaxBalance) {
        CPopupManager::OpenBeanNotEnough(parent);
        return false;
    }
    return CPopupManager::CheckBeanBalance(static_cast<unsigned>(total), parent);
}

bool CheckImBeanBalance(quint64 total, QWidget* parent)
{
    if (total > beantotal::kMaxBalance) {
        CPopupManager::OpenBeanNotEnough(parent);
        return false;
    }
    return CPopupManager::CheckImBeanBalance(static_cast<unsigned>(total), parent);
}

} // namespace balance
