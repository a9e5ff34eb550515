// A phone's photograph, far larger than the screen, as the goods dialog and the picture viewer
// show it over the maximised main window: each window lies whole within the working area, frame
// included, with its fields and buttons on the screen, and the dialog's preview stays 240
// pixels wide.
#include "LargePhoto.h"
#include "ScreenFixture.h"
#include "masterdata/GoodsDialog.h"
#include "masterdata/GoodsList.h"
#include "masterdata/PictureViewer.h"
#include <QScreen>

namespace {

// The window, frame included, and each of its controls lie within the screen's working area
// (1280x800), and the window as framed would fit the smallest screen a shop uses, 1024x768.
void expectOnScreen(QWidget* window, std::initializer_list<QWidget*> controls)
{
    const QRect area = window->screen()->availableGeometry();
    const auto text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
    };
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << window->metaObject()->className() << " at " << text(frame) << ", the working area " << text(area);
    EXPECT_TRUE(frame.width() <= 1024 && frame.height() <= 768) << window->metaObject()->className() << " at " << text(frame);
    for (QWidget* control : controls) {
        const QRect shown(control->mapToGlobal(QPoint()), control->size());
        EXPECT_TRUE(control->isVisible() && area.contains(shown))
            << window->metaObject()->className() << " " << control->objectName().toStdString() << " at " << text(shown);
    }
}

class LargePictureOnScreen : public OnScreen {
protected:
    ModalRunsOnScreen modal;
};

TEST_F(LargePictureOnScreen, TheGoodsDialogAndTheViewerLieWithinTheWorkingAreaWithTheirButtons)
{
    const QString photo = LargePhoto::writeInto(folder.path());
    ASSERT_FALSE(photo.isEmpty());
    exec(QStringLiteral("insert into sp(lb, txm, ppgg, dw, xj, kcsl, bz) values('饮料', '01', '可乐', '瓶', 3, 10, %1)").arg(Sql::quote(photo)));
    menu("N201");
    ASSERT_NE(Fsp1, nullptr);
    modal.inDialog<TFtjsp1>([](TFtjsp1* d) {
        expectOnScreen(d, {d->Edit1, d->Edit13, d->Image1, d->BitBtn1, d->BitBtn2});
        EXPECT_EQ(d->Image1->width(), 240);
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(Fsp1->SB55, Qt::LeftButton);
    modal.inDialog<TFtjsp2>([&photo](TFtjsp2* v) {
        EXPECT_EQ(v->bz->text(), photo);
        expectOnScreen(v, {v->lb, v->bz, v->Image1, v->BB1, v->BB2, v->BB3, v->BB4, v->BB5});
        QTest::mouseClick(v->BB5, Qt::LeftButton);
    });
    QTest::mouseClick(Fsp1->SBpic, Qt::LeftButton);
    EXPECT_TRUE(modal.modalSteps.empty());
}

}
