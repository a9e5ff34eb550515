/*
 * Builds the navigation child window: a banner picture, a chart picture below it, and labels laid
 * over the chart that each carry the name of a main-window menu item in a dynamic property. The
 * event filter sends banner double clicks and label releases, enters and leaves to the handlers. A
 * click triggers the named item only when it is found and enabled, and hovering turns a label
 * green until the mouse leaves. While the window exists, menu item N806 is checked; the destructor
 * unchecks it through a QPointer, so an item already freed is skipped.
 */
#include "Navigation.h"
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

TFdaohang1* Fdaohang1 = nullptr;

namespace {

constexpr int BannerHeight = 70;
constexpr const char* MenuItemProperty = "menuItem";

// Each label, where it lies over the chart and the menu item it clicks. The flow boxes are
// drawn in the chart picture at these places.
struct ChartLabel {
    // A pointer to member, so the constructor's loop can store each new label in its own field of
    // the window.
    QLabel* TFdaohang1::*label;
    const char* name;
    const char* caption;
    const char* menuItem;
    QRect place;
    bool box;   // a stage of the flow (large) or a small link
};

// Places are in window coordinates, banner included: a box at y 160 sits 90 pixels into the chart,
// which starts at BannerHeight 70.
const ChartLabel Labels[] = {
    {&TFdaohang1::cg, "cg", "采购管理", "N301", {40, 160, 140, 52}, true},
    {&TFdaohang1::xs, "xs", "销售管理", "N302", {530, 160, 140, 52}, true},
    {&TFdaohang1::kc, "kc", "商品库存查询", "N407", {285, 160, 140, 52}, true},
    {&TFdaohang1::hy, "hy", "会员管理", "N203", {530, 300, 140, 52}, true},
    {&TFdaohang1::dui, "dui", "兑换积分", "N306", {285, 300, 140, 52}, true},
    {&TFdaohang1::ghs, "ghs", "△厂商", "N202", {70, 96, 80, 26}, false},
    {&TFdaohang1::zp, "zp", "△赠品", "N206", {315, 388, 80, 26}, false},
    {&TFdaohang1::sp, "sp", "△商品", "N201", {315, 96, 80, 26}, false},
    {&TFdaohang1::wz, "wz", "△网站", "N809", {40, 411, 80, 26}, false},
    {&TFdaohang1::help, "help", "△帮助", "N804", {130, 411, 80, 26}, false},
    {&TFdaohang1::wd, "wd", "△问答", "N805", {220, 411, 80, 26}, false},
};

// The main window's menu item of that name.
QAction* menuItem(const QString& name)
{
    // The items are searched under the window that holds the child area; with no area nothing is
    // found and a click does nothing.
    QMdiArea* area = ui::ChildForm::area();
    return area ? area->window()->findChild<QAction*>(name) : nullptr;
}

void click(const QString& name)
{
    // A missing or disabled item is ignored, so a label never reaches a command the menu withholds
    // from the operator.
    if (QAction* item = menuItem(name); item && item->isEnabled())
        item->trigger();
}

QLabel* picture(QWidget* parent, const QString& file, const QRect& place)
{
    auto* image = new QLabel(parent);
    image->setGeometry(place);
    image->setPixmap(QPixmap(file));
    return image;
}

}

TFdaohang1::TFdaohang1(QWidget* parent) : ui::ChildForm(parent)
{
    bindGlobal(Fdaohang1);
    setWindowTitle(QStringLiteral("业务导航图"));
    setFixedSize(710, 468);

    Image1 = picture(this, QStringLiteral(":/pictures/banner.png"), {0, 0, 710, BannerHeight});
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("双点图片，打开官方网站"));
    Image1->installEventFilter(this);
    // The chart fills the rest of the fixed 710 x 468 window: from y 70 with a height of 468 - 70
    // = 398.
    Image2 = picture(this, QStringLiteral(":/pictures/chart.png"), {0, BannerHeight, 710, 468 - BannerHeight});
    Image2->setObjectName(QStringLiteral("Image2"));
    Label1 = new QLabel(QStringLiteral("Build 2012.01.11"), this);
    Label1->setGeometry(590, 440, 110, 20);

    for (const ChartLabel& l : Labels) {
        // Creates the label, stores it in the member the table names, and keeps a local pointer
        // for the settings that follow.
        QLabel* label = this->*l.label = new QLabel(QString::fromUtf8(l.caption), this);
        label->setObjectName(QLatin1String(l.name));
        label->setGeometry(l.place);
        label->setAlignment(Qt::AlignCenter);
        // Translucent, so the box drawn in the chart picture shows through the caption.
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Qt::PointingHandCursor);
        QFont f = label->font();
        // Flow stages get 15-pixel bold text and small links get 13-pixel regular text.
        f.setPixelSize(l.box ? 15 : 13);
        f.setBold(l.box);
        label->setFont(f);
        // LabelClick reads this property back to find the menu item to trigger.
        label->setProperty(MenuItemProperty, QLatin1String(l.menuItem));
        label->installEventFilter(this);
    }

    // When the item is not found, showItem_ stays null and neither the constructor nor the
    // destructor changes any check mark.
    showItem_ = menuItem(QStringLiteral("N806"));
    if (showItem_)
        showItem_->setChecked(true);
}

// A fixed frame with the system menu and the close button only.
void TFdaohang1::FormShow()
{
    constexpr Qt::WindowFlags frame = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Flags are set only when they differ, because changing a window's flags hides it in Qt; the
    // show() that follows makes it visible again.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->windowFlags() != frame) {
        sub->setWindowFlags(frame);
        sub->show();
    }
}

TFdaohang1::~TFdaohang1()
{
    if (showItem_)
        showItem_->setChecked(false);
}

bool TFdaohang1::eventFilter(QObject* watched, QEvent* event)
{
    // Image1 is also a QLabel, so it is tested first; otherwise its release would reach LabelClick
    // with an empty menu-item name.
    if (watched == Image1) {
        if (event->type() == QEvent::MouseButtonDblClick)
            ui::guard([this] { Image1DblClick(); });
    } else if (auto* label = qobject_cast<QLabel*>(watched)) {
        ui::guard([&] {
            switch (event->type()) {
            case QEvent::MouseButtonRelease: LabelClick(label); break;
            case QEvent::Enter: LabelMouseEnter(label); break;
            case QEvent::Leave: LabelMouseLeave(label); break;
            default: break;
            }
        });
    }
    // The base result is returned, so these events are never consumed here and the labels still
    // receive them.
    return ui::ChildForm::eventFilter(watched, event);
}

void TFdaohang1::LabelClick(QLabel* label)
{
    click(label->property(MenuItemProperty).toString());
}

void TFdaohang1::LabelMouseEnter(QLabel* label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 128, 0));
    label->setPalette(p);
}

// Leaving restores the window's palette, not whatever palette the label had before the mouse
// entered.
void TFdaohang1::LabelMouseLeave(QLabel* label) { label->setPalette(palette()); }

// Triggers the same item as the wz label.
void TFdaohang1::Image1DblClick() { click(QStringLiteral("N809")); }
