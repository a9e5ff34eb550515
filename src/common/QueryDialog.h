#pragma once
#include "ListQuery.h"
#include "FieldDialog.h"
#include "ModalUse.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <functional>
#include <vector>

// A query dialog: rebuilds a list's query from conditions. It declares its fields in screen
// order and the condition each gives:
//
//   TFcxghs1::TFcxghs1(QWidget* owner) : TQueryDialog({DM1->AQghs1, "ghs"}, owner) {
//       bindGlobal(Fcxghs1);
//       Edit1 = addEdit("Edit1", "　　名称");  condition(Edit1, "mc", Always);   // the first is "where"
//       Edit2 = addEdit("Edit2", "　联系人");  condition(Edit2, "lxr", WhenFilled);
//   }
//
// On showing: every edit empty, the date box unticked, from = a month back, to = today; the
// dates keep from ≤ to unless the dialog leaves them as chosen. 查询 (BitBtn1): the declared
// conditions, the choices, then extraConditions(), then the date range when ticked; the list's
// totals and rows are opened over them, `queried` hands on the sums, and the dialog closes. A
// list opens its query with openQuery, so that its status bar gets the sums and the row count.
class TQueryDialog : public TFieldDialog {
    Q_OBJECT
public:
    TQueryDialog(const ListQuery& rows, QWidget* owner, const QString& caption = QStringLiteral("按条件查询"), const QString& button = QStringLiteral("查询"));

    QCheckBox* CheckBox1 = nullptr;            // 日期从
    QDateEdit* DateTimePicker1 = nullptr;      // from
    QDateEdit* DateTimePicker2 = nullptr;      // to

    void FormShow() override;
    void BitBtn1Click() override;   // 查询
    void DateTimePicker1CloseUp();
    void DateTimePicker2CloseUp();

signals:
    // The rows were opened over the conditions; the sums of the rows' totals.
    void queried(const QStringList& sums);

protected:
    enum When { Always, WhenFilled };
    QLineEdit* addEdit(const QString& name, const QString& label);
    // The check box "日期从" with the from and to dates, on the list's date column. Unless
    // `keptInOrder` is false, moving one date past the other takes the other along.
    void addDateRange(const QString& column = QStringLiteral("rq"), bool keptInOrder = true);
    // "where|and column like '%text%'"; WhenFilled skips a blank text.
    void condition(QLineEdit* edit, const QString& column, When when);
    // A choice box as the field `label`: each item with the condition it adds after the declared
    // ones (none for the first, 全部). Showing the dialog chooses the first item again.
    struct Choice {
        QString text;
        QString condition;   // "sl>0"
    };
    QComboBox* addChoice(const QString& name, const QString& label, const std::vector<Choice>& choices);
    // 全部, then each of `values`, which adds "column='value'".
    static std::vector<Choice> valueChoices(const QString& column, const QStringList& values);
    // Lines after the declared conditions and before the date range (for example "and sl>0").
    virtual QStringList extraConditions() const { return {}; }
    QStringList conditions() const;

    ListQuery rows;

private:
    struct Condition {
        QLineEdit* edit;
        QString column;
        When when;
    };
    std::vector<QLineEdit*> edits_;
    std::vector<Condition> conditions_;
    std::vector<std::pair<QComboBox*, std::vector<Choice>>> choices_;
    QString dateColumn_;
};

// A list's query dialog, modal, with what it finds shown in the list's status bar
// (showResult); `setup` prepares the dialog and may connect more to its answer.
//   void TFghs1::SB77Click() { openQuery(Fcxghs1, this); }
template <class Dialog, class List, class Setup>
void openQuery(Dialog*& global, List* list, Setup setup)
{
    showDialog(global, list, [list, &setup](Dialog* dialog) {
        ui::connectHandler(dialog, &TQueryDialog::queried, list, &List::showResult);
        setup(dialog);
    });
}

template <class Dialog, class List>
void openQuery(Dialog*& global, List* list)
{
    openQuery(global, list, [](Dialog*) {});
}
