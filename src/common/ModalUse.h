#pragma once
#include <QWidget>

// The modal use of a dialog by its caller: create it with the caller as owner and keep it in
// its global, set it up, show it modally, then free it (which clears the global).
//   showDialog(Ftjghs1, this, [](TFtjghs1* d) { d->openAdd(QStringLiteral("厂商资料")); });
template <class Dialog, class Setup>
int showDialog(Dialog*& global, QWidget* owner, Setup setup)
{
    global = new Dialog(owner);
    Dialog* dialog = global;
    setup(dialog);
    const int result = dialog->showModal();
    delete dialog;
    global = nullptr;
    return result;
}
