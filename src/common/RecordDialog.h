#pragma once
#include "FieldDialog.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include <QLabel>
#include <QToolButton>
#include <optional>
#include <vector>

class Query;

namespace RecordText {
inline const QString Add = QStringLiteral("新增");
inline const QString Modify = QStringLiteral("修改");
}

// A record dialog: adds or modifies one row of a list's shared query. The dialog declares
// its fields in screen order, each bound to its column, then its checks:
//
//   TFtjghs1::TFtjghs1(QWidget* owner) : TRecordDialog(DM1->AQghs1, owner) {
//       bindGlobal(Ftjghs1);
//       Edit1 = addEdit("Edit1", "　　名称", "mc");   …   Edit6 = addEdit("Edit6", "邮政编码", "yb");
//       ui::digitsOnly(Edit6);
//       requireText(Edit1, "名称不可为空！");
//       unique(Edit1, "ghs", "mc", "厂商不可重复！");
//   }
//   caller:  Ftjghs1 = new TFtjghs1(this); Ftjghs1->openAdd("厂商资料"); Ftjghs1->showModal(); Ftjghs1 = nullptr;
//
// Save (保存): amounts normalised; the required fields in screen order (message "提示",
// the focus on the field); in add mode the uniqueness statement on the connection
// (warning "警告"); a number field holding no number refuses the save with the
// invalid-number error, never counting as zero; then the row is appended or edited with
// the trimmed texts, posted and its effects applied, all in one transaction. Add keeps the
// dialog open with the fields cleared for the next entry; modify closes it. A modify of a row
// that another program or window changed or deleted meanwhile is refused each time it is
// tried, the typed texts kept. Add opens a query closed elsewhere. Enter moves
// through the fields and, in the last, clicks 保存; Esc clicks 关闭.
class TRecordDialog : public TFieldDialog {
    Q_OBJECT
public:
    TRecordDialog(Query* query, QWidget* owner);

    QLabel* ST1;            // the mode, hidden: "新增", "修改" or a dialog's own mode

    // Caption "新增" + kind, mode "新增", every field emptied.
    void openAdd(const QString& kind);
    // Caption "修改" + kind, mode "修改", every bound field filled from the current row.
    void openModify(const QString& kind);
    void setMode(const QString& mode, const QString& caption);
    QString mode() const { return ST1->text(); }
    bool adding() const { return mode() == RecordText::Add; }

    void BitBtn1Click() override;   // 保存
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

protected:
    // A text field bound to a column ("" for none), on the next line of the panel.
    QLineEdit* addEdit(const QString& name, const QString& label, const QString& column);
    // A field that the dialog placed itself (for example beside another on one line) or the
    // text of an editable combo box, bound to its column.
    void bind(QLineEdit* edit, const QString& column);
    // A money or quantity field: normalised on save, set back to `whenEmpty` when emptied.
    QLineEdit* addNumber(const QString& name, const QString& label, const QString& column,
                         ui::Sign sign = ui::Sign::AllowNegative, const QString& whenEmpty = QStringLiteral("0.00"));
    // A field that a picker fills: read-only on a cream background, bound to its column.
    QLineEdit* addPickedEdit(const QString& name, const QString& label, const QString& column);
    // The picker's button after a picked field, opening as opensPicker says.
    QToolButton* addPickerButton(QLineEdit* field, const QString& name, const QString& hint,
                                 QLineEdit* whenEmpty = nullptr, QWidget* then = nullptr);
    // A picker's button after a field.
    QToolButton* addBeside(QWidget* field, const QString& name, const QString& hint);
    // A picker's button on the panel, placed by the caller (for example with addLine).
    QToolButton* speedButton(const QString& name, const QString& hint) { return pickerButton(Panel1, name, hint); }
    // A double click on `field` clicks `button` (unless ignored); Enter in it clicks it while
    // `whenEmpty` (default: the field) is empty, and otherwise moves on to `then` when given.
    enum DoubleClick { DoubleClickOpens, DoubleClickIgnored };
    void opensPicker(QLineEdit* field, QToolButton* button, QLineEdit* whenEmpty = nullptr, QWidget* then = nullptr,
                     DoubleClick doubleClick = DoubleClickOpens);
    // Enter in `field` as opensPicker says; answers whether it did something.
    bool enterOpensPicker(QWidget* field);
    // Puts `next` after `field` on its line.
    void placeBeside(QWidget* field, QWidget* next);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The same for a number field that the dialog placed itself; `decimals` AsTyped keeps a
    // value such as a discount of 0.875 as typed, not taken to two decimals.
    enum class Decimals { TwoOnSave, AsTyped };
    void bindNumber(QLineEdit* edit, const QString& column, ui::Sign sign, const QString& whenEmpty,
                    Decimals decimals = Decimals::TwoOnSave);
    // Checks, run in the order they are declared.
    // "…不可为空！"; a refusal puts the focus on `focus` (default: the field itself).
    void requireText(QLineEdit* field, const QString& message, QWidget* focus = nullptr);
    void requireNonZero(QLineEdit* field, const QString& message);  // "…不可为零！"
    // The trimmed text is one of `allowed`; a refusal puts the focus on `focus`.
    void requireOneOf(QLineEdit* field, const QStringList& allowed, const QString& message, QWidget* focus);
    // Add mode: "select column from table where column='key'" must find nothing. With
    // AddingAndModifying, a modify too is refused a key that another row holds; the row
    // keeps its own key.
    enum class KeyTest { Adding, AddingAndModifying };
    void unique(QLineEdit* key, const QString& table, const QString& column, const QString& message,
                KeyTest test = KeyTest::Adding);
    // Add mode, a key of several columns: no row may hold all of them; a refusal puts the focus on `focus`.
    void unique(const std::vector<std::pair<QLineEdit*, QString>>& keys, const QString& table, const QString& message,
                QLineEdit* focus);

    // Writes the bound fields into the current row; override to add computed columns.
    virtual void writeColumns();
    // Inside the save's transaction, after the row is posted: stock, points, debts.
    virtual void applyEffects() {}
    // After a committed save: the status bars of the lists open on the query are recounted.
    virtual void saved();
    // Add mode, after a save: empties the bound fields and puts the focus on the first;
    // bill dialogs take the next number.
    virtual void clearForNext();
    // After the checks, before anything is written: a number field that holds no number
    // refuses the save with the invalid-number error; dialogs add the results they compute.
    virtual void requireNumbers();

    Query* query;

private:
    struct Binding {
        QLineEdit* edit;
        QString column;
        bool number;
        bool toTwoDecimals;
    };
    struct Check {
        QLineEdit* field;
        QString message;
        enum { Text, NonZero, OneOf } kind;
        QWidget* focus;
        QStringList allowed = {};
    };
    void normaliseNumbers();
    bool checksPass();
    bool keyIsFree();
    bool write();
    void clearEdits();

    std::vector<Binding> bindings_;
    std::optional<DbError> rowChangedElsewhere_;
    struct Opener {
        QLineEdit* field;
        QToolButton* button;
        QLineEdit* whenEmpty;
        QWidget* then;
        bool doubleClick;
    };
    std::vector<Opener> openers_;
    std::vector<Check> checks_;
    struct {
        std::vector<std::pair<QLineEdit*, QString>> keys;
        QString table, message;
        QLineEdit* focus = nullptr;
        KeyTest test = KeyTest::Adding;
    } unique_;
};
