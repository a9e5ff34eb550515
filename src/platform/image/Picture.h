#pragma once
#include <QImage>
#include <QString>

namespace image {

// The picture in a file: JPEG decoded by libjpeg, BMP and GIF (the first frame) by Qt.
// A missing file, an empty path or a file that is no such picture gives a null image.
QImage loadPicture(const QString& path);

}
