/*
 * Builds the borderless start-up window with its stretched picture and status text, and centres it
 * on screen; the destructor clears the global reference.
 */
#include "Splash.h"
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TFqd1* Fqd1 = nullptr;

TFqd1::TFqd1(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Fqd1"));
    setFixedSize(498, 356);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 498, 356);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/splash.png")));
    Label1 = new QLabel(QStringLiteral("正在启动程序，请稍候"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 310, 498, 30);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent; font-size: 14px;"));
    // Centres the window: the centre of the available area minus the window's half size (249,
    // 178). With no screen, the default position stays.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

TFqd1::~TFqd1()
{
    // Cleared only when it points here, so freeing another instance leaves the reference alone.
    if (Fqd1 == this)
        Fqd1 = nullptr;
}
