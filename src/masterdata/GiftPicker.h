#pragma once
#include "common/Picker.h"

// Chooses a gift for the points exchange dialog, which hands the fields that receive the
// gift's code `txm`, name `ppgg`, unit `dw` and points needed `jfjs`, and its scan marker `SAO`
// (set to "xuan" before, so that filling its code makes no lookup):
//   SAO->setText("xuan");
//   showDialog(Fzp2, this, [this](TFzp2* p) {
//       p->xzbj->setText("tjdui"); p->scanFlag = SAO;
//       p->receiveInto({{"txm", Edit4}, {"ppgg", Edit5}, {"dw", Edit6}, {"jfjs", Edit7}});
//   });
class TFzp2 : public TPicker {
    Q_OBJECT
public:
    explicit TFzp2(QWidget* owner);
};

extern TFzp2* Fzp2;
