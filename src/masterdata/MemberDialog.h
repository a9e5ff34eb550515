#pragma once
#include "common/RecordDialog.h"
#include <QComboBox>
#include <QToolButton>

// Adds or modifies one member. The card number is required and held by no other member; the
// level and its discount come from the level picker; a name left empty reads "未知".
class TFtjkh1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TFtjkh1(QWidget* owner);

    QLineEdit *bm, *mc, *csrq, *zj, *yb, *lxdh, *lxdz, *dj, *zk, *zjf, *zxf, *bz;
    QComboBox* xb;
    QToolButton* SpeedButton1;   // 选择等级

    // Caption "新增会员资料" with a new member's defaults: sex "女", discount 1, no points.
    void openAddMember();
    // Caption "修改会员资料", every field from the current member.
    void openModifyMember();

    void SpeedButton1Click();
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

protected:
    void writeColumns() override;
    void clearForNext() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFtjkh1* Ftjkh1;
