#include "GoodsPicture.h"
#include "platform/image/Picture.h"
#include "platform/ui/Named.h"
#include <QPixmap>
#include <QScreen>

void showGoodsPicture(QLabel* image, const QString& path)
{
    // The label never grows past its screen, and so never shows more of a picture than that.
    const QImage picture = image::loadPicture(path, image->screen()->availableGeometry().size());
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
    // The room the window gives it, whatever the picture's size: a larger one shows its middle.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return label;
}
