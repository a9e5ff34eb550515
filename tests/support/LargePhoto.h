#pragma once
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

// A photograph as large as a phone takes them, 12000 x 9000 pixels: light grey, with a black
// square of `Mark` x `Mark` pixels at its very middle, so that what a window shows of it tells
// whether that is the middle, unscaled. Written as a JPEG into `folder`; its path.
struct LargePhoto {
    static constexpr QSize Size{12000, 9000};
    static constexpr int Mark = 100;
    static QString writeInto(const QString& folder)
    {
        const QString path = QDir(folder).filePath(QStringLiteral("手机照片.jpg"));
        QImage photo(Size, QImage::Format_Grayscale8);   // a quarter of what colour would hold
        photo.fill(QColor(220, 220, 220));
        for (int y = (Size.height() - Mark) / 2; y < (Size.height() + Mark) / 2; ++y)
            std::fill_n(photo.scanLine(y) + (Size.width() - Mark) / 2, Mark, uchar(0));
        return photo.save(path, "JPG") ? path : QString();
    }
};
