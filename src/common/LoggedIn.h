#pragma once
#include <QString>

// Who works in this run: the operator's name as the main window shows it, and the two stock
// rights the main window reads for that operator, set once when the main window is first
// shown. Windows whose rules depend on the operator read them here.
namespace LoggedIn {
inline QString operatorName;
// Whether the stock list shows unit costs and stock values ("显示价格").
inline bool showsStockPrices = false;
// Whether the stock list may set the stock of its rows to zero ("归零").
inline bool mayResetStock = false;
}
