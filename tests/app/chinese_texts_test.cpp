/*
 * Checks that texts drawn by Qt itself come out in Chinese once Startup::useChinese has run after
 * the program folder is set up. The tests build the standard context menus, an MDI system menu, a
 * date picker's calendar, and the file and print dialogs, then compare the visible texts. A last
 * test checks that amounts keep a dot and no grouping under that locale, both when read through a
 * query and when written back.
 */
#include "ProgramFolderFixture.h"
#include "app/Startup.h"
#include "sales/Commission.h"
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace {

// The program as it starts on a machine whose locale is not Chinese (C.UTF-8 is Debian's
// default): every text the toolkit itself puts on screen is Chinese.
class ChineseTexts : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // The language is switched before any widget is created, so every widget built later uses
        // it.
        Startup::useChinese();
    }
    // Separators are skipped because they carry no text.
    static QStringList texts(const QMenu& menu)
    {
        QStringList out;
        for (const QAction* a : menu.actions())
            if (!a->isSeparator())
                out << a->text();
        return out;
    }
    // Collects the text of every descendant of type W, in findChildren order.
    template <class W> static QStringList texts(const QWidget& parent)
    {
        QStringList out;
        for (const W* w : parent.findChildren<W*>())
            out << w->text();
        return out;
    }
};

TEST_F(ChineseTexts, EditAndWindowMenus)
{
    const QStringList edit = {"撤消(&U)\tCtrl+Z", "重做(&R)\tCtrl+Y", "剪切(&T)\tCtrl+X", "复制(&C)\tCtrl+C",
                              "粘贴(&P)\tCtrl+V", "删除", "全选\tCtrl+A"};
    QLineEdit line;
    // The caller owns the menu createStandardContextMenu returns; unique_ptr deletes it.
    EXPECT_EQ(texts(*std::unique_ptr<QMenu>(line.createStandardContextMenu())), edit);
    QPlainTextEdit text;
    EXPECT_EQ(texts(*std::unique_ptr<QMenu>(text.createStandardContextMenu())), edit);

    QMdiArea area;
    QMdiSubWindow* child = area.addSubWindow(new QWidget);
    EXPECT_EQ(texts(*child->systemMenu()),
              QStringList({"恢复(&R)", "移动(&M)", "大小(&S)", "最小化(&N)", "最大化(&X)", "置顶(&T)", "关闭(&C)"}));
}

TEST_F(ChineseTexts, DatePickersCalendar)
{
    TFxstj2 window;
    QDateEdit* picker = window.DateTimePicker1;
    picker->setDate(QDate(2026, 12, 12));
    EXPECT_EQ(picker->text(), "2026-12-12");

    const QCalendarWidget* calendar = picker->calendarWidget();
    // These are the object names of QCalendarWidget's navigation buttons.
    EXPECT_EQ(calendar->findChild<QToolButton*>("qt_calendar_monthbutton")->text(), "十二月");
    EXPECT_EQ(calendar->findChild<QToolButton*>("qt_calendar_yearbutton")->text(), "2026");
    const QAbstractItemModel* days = calendar->findChild<QTableView*>()->model();
    QStringList weekdays;
    // Row 0 holds the weekday headers; contains is used because the column order follows the
    // locale's first day of the week.
    for (int column = 0; column < days->columnCount(); ++column)
        weekdays << days->index(0, column).data().toString();
    for (const QString day : {"周一", "周二", "周三", "周四", "周五", "周六", "周日"})
        EXPECT_TRUE(weekdays.contains(day)) << weekdays.join(' ').toStdString();
}

TEST_F(ChineseTexts, FileAndPrinterDialogs)
{
    QFileDialog files(nullptr, QStringLiteral("打开"));
    // Without the native dialog its labels and buttons exist as Qt children that findChild can
    // reach.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_EQ(files.findChild<QLabel*>("lookInLabel")->text(), "查找范围：");
    EXPECT_EQ(files.findChild<QLabel*>("fileNameLabel")->text(), "文件名称(&N)：");
    EXPECT_EQ(files.findChild<QLabel*>("fileTypeLabel")->text(), "文件类型：");
    EXPECT_EQ(texts<QPushButton>(files), QStringList({"打开(&O)", "取消"}));
    // Switching the accept mode relabels the accept button.
    files.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(texts<QPushButton>(files), QStringList({"保存(&S)", "取消"}));

    QPrinter printer;
    QPrintDialog setup(&printer);
    EXPECT_EQ(setup.windowTitle(), "打印");
    EXPECT_EQ(texts<QPushButton>(setup), QStringList({"属性(&R)", "打印(&P)", "取消", "选项(&O) >>"}));
}

// The Chinese locale names days and months; amounts keep the dot and no group separators.
TEST_F(ChineseTexts, AmountsAreWrittenAndReadAsBefore)
{
    // The amount is stored raw, with no locale formatting involved.
    exec(QStringLiteral("insert into sp (txm,ppgg,dw,kcje) values ('1','货','个',1234567.5)"));
    Query* goods = DM1->AQsp1;
    goods->SQL.setText(QStringLiteral("select * from sp"));
    goods->Open();
    // Read back through the query, it keeps the dot and has no group separators.
    EXPECT_EQ(goods->FieldByName("kcje").AsString(), "1234567.5");
    EXPECT_EQ(goods->FieldByName("kcje").AsCurrency().formatFixed(2), "1234567.50");
    goods->Edit();
    // Written as text and posted, the value must reach the table unchanged.
    goods->FieldByName("kcje").setAsString(QStringLiteral("7654321.25"));
    goods->Post();
    EXPECT_EQ(scalar(QStringLiteral("select kcje from sp")), "7654321.25");
    // Parsing takes the same plain form and gives the same two-decimal text back.
    EXPECT_EQ(Currency::parse(QStringLiteral("1234567.89"))->formatFixed(2), "1234567.89");
}

}
