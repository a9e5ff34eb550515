/*
 * Triggering the gift menu item twice leaves the one gift list open, with its query active, its
 * third status panel at 0, and no message shown.
 */
#include "MainWindowFixture.h"
#include "masterdata/GiftList.h"
#include <QPointer>

TEST_F(MainWindowFixture, TheGiftItemOpensTheGiftListOnce)
{
    showMainFor(Schema::Administrator);
    QAction* item = Fmain1->findChild<QAction*>(QStringLiteral("N206"));
    item->trigger();
    ASSERT_NE(Fzp1, nullptr);
    const QPointer<TFzp1> gifts = Fzp1;
    item->trigger();
    EXPECT_EQ(Fzp1, gifts.data());
    EXPECT_TRUE(DM1->AQzp1->Active());
    EXPECT_EQ(Fzp1->StatusBar1->panelText(2), QStringLiteral("0"));
    EXPECT_TRUE(user.messages.empty());
}
