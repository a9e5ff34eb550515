#include "EntryWays.h"
#include "ProgramFolderFixture.h"
#include "common/ModalUse.h"
#include "masterdata/EmployeeDialog.h"
#include "masterdata/GiftDialog.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/LevelDialog.h"
#include "masterdata/MemberDialog.h"
#include "masterdata/VendorDialog.h"

namespace {

// What a field stores for a text given to it: `stored` (the column as the program reads it),
// or, when `refusal` is set, that refusal shown and no row stored.
struct Entry {
    Way way;
    QString text;
    QString stored;
    QString refusal = {};
};

// The dialogs of the master data opened for adding as their lists open them, the other
// required fields filled: each text goes into one field, then 保存 is clicked.
class TypedValues : public ProgramFolderFixture {
protected:
    using Act = std::function<void(QLineEdit*)>;
    using Opener = std::function<void(TypedValues&, const Act&)>;

    struct Field {
        const char* name;
        Opener open;
        QString table, column;
        QString opensWith = {};   // the text the field shows on opening
    };

    template <class D>
    static Opener adding(D*& global, void (*open)(D*), void (*fill)(D*, const QString& key), QLineEdit* D::*field)
    {
        return [&global, open, fill, field](TypedValues& t, const Act& act) {
            const QString key = QString::number(++t.serial);
            t.user.inDialog<D>([&](D* d) {
                fill(d, key);
                act(d->*field);
                QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
                d->close();
            });
            showDialog(global, nullptr, open);
        };
    }

    static Opener vendor(QLineEdit* TFtjghs1::*field)
    {
        return adding<TFtjghs1>(Ftjghs1, [](TFtjghs1* d) { d->openAdd(QStringLiteral("厂商资料")); },
                                [](TFtjghs1* d, const QString& key) { d->Edit1->setText(QStringLiteral("厂商") + key); }, field);
    }
    static Opener member(QLineEdit* TFtjkh1::*field)
    {
        return adding<TFtjkh1>(Ftjkh1, [](TFtjkh1* d) { d->openAddMember(); },
                               [](TFtjkh1* d, const QString& key) {
                                   d->bm->setText(key);
                                   d->dj->setText(QStringLiteral("无卡顾客"));   // as the level picker fills it
                               },
                               field);
    }
    static Opener employee(QLineEdit* TFtjyg1::*field)
    {
        return adding<TFtjyg1>(Ftjyg1, [](TFtjyg1* d) { d->openAdd(QStringLiteral("员工资料")); },
                               [](TFtjyg1* d, const QString& key) { d->Edit1->setText(QStringLiteral("员工") + key); }, field);
    }
    static Opener goods(QLineEdit* TFtjsp1::*field)
    {
        return adding<TFtjsp1>(Ftjsp1, [](TFtjsp1* d) { d->openAdd(TFtjsp1::Kind); },
                               [](TFtjsp1* d, const QString& key) {
                                   d->Edit1->setText(QStringLiteral("文具"));   // as the pickers fill them
                                   d->Edit2->setText(QStringLiteral("铅笔") + key);
                                   d->Edit4->setText(QStringLiteral("支"));
                               },
                               field);
    }
    static Opener gift(QLineEdit* TFtjzp1::*field)
    {
        return adding<TFtjzp1>(Ftjzp1, [](TFtjzp1* d) { d->openAdd(TFtjzp1::Kind); },
                               [](TFtjzp1* d, const QString& key) {
                                   d->Edit1->setText(QStringLiteral("水杯") + key);
                                   d->Edit3->setText(QStringLiteral("个"));
                                   d->Edit4->setText(QStringLiteral("2"));   // a gift's quantity is never zero
                               },
                               field);
    }
    // The level dialog empties itself on showing, as the level window opens it.
    static Opener level(QLineEdit* TFtjdj1::*field)
    {
        return adding<TFtjdj1>(Ftjdj1, [](TFtjdj1*) {},
                               [](TFtjdj1* d, const QString& key) { d->Edit1->setText(QStringLiteral("等级") + key); }, field);
    }

