#include "ProgramFolderFixture.h"
#include "platform/db/DbError.h"
#include "platform/types/Currency.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest-spi.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <string_view>

namespace {

// A dialog with three fields: Enter walks them, Esc closes through the form's key preview.
class ThreeFields : public ui::Dialog {
public:
    ThreeFields()
    {
        KeyPreview = true;
        bindGlobal(current);
        current = this;
        for (auto* e : {Edit1, Edit2, Edit3})
            e->setParent(this);
        BitBtn1->setParent(this);
        connect(BitBtn1, &QPushButton::clicked, this, [this] { ++saves; });
        ui::enterMovesNext({Edit1, Edit2, Edit3}, BitBtn1);
        ui::digitsOnly(Edit2);
        ui::numberEdit(Edit3, ui::Sign::AllowNegative, QStringLiteral("0.00"));
    }
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
    void FormKeyDown(int& key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_Escape) {
            key = 0;
            close();
        }
    }
    void FormKeyPress(QChar& key) override
    {
        if (key == u'#')   // the form may swallow a character before the field sees it
            key = QChar();
    }
    QLineEdit *Edit1 = new QLineEdit, *Edit2 = new QLineEdit, *Edit3 = new QLineEdit;
    QPushButton* BitBtn1 = new QPushButton(QStringLiteral("保存"));
    int saves = 0, shows = 0, closes = 0;
    static ThreeFields* current;
};
ThreeFields* ThreeFields::current = nullptr;

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new ThreeFields;
        form->show();
        QApplication::setActiveWindow(form);
        form->Edit1->setFocus();
    }
    void TearDown() override { delete form; }
    ThreeFields* form;
};

TEST_F(FormsTest, EnterWalksTheFieldsAndTheLastClicksTheMainButton)
{
    EXPECT_EQ(form->shows, 1);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_TRUE(form->Edit2->hasFocus());
    QTest::keyClick(form->Edit2, Qt::Key_Enter);
    EXPECT_TRUE(form->Edit3->hasFocus());
    EXPECT_EQ(form->saves, 0);
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    EXPECT_EQ(form->saves, 1);
    EXPECT_TRUE(form->isVisible());   // Enter alone never closes a dialog
}

TEST_F(FormsTest, KeyPreviewSeesKeysBeforeTheFields)
{
    QTest::keyClicks(form->Edit1, QStringLiteral("a#b"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("ab"));
    QTest::keyClick(form->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->closes, 1);
}

TEST_F(FormsTest, KeysSentToTheFormItselfArePreviewedToo)
{
    QTest::keyClick(form->Edit1, Qt::Key_A);
    QTest::keyClick(form, Qt::Key_Escape);   // the next key goes to the field's parent
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormsTest, DigitFieldTakesDigitsAndBackspaceOnly)
{
    QTest::keyClicks(form->Edit2, QStringLiteral("1a2.-3 "));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("123"));
    QTest::keyClick(form->Edit2, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3x"));   // a paste is judged whole
    QTest::keyClick(form->Edit2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->clear();
}

TEST_F(FormsTest, NumberFieldTakesOnePointOneSignAndRefillsWhenEmptied)
{
    ui::clearEdit(form->Edit3);
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("0.00"));
    form->Edit3->selectAll();
    QTest::keyClicks(form->Edit3, QStringLiteral("-1.2.5-x"));
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("-1.25"));
    form->Edit3->selectAll();
    QTest::keyClick(form->Edit3, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("0.00"));
    form->Edit3->setText(QString());   // the program's own change follows through the event loop
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("0.00"));
}

// A key typed over a selection replaces it: a sign or a point is judged against what stays.
TEST_F(FormsTest, ANumberTypedOverASelectionKeepsItsSignAndPoint)
{
    for (const char* held : {"0-5", "-5", "1.5", "-0.5"}) {
        form->Edit3->setText(QLatin1String(held));
        form->Edit3->selectAll();
        QTest::keyClicks(form->Edit3, QStringLiteral("-2.5"));
        EXPECT_EQ(form->Edit3->text().toStdString(), "-2.5") << held;
    }
    form->Edit3->setText(QStringLiteral("-1.5"));
    form->Edit3->setSelection(0, 1);   // the sign alone
    QTest::keyClicks(form->Edit3, QStringLiteral("-"));
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("-1.5"));
    form->Edit3->setSelection(3, 1);   // a digit after the point: a second point stays refused
    QTest::keyClicks(form->Edit3, QStringLiteral("."));
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("-1.5"));
}

