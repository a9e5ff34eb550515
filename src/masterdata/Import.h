#pragma once
#include "platform/ui/Forms.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct ImportKind;

// Bulk import of vendors, members, goods or gifts: every row of Sheet1 of an .xls workbook
// whose first row holds the Chinese column headings goes into the table in one statement.
class TFdr1 : public ui::Dialog {
    Q_OBJECT
public:
    explicit TFdr1(QWidget* owner);

    // The 导入 button of a list: the dialog for the table tag "ghs", "kh", "sp" or "zp",
    // with its caption and template, owned by the list and shown modally.
    static void run(QWidget* list, const QString& tag);

    QLabel *Label1, *Label2;
    QLineEdit* Edit1;   // the template, read-only
    QLineEdit* Edit2;   // the source workbook
    QToolButton *SpeedButton1, *SpeedButton2;
    QPushButton *BitBtn1, *BitBtn2;
    QLabel* ST;         // hidden table tag

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn1Click();

private:
    bool reconnect();
    bool runImport(const ImportKind& kind, const QString& source);
    void refreshList(const ImportKind& kind);
};

extern TFdr1* Fdr1;
