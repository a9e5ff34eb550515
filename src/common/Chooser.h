#pragma once
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include <QPushButton>

class DataSource;

// A dialog that chooses a row of its grid: DBGrid1 over a data source and the buttons 查询
// (cha), 选择 (xuan) and 关闭 (guan), each clicking its handler. A double click in the grid
// chooses, a title click sorts it, Esc closes. The grid comes first; the dialog makes its
// search fields, then the buttons (makeButtons), so that Tab walks them in that order.
class TChooser : public ui::Dialog {
    Q_OBJECT
public:
    TChooser(DataSource* source, QWidget* owner);

    ui::DBGrid* DBGrid1;
    QPushButton *cha = nullptr, *xuan = nullptr, *guan = nullptr;

    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    virtual void chaClick() = 0;
    virtual void xuanClick() = 0;
    virtual void guanClick() { close(); }

protected:
    void makeButtons();
};
