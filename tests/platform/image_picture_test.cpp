#include "platform/image/Picture.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PictureTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QString save(const QString& name, const QImage& image, const char* format)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    static QImage sample(QImage::Format format = QImage::Format_RGB32)
    {
        QImage image(32, 24, format);
        image.fill(Qt::white);
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 24; ++y)
                image.setPixelColor(x, y, QColor(200, 20, 20));
        return image;
    }
    QTemporaryDir dir;
};

TEST_F(PictureTest, ReadsJpegBmpAndGifByTheirContent)
{
    for (auto [name, format] : {std::pair{"a.jpg", "JPG"}, {"b.bmp", "BMP"}, {"jpeg-named.bmp", "JPG"}}) {
        const QImage read = image::loadPicture(save(QString::fromLatin1(name), sample(), format));
        ASSERT_FALSE(read.isNull()) << name;
        EXPECT_EQ(read.size(), QSize(32, 24)) << name;
        const QColor left = read.pixelColor(4, 12), right = read.pixelColor(28, 12);
        EXPECT_NEAR(left.red(), 200, 12) << name;
        EXPECT_NEAR(left.green(), 20, 12) << name;
        EXPECT_NEAR(right.blue(), 255, 12) << name;
    }
    const QImage grey = image::loadPicture(save("grey.jpg", sample().convertToFormat(QImage::Format_Grayscale8), "JPG"));
    EXPECT_EQ(grey.size(), QSize(32, 24));
    // Qt writes no GIF: a 2 x 1 one, white and black.
    const QImage gif = image::loadPicture(write("d.gif", QByteArray::fromHex(
        "47494638396102000100800000000000ffffff2c0000000002000100000202440a003b")));
    ASSERT_EQ(gif.size(), QSize(2, 1));
    EXPECT_NE(gif.pixelColor(0, 0), gif.pixelColor(1, 0));
}

TEST_F(PictureTest, NothingForWhatIsNoSuchPicture)
{
    QByteArray jpeg;
    {
        const QString whole = save("whole.jpg", sample(), "JPG");
        QFile f(whole);
        f.open(QIODevice::ReadOnly);
        jpeg = f.readAll();
    }
    for (const QString& path : {QString(), dir.filePath("missing.jpg"), write("empty.jpg", {}),
                                write("text.gif", "not a picture"), write("head.jpg", jpeg.left(30)),
                                save("png.png", sample(), "PNG")})
        EXPECT_TRUE(image::loadPicture(path).isNull()) << path.toStdString();
}

}
