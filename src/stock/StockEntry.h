#pragma once
#include "common/RecordDialog.h"
#include <QDateEdit>
#include <QString>

class QLabel;
class QLineEdit;

// What the stock entry dialogs share: the goods looked up by a typed or scanned code, the
// scan flag of their code field and the refusal of a save.
namespace StockEntry {

inline const QString Scan = QStringLiteral("sao");     // a change of the code looks it up
inline const QString Picking = QStringLiteral("xuan"); // a picker is filling the fields

// The goods list's shared query gets the goods of the code; true when exactly one row has
// it, the query then on that row.
bool lookUpCode(const QString& code);

// The code field looks codes up again whenever it receives the focus.
void scanOnFocus(QLineEdit* code, QLabel* sao);

}

// One goods line of a purchase or of an other stock-in or stock-out, audited the moment it
// is saved: the row and its stock effect are written together. The dialogs differ in the
// party of the line (vendor or type), their words and the price a typed code brings;
// the fields, the keys, the pickers and the save are the same:
// - Enter: an empty vendor or type, or handler, opens its picker, a goods without a name the
//   goods picker; the fields otherwise lead on to the price, the quantity and the remark,
//   whose Enter saves. A double click on a picked field opens its picker.
// - Adding keeps date, party and handler for the next line; modifying (only a reversed row)
//   closes after the save.
// - A price × quantity beyond the range of money is refused before anything is saved.
class TStockEntryDialog : public TRecordDialog {
    Q_OBJECT
public:
    QDateEdit* DateTimePicker1;
    QLineEdit *Edit1, *Edit2, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    // 选择厂商 or 选择类型, 选择经办人, 选择商品
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    // The scan flag: "sao" while a typed code is looked up, "xuan" while the code is filled
    // by the goods picker or from the list's row.
    QLabel* sao;

    void openAdd();
    void openModify();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    virtual void SpeedButton1Click() = 0;
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Edit4Change();
    void computeAmount();

protected:
    struct Words {
        QString kind;           // "采购入库": the captions "新增…" and "修改…"
        QString party;          // the label of Edit1: "　　厂商"
        QString partyColumn;    // "ghs"
        QString partyHint;      // "选择厂商"
        QString partyMissing;   // "厂商不可为空！"
        QString word;           // "采购": the labels of price, quantity and amount
        QString priceColumn;    // the goods' price the line is entered at: "jj" (purchase price) or "kcjg"
        QString pickerTag;      // what the employee and goods pickers know the dialog by
        bool returns;           // a negative quantity returns goods ("数量＜0：退货")
    };
    TStockEntryDialog(Query* query, QWidget* owner, Words words);

    void requireNumbers() override;
    void writeColumns() override;
    void clearForNext() override;

private:
    void enterIn(QWidget* field);
    Words words_;
};
