#pragma once
#include "Chooser.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

class DataSource;
class Query;

// A picker: chooses a master row on its table's shared query and writes it into the
// calling dialog's fields, found by the caller's tag in `xzbj`. It declares its grid,
// its two search columns and what each known tag receives:
//
//   TFghs2::TFghs2(QWidget* owner)
//       : TPicker(DM1->DSghs1, "ghs", "选择厂商资料", "没有厂商可选择！", owner) {
//       DBGrid1->setColumns({{"mc", "名称"}, …});
//       searchOn("mc", "按厂商名称名称", "lxdz", "按联系地址查询", SecondWhenFilled);
//       onTag("tjcg", PickerFields::copy(owner, {{"mc", "Edit1"}}));   // masterdata/PickerFields.h
//       addRecord = [this] { … open the vendor dialog in mode "新增" … };
//   }
//   caller:  Fghs2 = new TFghs2(this); Fghs2->xzbj->setText("tjcg"); Fghs2->showModal(); Fghs2 = nullptr;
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

    void FormShow() override;
    void chaClick() override;
    void xuanClick() override;

protected:
    enum Second { SecondAlways, SecondWhenFilled };
    void searchOn(const QString& firstColumn, const QString& firstLabel, const QString& secondColumn,
                  const QString& secondLabel, Second second);
    void onTag(const QString& tag, std::function<void(Query*)> fill);
    // 新增: opens the table's record dialog in add mode over the same query.
    std::function<void()> addRecord;

    Query* query;

private:
    QString table_, noRowsText_, firstColumn_, secondColumn_;
    Second second_ = SecondWhenFilled;
    std::vector<std::pair<QString, std::function<void(Query*)>>> tags_;
};
