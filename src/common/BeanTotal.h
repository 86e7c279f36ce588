#pragma once
// Totals of a gift send (price times count) kept in 64 bits. Balances are unsigned
// 32-bit, so a total beyond that can never be paid; it must not reach a balance check
// or a label wrapped to a small number.

#include <QString>
#include <QtGlobal>

namespace beantotal {

// The largest amount a balance can hold.
constexpr quint64 kMaxBalance = 0xFFFFFFFFu;

// price x count; a negative product counts as 0, a product beyond 64 bits as the
// largest 64-bit amount.
quint64 Total(qint64 price, qint64 count);
// An amount as the user reads it: "%1豆" up to 900000000, else "%1万 豆" in whole
// ten-thousands; for totals of any size.
QString Format(quint64 total);

} // namespace beantotal
