/*
 * Shows a search dialog over one table's query. The two edits filter it with like conditions, and
 * choosing copies columns of the current row into the caller's fields. searchOn must run before
 * showing, because the search reads the columns it stores. FormShow clears both edits and searches
 * every row, and each edit change searches again. xuanClick hands the row over and closes, and
 * FormClose resets the caller's scan flag.
 */
#include "Picker.h"
#include "ListQuery.h"
#include "SharedQuery.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

TPicker::TPicker(DataSource* source, const QString& table, const QString& caption, const QString& noRowsText,
                 QWidget* owner)
    : TChooser(source, owner), Label1(new QLabel(this)), Edit1(ui::namedEdit(this, "Edit1")), Label2(new QLabel(this)),
      Edit2(ui::namedEdit(this, "Edit2")), query(source->DataSet), table_(table), noRowsText_(noRowsText)
{
    setWindowTitle(caption);
    makeButtons();
    // Added after the base buttons and placed after xuan in the tab order.
    xin = ui::named<QPushButton>(this, "xin", QStringLiteral("新增"));
    setTabOrder(xuan, xin);
    xzbj = ui::named<QLabel>(this, "xzbj");
    // cha stays hidden but is still clicked, by FormShow and by each change in either edit, to
    // search.
    cha->hide();
    xzbj->hide();
    auto* bottom = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2, Edit2})
        bottom->addWidget(w);
    bottom->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{xuan, xin, guan})
        bottom->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);
    resize(760, 460);

    // addRecord may be left empty; then FormShow hides the button and a click does nothing.
    ui::connectHandler(xin, &QPushButton::clicked, this, [this] {
        if (addRecord)
            addRecord();
    });
    ui::connectHandler(Edit1, &QLineEdit::textChanged, cha, &QPushButton::click);
    ui::connectHandler(Edit2, &QLineEdit::textChanged, cha, &QPushButton::click);
    ui::enterMovesNext({Edit1, Edit2}, xuan);
    ui::enterMovesNext({DBGrid1}, xuan);
}

void TPicker::searchOn(const QString& firstColumn, const QString& firstLabel, const QString& secondColumn,
                       const QString& secondLabel, Second second)
{
    firstColumn_ = firstColumn;
    secondColumn_ = secondColumn;
    second_ = second;
    Label1->setText(firstLabel);
    Label2->setText(secondLabel);
    ui::fitWidth(*Edit1, DBGrid1->samplesFor(firstColumn));
    ui::fitWidth(*Edit2, DBGrid1->samplesFor(secondColumn));
}

void TPicker::FormShow()
{
    xin->setVisible(bool(addRecord));
    Edit1->clear();
    Edit2->clear();
    cha->click();
    Edit1->setFocus();
}

void TPicker::chaClick()
{
    // The first column always gives the where line. The second adds an and line only under
    // SecondAlways or when Edit2 is not blank, so with SecondWhenFilled and Edit2 holding only
    // spaces, just the first filter applies.
    QStringList lines{QStringLiteral("SELECT * FROM ") + table_, likeLine(QStringLiteral("where"), firstColumn_, Edit1->text())};
    if (second_ == SecondAlways || !Edit2->text().trimmed().isEmpty())
        lines << likeLine(QStringLiteral("and"), secondColumn_, Edit2->text());
    reopen(query, lines << QStringLiteral("order by id"));
}

void TPicker::xuanClick()
{
    // A closed or empty result refuses the choice and leaves the picker open.
    if (!query->Active() || query->RecordCount() == 0) {
        ui::warn(noRowsText_);
        return;
    }
    // Each receiver gets its column of the current row, in the order handed; with no receivers the
    // picker still closes.
    for (const auto& [column, field] : receivers_)
        field->setText(query->FieldByName(column).AsString());
    close();
}

void TPicker::FormClose()
{
    if (scanFlag)
        scanFlag->setText(QStringLiteral("sao"));
}
