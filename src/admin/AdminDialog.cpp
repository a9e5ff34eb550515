/*
 * Builds the two buttons every administrative dialog uses and wires them to the virtual handlers;
 * each subclass builds its own layout and takes buttonRow for the buttons. BitBtn2 rejects the
 * dialog unless a subclass overrides it. Esc is consumed and clicks BitBtn2.
 */
#include "AdminDialog.h"
#include <QHBoxLayout>
#include <QPushButton>

AdminDialog::AdminDialog(QWidget* parent, const QString& caption, const QString& mainButton, const QString& closeButton)
    : ui::Dialog(parent)
{
    KeyPreview = true;
    setWindowTitle(caption);
    BitBtn1 = new QPushButton(mainButton, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(closeButton, this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // The lambdas call through the virtual functions when clicked, after construction, so the
    // subclass's BitBtn1Click and any override of BitBtn2Click run.
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::connectHandler(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void AdminDialog::BitBtn2Click() { reject(); }

void AdminDialog::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // Only Esc is handled here; every other key is left as it came for the subclass's own
    // FormKeyDown.
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn2->click();
    }
}

QHBoxLayout* AdminDialog::buttonRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn2);
    return row;
}
