#pragma once
#include "Chooser.h"
#include "ModalUse.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <utility>
#include <vector>

class DataSource;
class Query;

// A picker: chooses a master row on its table's shared query and writes it into the fields
// its caller hands it. It declares its grid, its two search columns and the column it hands
// back when the caller wants one value:
//
//   TFghs2::TFghs2(QWidget* owner)
//       : TPicker(DM1->DSghs1, "ghs", "选择厂商资料", "没有厂商可选择！", owner) {
//       DBGrid1->setColumns({{"mc", "名称"}, …});
//       searchOn("mc", "按厂商名称名称", "lxdz", "按联系地址查询", SecondWhenFilled);
//       choiceColumn = "mc";
//       addRecord = [this] { … open the vendor dialog in mode "新增" … };
//   }
//
// The caller writes its tag into `xzbj` and hands its own receiving fields before showing it:
//   showPicker(Fghs2, this, "tjcg", Edit1);
//   showDialog(Fsp2, this, [this](TFsp2* p) { …; p->receiveInto({{"txm", Edit4}, {"ppgg", Edit5}}); });
//
// Showing empties the searches and searches (every row); a change in either search edit
// searches again; 选择, a double click, Enter in the grid or in Edit2 choose; Esc and 关闭
// close without choosing.
class TPicker : public TChooser {
    Q_OBJECT
public:
    TPicker(DataSource* source, const QString& table, const QString& caption, const QString& noRowsText, QWidget* owner);

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* xin;    // 新增, beside 选择 and 关闭 (查询 is hidden)
    QLabel* xzbj;        // the caller's tag, hidden

    // The caller's fields that receive the chosen row, column by column, as text and as if typed
    // there (each field's change handler runs). A caller that hands none receives nothing.
    using Receivers = std::vector<std::pair<QString, QLineEdit*>>;
    void receiveInto(Receivers fields) { receivers_ = std::move(fields); }
    // The one field that receives the picker's choiceColumn.
    void receiveInto(QLineEdit* field) { receivers_ = {{choiceColumn, field}}; }
    // The caller's scan flag: it holds "xuan" while the picker fills a code, so that the code
    // is not looked up, and is set back to "sao" when the picker closes, however it closes.
    QLabel* scanFlag = nullptr;

    void FormShow() override;
    void FormClose() override;
    void chaClick() override;
    void xuanClick() override;

protected:
    enum Second { SecondAlways, SecondWhenFilled };
    void searchOn(const QString& firstColumn, const QString& firstLabel, const QString& secondColumn,
                  const QString& secondLabel, Second second);
    // The column a caller receives through receiveInto(field).
    QString choiceColumn;
    // 新增: opens the table's record dialog in add mode over the same query.
    std::function<void()> addRecord;

    Query* query;

private:
    QString table_, noRowsText_, firstColumn_, secondColumn_;
    Second second_ = SecondWhenFilled;
    Receivers receivers_;
};

// The modal use of a picker that hands back one value: tagged by its caller, into its field.
template <class Picker>
void showPicker(Picker*& global, QWidget* owner, const QString& tag, QLineEdit* field)
{
    showDialog(global, owner, [&](Picker* p) {
        p->xzbj->setText(tag);
        p->receiveInto(field);
    });
}
