/*
 * A dialog with a panel of labelled fields above two buttons. addLineEdit, addField and addLine
 * each append a grid row and record the focusable fields in order. On every show, FormShow chains
 * Enter through those fields once, then focuses the first one; Esc clicks BitBtn2.
 */
#include "FieldDialog.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Named.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// The picker button takes no focus, so Tab and the Enter chain pass over it.
QToolButton* pickerButton(QWidget* owner, const QString& name, const QString& hint)
{
    auto* button = ui::named<QToolButton>(owner, name, QStringLiteral("…"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    return button;
}

TFieldDialog::TFieldDialog(QWidget* owner, const QString& mainButton)
    : ui::Dialog(owner), Panel1(new QWidget(this)), BitBtn1(new QPushButton(mainButton, this)),
      BitBtn2(new QPushButton(QStringLiteral("关闭"), this)), grid_(new QGridLayout(Panel1))
{
    KeyPreview = true;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(buttons);
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

QLineEdit* TFieldDialog::addLineEdit(const QString& name, const QString& label)
{
    QLineEdit* edit = ui::namedEdit(Panel1, name);
    addField(label, edit);
    return edit;
}

void TFieldDialog::addField(const QString& label, QWidget* field)
{
    auto* caption = new QLabel(label, Panel1);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption goes in column 0 and the field in column 1 of a new row.
    place(caption, {field});
    fields_.push_back(field);
}

void TFieldDialog::addLine(const std::vector<QWidget*>& fields)
{
    // front() needs at least one widget in the line.
    if (auto* label = qobject_cast<QLabel*>(fields.front()))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);   // as the captions of addField
    place(fields.front(), {fields.begin() + 1, fields.end()});
    for (QWidget* w : fields)
        if (w->focusPolicy() != Qt::NoFocus)   // labels between fields are passed over
            fields_.push_back(w);
}

void TFieldDialog::place(QWidget* labelColumn, const std::vector<QWidget*>& rest)
{
    // rowCount() gives the row after those already placed, so each call adds a new line.
    const int row = grid_->rowCount();
    // Widgets may be created with another parent; they are moved into Panel1 so the grid can lay
    // them out.
    labelColumn->setParent(Panel1);
    grid_->addWidget(labelColumn, row, 0);
    auto* line = new QHBoxLayout;
    for (QWidget* w : rest) {
        w->setParent(Panel1);
        line->addWidget(w);
    }
    grid_->addLayout(line, row, 1);
}

void TFieldDialog::FormShow()
{
    // chained_ ensures the chain is built only on the first showing, since FormShow runs on every
    // show; fields added later are not in it.
    if (enterWalksFields && !chained_ && !fields_.empty()) {
        chained_ = true;
        // Passes the recorded fields in their order, with BitBtn1 alongside them.
        ui::enterMovesNext(fields_, BitBtn1);
    }
    focusFirst();
}

void TFieldDialog::focusFirst()
{
    // With no fields recorded, the focus is left where it is.
    if (!fields_.empty())
        fields_.front()->setFocus();
}

void TFieldDialog::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn2->click();
    }
}
