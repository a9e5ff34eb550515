#pragma once
#include <QImage>
#include <QSize>
#include <QString>

namespace image {

// The picture in a file, or of a larger one as much of its middle as `most` holds: a window
// shows a picture centred and unstretched, so no more of it is ever seen, and a photograph of
// many millions of pixels is never held whole. JPEG is decoded by libjpeg, which works only
// through the rows and columns kept; BMP and GIF (the first frame) by Qt. A missing file, an
// empty path or a file that is no such picture gives a null image.
QImage loadPicture(const QString& path, QSize most);

}
