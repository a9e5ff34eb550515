#pragma once
#include "platform/types/Currency.h"
#include <QString>

// The first text when the condition holds, else the second.
QString IfThenStr(bool condition, const QString& whenTrue, const QString& whenFalse);

// A non-negative amount in Chinese capital numerals, as written on cheques and invoices:
// rounded to two decimals, ending in 整 when there are no 分 and in 分 otherwise; "零" for 0.
QString AmountInWords(Currency amount);
