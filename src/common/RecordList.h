#pragma once
#include "ListWindow.h"
#include <initializer_list>

// A list window with the standard button row: the buttons SB33 … SB100, each clicking its
// virtual handler, and the popup's first items N2 (删除) and N3. A window makes the buttons
// it shows, in their order and with its captions, and overrides the handlers that are its own:
//
//   addButtons({{"SB33", "导入"}, {"SB44", "新增"}, {"SB55", "修改"}, {"SB66", "删除"},
//               {"SB77", "查询"}, {"SB88", "打印"}, {"SB99", "导出"}, {"SB100", "关闭"}});
//   N2 = addPopupItem("N2", "删除", SB66);
//
// What SB66 (删除), SB99 (导出) and SB100 (关闭, the button Esc clicks unless the list names
// another closeButton) do is the same on every list that shows them as such; the handler of a
// button a window does not show does nothing.
class TRecordList : public TListWindow {
    Q_OBJECT
public:
    using TListWindow::TListWindow;

    QToolButton *SB33 = nullptr, *SB44 = nullptr, *SB55 = nullptr, *SB66 = nullptr, *SB77 = nullptr, *SB88 = nullptr,
                *SB99 = nullptr, *SB100 = nullptr;
    QAction *N2 = nullptr, *N3 = nullptr;

    virtual void SB33Click() {}
    virtual void SB44Click() {}
    virtual void SB55Click() {}
    virtual void SB66Click() { deleteRow(); }
    virtual void SB77Click() {}
    virtual void SB88Click() {}
    virtual void SB99Click() { exportGrid(); }
    virtual void SB100Click() { close(); }

protected:
    struct Button {
        const char* name;      // "SB33" … "SB100"
        const char* caption;
    };
    void addButtons(std::initializer_list<Button> buttons);
};