    void expectStored(const Field& f, const Entry& e, const QString& stored)
    {
        SCOPED_TRACE(std::string(f.name) + " by " + wayName(e.way) + ": " + e.text.toStdString());
        const int before = count(f.table);
        user.messages.clear();
        QString taken;
        f.open(*this, [&](QLineEdit* field) {
            field->selectAll();
            give(field, e.way, e.text);
            taken = field->text();
        });
        if (!e.refusal.isEmpty()) {
            ASSERT_EQ(user.messages.size(), 1u) << user.texts().join(u'|').toStdString();
            EXPECT_EQ(user.messages[0].text, e.refusal);
            EXPECT_EQ(user.messages[0].icon, ui::Icon::Error);
            EXPECT_EQ(taken, e.text);   // what was typed stays for the user to mend
            EXPECT_EQ(count(f.table), before);
            return;
        }
        EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
        EXPECT_EQ(count(f.table), before + 1);
        EXPECT_EQ(scalar(QStringLiteral("select ifnull(%1,'') from %2 order by id desc limit 1").arg(f.column, f.table)), stored);
    }

    int serial = 0;
};

// A field of digits takes, by every way, only a text of its characters within its width: a
// key that is none goes no further, a paste or a commit holding one is refused whole, and one
// longer than the field is cut at its width.
TEST_F(TypedValues, DigitFieldsStoreOnlyTheirCharactersWithinTheirWidth)
{
    struct DigitField {
        Field field;
        std::vector<Entry> entries;
    };
    const std::vector<DigitField> fields = {
        {{"vendor postal code", vendor(&TFtjghs1::Edit6), "ghs", "yb"},
         {{Way::Keys, "1a2'3.4 5-6789", "123456"},
          {Way::Paste, "12３4", ""},
          {Way::Paste, "1234567890", "123456"},
          {Way::InputMethod, "１２３", ""},
          {Way::InputMethod, "12'", ""},
          {Way::InputMethod, "12.5", ""},
          {Way::InputMethod, "1234567890", "123456"}}},
        {{"member postal code", member(&TFtjkh1::yb), "kh", "yb"},
         {{Way::Keys, "1a2'3.4 5-6789", "123.45"},
          {Way::Paste, "12３4", ""},
          {Way::Paste, "1234567890", "123456"},
          {Way::InputMethod, "１２３", ""},
          {Way::InputMethod, "12'", ""},
          {Way::InputMethod, "12.5", "12.5"},
          {Way::InputMethod, "1234567890", "123456"}}},
        {{"member birthday", member(&TFtjkh1::csrq), "kh", "csrq"},
         {{Way::Keys, "1a2'3.4 5-6789", "123.4567"},
          {Way::Paste, "1981０２05", ""},
          {Way::Paste, "1234567890", "12345678"},
          {Way::InputMethod, "１９８１", ""},
          {Way::InputMethod, "1981-2-5", ""},
          {Way::InputMethod, "1981.2.5", "1981.2.5"},
          {Way::InputMethod, "1234567890", "12345678"}}},
        {{"employee identity number", employee(&TFtjyg1::Edit7), "yg", "sfz"},
         {{Way::Keys, "1a2'3.4 5-6789", "123456789"},
          {Way::Paste, "11010X", ""},
          {Way::Paste, "110101199001011234", "110101199001011234"},
          {Way::InputMethod, "１１０１", ""},
          {Way::InputMethod, "11010x", ""},
          {Way::InputMethod, "1101'", ""},
          {Way::InputMethod, "110101199001011234", "110101199001011234"}}},
    };
    for (const DigitField& f : fields)
        for (const Entry& e : f.entries)
            expectStored(f.field, e, e.stored);
}

// A birthday stored with other characters (by an import, say) is shown and kept whole; the
// user may shorten it or change its digits, but no way of entry adds another such character.
TEST_F(TypedValues, AStoredTextWithOtherCharactersIsHeldButNotAddedTo)
{
    exec("insert into kh(bm,mc,xb,dj,zk,csrq) values('1','甲','男','无卡顾客',1,'1990-01-01')");
    DM1->AQkh1->SQL.setText("select * from kh");
    DM1->AQkh1->Open();
    DM1->AQkh1->Last();   // after the walk-in customer
    user.inDialog<TFtjkh1>([](TFtjkh1* d) {
        EXPECT_EQ(d->csrq->text(), "1990-01-01");
        for (Way way : {Way::Keys, Way::Paste, Way::InputMethod}) {
            d->csrq->setSelection(9, 1);
            give(d->csrq, way, "-");
            EXPECT_EQ(d->csrq->text(), "1990-01-01") << wayName(way);
        }
        d->csrq->setSelection(9, 1);
        give(d->csrq, Way::InputMethod, "2");
        EXPECT_EQ(d->csrq->text(), "1990-01-02");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    showDialog(Ftjkh1, nullptr, [](TFtjkh1* d) { d->openModifyMember(); });
    EXPECT_TRUE(user.messages.empty()) << user.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar("select csrq from kh where bm='1'"), "1990-01-02");
}

// Every number field of the master data goes through the one rule of numbers: a number
// beyond the range of money, an exponent, an infinity or full-width digits, however they came
// in, are refused with the invalid-number message and nothing is stored; a number is stored
// as that number.
TEST_F(TypedValues, NumberFieldsStoreOnlyNumbersWhicheverWayTheyCame)
{
    const std::vector<Field> fields = {
        {"goods purchase price", goods(&TFtjsp1::Edit5), "sp", "jj", "0"},
        {"goods selling price", goods(&TFtjsp1::Edit6), "sp", "xj", "0"},
        {"goods commission per unit", goods(&TFtjsp1::Edit7), "sp", "slt", "0"},
        {"goods commission factor", goods(&TFtjsp1::Edit8), "sp", "jet", "0"},
        {"goods stock quantity", goods(&TFtjsp1::Edit9), "sp", "kcsl", "0"},
        {"goods stock cost", goods(&TFtjsp1::Edit10), "sp", "kcjg", "0"},
        {"goods points factor", goods(&TFtjsp1::Edit11), "sp", "jfjs", "0"},
        {"gift quantity", gift(&TFtjzp1::Edit4), "zp", "sl", "2"},
        {"gift cost", gift(&TFtjzp1::Edit5), "zp", "jg", "0"},
        {"gift points", gift(&TFtjzp1::Edit6), "zp", "jfjs", "0"},
        {"member points", member(&TFtjkh1::zjf), "kh", "zjf", "0"},
        {"member spending", member(&TFtjkh1::zxf), "kh", "zxf", "0"},
        {"employee salary", employee(&TFtjyg1::Edit6), "yg", "jbgz", "0"},
        {"level discount", level(&TFtjdj1::Edit2), "dj", "zk", "1"},
    };
    const QString Untouched;   // the field keeps the text it opened with
    const std::vector<Entry> entries = {
        {Way::Keys, "1e3", "13"},
        {Way::Keys, "1000000000000000", "", "“1000000000000000”不是有效的数值。"},
        {Way::Paste, "1e3", Untouched},   // a number field takes no paste
        {Way::InputMethod, "1e3", "", "“1e3”不是有效的数值。"},
        {Way::InputMethod, "inf", "", "“inf”不是有效的数值。"},
        {Way::InputMethod, "１２", "", "“１２”不是有效的数值。"},
        {Way::InputMethod, "2.5", "2.5"},
    };
    for (const Field& f : fields)
        for (const Entry& e : entries)
            expectStored(f, e, e.stored.isNull() ? f.opensWith : e.stored);
}

}
