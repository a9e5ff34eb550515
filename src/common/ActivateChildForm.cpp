#include "ActivateChildForm.h"
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The frame the user sees: the child-area window that holds the form, or the form's window.
QWidget* frameOf(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form))
        return sub;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form->window();
}

}

bool ActivateChildForm(QWidget* form)
{
    // A global is cleared when its window is freed, so a set reference is an open window.
    if (!form)
        return false;
    QWidget* frame = frameOf(form);
    if (frame->isMinimized())
        frame->showNormal();
    else if (!frame->isVisible())
        frame->show();
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        frame->activateWindow();
    form->setFocus();
    return true;
}
