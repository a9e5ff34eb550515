#pragma once
#include "common/Picker.h"

// Chooses a gift for the points exchange dialog (tag "tjdui"): the chosen gift's code `txm`,
// name `ppgg`, unit `dw` and points needed `jfjs` go into the caller's Edit4, Edit5, Edit6 and
// Edit7. The caller sets its scan marker `SAO` to "xuan" before it opens the picker, so that
// filling its code makes no lookup; the picker sets it back to "sao" when it closes, however it
// was closed. The caller owns the picker and names its fields as above (PickerFields.h):
//   SAO->setText("xuan");
//   Fzp2 = new TFzp2(this); Fzp2->xzbj->setText("tjdui"); Fzp2->showModal(); Fzp2 = nullptr;
class TFzp2 : public TPicker {
    Q_OBJECT
public:
    explicit TFzp2(QWidget* owner);

    void FormClose() override;
};

extern TFzp2* Fzp2;
