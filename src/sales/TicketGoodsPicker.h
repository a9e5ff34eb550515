#pragma once
#include "masterdata/CategoryTree.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include "sales/TicketLines.h"
#include <QLineEdit>
#include <QPushButton>

// Finds goods by category, name or code beside the ticket entry screen and puts each choice
// to the ticket being entered (chosen) as a line of quantity 1, staying open for the next choice.
// One at a time, opened by the entry screen, which closes it when it closes itself.
class TFsp3 : public ui::ChildForm {
    Q_OBJECT
public:
    explicit TFsp3(QWidget* parent = nullptr);

    TCategoryTree* TreeView1;
    ui::DBGrid* DBGrid1;
    QLineEdit *Edit2, *Edit3;
    QPushButton *xuan, *xin, *guan, *cha;

    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void chaClick();
    void TreeView1Click();
    void xuanClick();
    void xinClick();
    void guanClick() { close(); }
    void DBGrid1TitleClick(int column);

signals:
    void chosen(const TicketLines::Goods& goods);
    void closed();
};

extern TFsp3* Fsp3;