// A length stops typing and pasting, never a text the program puts in; typing over part of
// such a text may keep its length but not make it longer.
TEST_F(FormsTest, ALengthLimitsWhatIsTypedNotWhatIsFilledIn)
{
    ui::typedMaxLength(form->Edit1, 6);
    QTest::keyClicks(form->Edit1, QStringLiteral("abcdefgh"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("abcdef"));
    form->Edit1->setText(QStringLiteral("盒(12只装)"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("盒(12只装)"));
    QTest::keyClicks(form->Edit1, QStringLiteral("x"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("盒(12只装)"));
    form->Edit1->setSelection(1, 1);
    QTest::keyClicks(form->Edit1, QStringLiteral("["));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("盒[12只装)"));
    form->Edit1->setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("ab1234"));
    QGuiApplication::clipboard()->clear();
}

TEST(FormGlobals, ClearedWhenTheFormIsFreed)
{
    auto* f = new ThreeFields;
    EXPECT_EQ(ThreeFields::current, f);
    delete f;
    EXPECT_EQ(ThreeFields::current, nullptr);
}

TEST(ChildForms, FreeThemselvesAndTheirFrameWhenClosed)
{
    QMdiArea area;
    QPointer<ui::ChildForm> child = new ui::ChildForm;
    area.addSubWindow(child)->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    child->show();
    child->close();   // as its 关闭 button does
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// A dialog whose handlers fail on demand, as a refused statement or a mistyped number does.
class FailingHandlers : public ui::Dialog {
public:
    FailingHandlers()
    {
        KeyPreview = true;
        Edit1->setParent(this);
        BitBtn1->setParent(this);
        ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &FailingHandlers::BitBtn1Click);
    }
    void BitBtn1Click()
    {
        failIf("click");
        ++saves;
    }
    void FormShow() override { failIf("show"); }
    void FormClose() override { failIf("close"); }
    void FormKeyDown(int& key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_F2)
            failIf("key");
    }
    QLineEdit* Edit1 = new QLineEdit;
    QPushButton* BitBtn1 = new QPushButton(QStringLiteral("保存"));
    int saves = 0;
    QString failing;   // the handler that fails next, once

private:
    void failIf(const char* handler)
    {
        if (failing != QLatin1String(handler))
            return;
        failing.clear();
        if (handler == std::string_view("key"))
            throw InvalidNumber(QStringLiteral("5-"));
        throw DbError(QStringLiteral("数据库文件已被锁定"));
    }
};

struct FailingCase {
    const char* handler;
    std::function<void(FailingHandlers&)> act;
    const char* shown;
    bool staysOpen;
};

class ErrorBox : public ::testing::TestWithParam<FailingCase> {};

// The failure is shown where it happened (a critical message from the event loop, which an
// escape would give, fails the test) and the dialog takes the next click and the next key.
TEST_P(ErrorBox, AFailingHandlerShowsItsErrorAndTheDialogGoesOn)
{
    ScriptedInteraction user;
    FailingHandlers d;
    d.failing = QString::fromLatin1(GetParam().handler);
    d.show();
    QApplication::setActiveWindow(&d);
    d.Edit1->setFocus();
    GetParam().act(d);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.last().text, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(user.last().caption, QStringLiteral("错误"));
    EXPECT_EQ(user.last().icon, ui::Icon::Error);
    EXPECT_EQ(d.isVisible(), GetParam().staysOpen);
    if (!d.isVisible())
        return;
    QTest::keyClicks(d.Edit1, QStringLiteral("12"));
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("12"));
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(d.saves, 1);
    EXPECT_EQ(user.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ErrorBox,
    testing::Values(FailingCase{"click", [](FailingHandlers& d) { QTest::mouseClick(d.BitBtn1, Qt::LeftButton); },
                                "数据库文件已被锁定", true},
                    // the key stops at the form: the field never sees F2
                    FailingCase{"key", [](FailingHandlers& d) { QTest::keyClick(d.Edit1, Qt::Key_F2); },
                                "“5-”不是有效的数值。", true},
                    // the first showing, above
                    FailingCase{"show", [](FailingHandlers&) {}, "数据库文件已被锁定", true},
                    // closing goes on: the window closes as asked
                    FailingCase{"close", [](FailingHandlers& d) { d.close(); }, "数据库文件已被锁定", false}),
    [](const testing::TestParamInfo<FailingCase>& p) { return std::string(p.param.handler); });

// A slot connected past ui::connectHandler lets its exception unwind through the toolkit; the
// event loop's last guard still shows it, and reports the escape as the fault it is.
void clickAButtonWhoseSlotThrows()
{
#if defined(__SANITIZE_ADDRESS__)
    // The escape skips the clean-up of Qt's own frames, which is why handlers never let one
    // through: what Qt then leaks is the fault shown here, not one of the program's.
    __lsan::ScopedDisabler qtFramesSkipped;
#endif
    ScriptedInteraction user;
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [] { throw DbError(QStringLiteral("数据库文件已被锁定")); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(user.texts(), QStringList{QStringLiteral("数据库文件已被锁定")});
}

TEST(ErrorBoxLastGuard, AnExceptionThatEscapesItsHandlerIsReportedAsAFault)
{
    EXPECT_NONFATAL_FAILURE(clickAButtonWhoseSlotThrows(), "escaped a handler");
}

}

namespace {

// A whole date typed into the program's date picker reached as Enter reaches it, with its
// dashes or without, over the date it held.
TEST(DatePicker, AWholeDateTypedIsTheDateTyped)
{
    const std::pair<QString, QDate> typed[] = {{QStringLiteral("2026-12-10"), QDate(2026, 12, 10)},
                                               {QStringLiteral("20261210"), QDate(2026, 12, 10)},
                                               {QStringLiteral("2026-1-5"), QDate(2026, 1, 5)},
                                               {QStringLiteral("2025-11-30"), QDate(2025, 11, 30)}};
    for (const auto& [keys, date] : typed) {
        QWidget form;
        QLineEdit* before = new QLineEdit(&form);
        QDateEdit* picker = ui::namedDate(&form, "DateTimePicker1");
        picker->move(0, 30);
        picker->setDate(QDate(2026, 12, 13));
        form.show();
        QApplication::setActiveWindow(&form);
        before->setFocus();
        ui::enterTo(picker);
        QTest::keyClicks(picker, keys);
        EXPECT_EQ(picker->date(), date) << keys.toStdString() << " read " << picker->text().toStdString();
    }
}

}
