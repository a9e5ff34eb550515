#include "GoodsPicture.h"
#include "platform/image/Picture.h"
#include "platform/ui/Named.h"
#include <QPixmap>

void showGoodsPicture(QLabel* image, const QString& path)
{
    const QImage picture = image::loadPicture(path);
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(QPixmap::fromImage(picture));
}

QLabel* makePictureLabel(const QString& name, QWidget* parent)
{
    auto* label = ui::named<QLabel>(parent, name);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    return label;
}
