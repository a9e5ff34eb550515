#pragma once
#include <QString>
#include <functional>

class DataSource;
class QLineEdit;
class QWidget;
class Query;

// What tells other stock-in from other stock-out; their lists and entry dialogs are twins
// and read everything particular from here.
struct OtherStockSide {
    QString table;         // "rkfx"
    Query* query;          // the list's shared query
    DataSource* source;
    QString caption;       // "其他入库": the list's caption and the dialogs' kind
    QString word;          // "入库": the labels of type, price, quantity and amount
    QString pickerTag;     // "tjrk": what the employee and goods pickers know the dialog by
    QString printTitle;    // "其他入库明细表"
    int sign;              // +1 stock comes in, -1 it goes out
    std::function<void(QWidget* owner, QLineEdit* receiver)> pickType;
};

OtherStockSide stockIn();
OtherStockSide stockOut();
