/*
 * Builds the about box: a picture, the title, a build label, a clickable site line and a read-only
 * list of highlights, with 确定 accepting. Image1 and Label3 are plain labels with no click signals,
 * so the dialog installs itself as their event filter. A double click on the picture or a release
 * on the site label reaches the handlers, and both hand webSite() to the desktop. Escape also
 * closes the box through FormKeyDown.
 */
#include "About.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Interaction.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TFgy1* Fgy1 = nullptr;

namespace {

const char* const Highlights =
    "1、商品、厂商、会员、员工、赠品资料集中管理，支持从Excel导入\n"
    "2、前台收银快捷，扫描条码即可开单，支持挂单、找零与小票打印\n"
    "3、会员折扣、积分累计与积分兑换赠品\n"
    "4、采购进货、其他出入库自动更新库存，随时查看库存与金额\n"
    "5、本店欠款、顾客欠款、还款与其他收支一目了然\n"
    "6、销售、采购统计与员工提成，报表可打印、可导出\n"
    "7、操作员权限控制，数据可备份、恢复、清空与压缩";

}

QUrl TFgy1::webSite() { return QUrl(QStringLiteral("https://www.torvane.example/")); }

TFgy1::TFgy1(QWidget* parent) : ui::Dialog(parent)
{
    bindGlobal(Fgy1);
    // KeyPreview lets FormKeyDown see keys typed in any child, so Escape closes the box wherever
    // the focus is.
    KeyPreview = true;
    setWindowTitle(QStringLiteral("关于本软件"));
    ui::paintCream(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/about.png")));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("双点图片，打开官方网站"));
    Image1->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Torvane软件__通用行业版"), this);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPixelSize(18);
    Label1->setFont(title);
    Label2 = new QLabel(QStringLiteral("版本信息：Build 2012.01.11"), this);
    Label3 = new QLabel(QStringLiteral("官方网站：") + webSite().toString(), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);
    Memo1 = new QPlainTextEdit(QString::fromUtf8(Highlights), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(380, 150);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    ui::connectHandler(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(Label1);
    text->addWidget(Label2);
    text->addWidget(Label3);
    text->addWidget(Memo1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    text->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Image1, 0, Qt::AlignTop);
    layout->addLayout(text);
}

// Setting key to 0 consumes the Escape so nothing else acts on it.
void TFgy1::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        accept();
    }
}

bool TFgy1::eventFilter(QObject* watched, QEvent* event)
{
    // The handlers run inside ui::guard, so an error from opening the site is reported instead of
    // leaving the event filter.
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick)
        ui::guard([this] { Image1DblClick(); });
    else if (watched == Label3 && event->type() == QEvent::MouseButtonRelease)
        ui::guard([this] { Label3Click(); });
    // The event is still passed on, so the filter only watches and never swallows the clicks.
    return ui::Dialog::eventFilter(watched, event);
}

// The boolean from shellOpen is not checked here, so a refused open passes silently, unlike the
// main window's openWithShell.
void TFgy1::Image1DblClick() { ui::interaction().shellOpen(webSite()); }

void TFgy1::Label3Click() { ui::interaction().shellOpen(webSite()); }
