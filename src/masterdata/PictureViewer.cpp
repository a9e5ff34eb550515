/*
 * Shows goods one at a time with their picture, reading from the query that the hidden tag in ST1
 * selects. dataSet reads ST1 on every call. showFor therefore sets the tag before the first
 * showCurrent. The four navigation buttons move that query's current row and refill the fields.
 * Filling bz triggers bzChange, which loads the picture. At either end of the list, the buttons
 * that lead further that way are disabled.
 */
#include "PictureViewer.h"
#include "GoodsPicture.h"
#include "common/ModalUse.h"
#include "data/DataModule.h"
#include "platform/ui/FocusHandover.h"
#include "platform/ui/Named.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TFtjsp2* Ftjsp2 = nullptr;

void TFtjsp2::showFor(QWidget* list, const QString& tag)
{
    showDialog(Ftjsp2, list, [&tag](TFtjsp2* viewer) {
        // The tag must be in ST1 before showCurrent, because dataSet chooses the query from it.
        viewer->ST1->setText(tag);
        viewer->showCurrent();
    });
}

TFtjsp2::TFtjsp2(QWidget* owner)
    : ui::Dialog(owner), Image1(makePictureLabel(QStringLiteral("Image1"), this)),
      BB1(ui::named<QPushButton>(this, "BB1", QStringLiteral("第一张"))), BB2(ui::named<QPushButton>(this, "BB2", QStringLiteral("前一张"))),
      BB3(ui::named<QPushButton>(this, "BB3", QStringLiteral("后一张"))), BB4(ui::named<QPushButton>(this, "BB4", QStringLiteral("尾一张"))),
      BB5(ui::named<QPushButton>(this, "BB5", QStringLiteral("关闭"))), ST1(ui::named<QLabel>(this, "ST1"))
{
    bindGlobal(Ftjsp2);
    setWindowTitle(QStringLiteral("查看商品图片"));
    withMaximiseBox();
    auto* fields = new QGridLayout;
    int row = 0;
    // The helper stores the new edit in the member and returns it, so line() can place it in the
    // same expression.
    const auto field = [this](QLineEdit*& edit, const char* name) {
        return edit = ui::namedEdit(this, name, true);
    };
    const auto line = [&](const QString& label, QWidget* first, QWidget* second = nullptr) {
        fields->addWidget(new QLabel(label, this), row, 0);
        // A lone widget spans columns 1 and 2. With a second widget, e.g. kcsl and dw, each takes
        // one column.
        fields->addWidget(first, row, 1, 1, second ? 1 : 2);
        if (second)
            fields->addWidget(second, row, 2);
        ++row;
    };
    line(QStringLiteral("类别"), field(lb, "lb"));
    line(QStringLiteral("编码"), field(txm, "txm"));
    line(QStringLiteral("品名"), field(ppgg, "ppgg"));
    line(QStringLiteral("库存"), field(kcsl, "kcsl"), field(dw, "dw"));
    line(QStringLiteral("销价"), field(xj, "xj"));
    line(QStringLiteral("图片"), field(bz, "bz"));
    ST1->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {BB1, BB2, BB3, BB4, BB5})
        buttons->addWidget(b);
    // The picture has the room below the fields, as large as a photograph's usual shape
    // wants and larger when the viewer is maximised.
    Image1->setMinimumSize(480, 360);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Image1, 1);
    layout->addLayout(buttons);

    ui::connectHandler(BB1, &QPushButton::clicked, this, &TFtjsp2::BB1Click);
    ui::connectHandler(BB2, &QPushButton::clicked, this, &TFtjsp2::BB2Click);
    ui::connectHandler(BB3, &QPushButton::clicked, this, &TFtjsp2::BB3Click);
    ui::connectHandler(BB4, &QPushButton::clicked, this, &TFtjsp2::BB4Click);
    ui::connectHandler(BB5, &QPushButton::clicked, this, &QDialog::close);
    ui::connectHandler(bz, &QLineEdit::textChanged, this, &TFtjsp2::bzChange);
}

// Any tag other than "kc" uses the goods query.
Query* TFtjsp2::dataSet() const { return ST1->text() == QLatin1String("kc") ? DM1->AQkcfx1 : DM1->AQsp1; }

void TFtjsp2::showCurrent()
{
    Query* q = dataSet();
    // Each edit's object name is its column name. Setting bz emits textChanged, so the picture
    // follows the row.
    for (QLineEdit* edit : {lb, ppgg, txm, dw, xj, kcsl, bz})
        edit->setText(q->FieldByName(edit->objectName()).AsString());
}

// Disabled at either end, the way back or forward hands the keyboard to the next step the
// other way.
void TFtjsp2::enableBackward(bool on)
{
    // Enabling restores both buttons. Disabling hands the keyboard to BB3, the first step forward.
    if (on)
        for (QPushButton* b : {BB1, BB2})
            b->setEnabled(true);
    else
        ui::disableHandingFocusTo({BB1, BB2}, BB3);
}

void TFtjsp2::enableForward(bool on)
{
    if (on)
        for (QPushButton* b : {BB3, BB4})
            b->setEnabled(true);
    else
        ui::disableHandingFocusTo({BB3, BB4}, BB2);
}

void TFtjsp2::BB1Click()
{
    // Jumping to the first row leaves the end, so forward is always re-enabled.
    dataSet()->First();
    showCurrent();
    enableForward(true);
    if (dataSet()->Bof())
        enableBackward(false);
}

void TFtjsp2::BB2Click()
{
    // Forward is enabled before the move, because any step back leaves the last row.
    enableForward(true);
    dataSet()->Prior();
    showCurrent();
    if (dataSet()->Bof())
        enableBackward(false);
}

void TFtjsp2::BB3Click()
{
    enableBackward(true);
    dataSet()->Next();
    showCurrent();
    // Eof is only set when Next could go no further, and only then is forward disabled.
    if (dataSet()->Eof())
        enableForward(false);
}

void TFtjsp2::BB4Click()
{
    // Backward is re-enabled after jumping to the end. Forward is disabled if the query reports
    // Eof.
    dataSet()->Last();
    showCurrent();
    enableBackward(true);
    if (dataSet()->Eof())
        enableForward(false);
}

void TFtjsp2::bzChange() { showGoodsPicture(Image1, bz->text()); }
