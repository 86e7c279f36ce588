#pragma once
// CPopupManager's balance checks for a 64-bit send total (see common/BeanTotal.h): a
// total above what a balance can hold is refused as a balance that falls short (the
// not-enough-beans box) without asking the host.

#include <QtGlobal>

class QWidget;

namespace balance {

bool CheckBeanBalance(quint64 total, QWidget* parent);
bool CheckImBeanBalance(quint64 total, QWidget* parent);

} // namespace balance
