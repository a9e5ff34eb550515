#include "platform/ui/Interaction.h"
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Enter answers a question with its default button: an OK/Cancel question, which confirms a
// deletion, reversal, restore or reset, keeps the data; Esc answers the same.
TEST(Questions, EnterKeepsTheDataAndEscToo)
{
    const struct { ui::Buttons buttons; const char *enter, *esc; } cases[] = {
        {ui::Buttons::OkCancel, "取消", "取消"},
        {ui::Buttons::YesNo, "是", "否"},
    };
    for (const auto& c : cases) {
        QMessageBox box;
        ui::addButtons(box, c.buttons);
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text(), c.enter);
        EXPECT_EQ(box.escapeButton()->text(), c.esc);
    }
}

}
