/*
 * Checks image::loadPicture, which takes a path and the size of the room to show it in. JPEG, BMP
 * and GIF files are recognised by their bytes, not their extension. A missing, empty, truncated or
 * plain-text file, or a PNG, yields a null image. A picture larger than the room comes back as its
 * unscaled middle. The fixture writes raw bytes or Qt-encoded images into a temporary folder and
 * draws a sample that is red on its left half and white on its right.
 */
#include "platform/image/Picture.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// This room is larger than every picture passed with it, so those pictures come back whole.
const QSize AScreen(1280, 800);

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
    // The sample is 32 x 24, with columns 0 to 15 red (200, 20, 20) and 16 to 31 white. The probes
    // at (4, 12) and (28, 12) sit well inside each half, where JPEG blurring at the border does
    // not reach.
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
    // jpeg-named.bmp holds JPEG bytes under a BMP extension, so it loads only if the format is
    // read from the content.
    for (auto [name, format] : {std::pair{"a.jpg", "JPG"}, {"b.bmp", "BMP"}, {"jpeg-named.bmp", "JPG"}}) {
        const QImage read = image::loadPicture(save(QString::fromLatin1(name), sample(), format), AScreen);
        ASSERT_FALSE(read.isNull()) << name;
        EXPECT_EQ(read.size(), QSize(32, 24)) << name;
        const QColor left = read.pixelColor(4, 12), right = read.pixelColor(28, 12);
        // A tolerance of 12 absorbs JPEG's lossy coding.
        EXPECT_NEAR(left.red(), 200, 12) << name;
        EXPECT_NEAR(left.green(), 20, 12) << name;
        EXPECT_NEAR(right.blue(), 255, 12) << name;
    }
    // A single-channel greyscale JPEG must load at full size too.
    const QImage grey = image::loadPicture(save("grey.jpg", sample().convertToFormat(QImage::Format_Grayscale8), "JPG"), AScreen);
    EXPECT_EQ(grey.size(), QSize(32, 24));
    // Qt writes no GIF: a 2 x 1 one, white and black.
    const QImage gif = image::loadPicture(write("d.gif", QByteArray::fromHex(
        "47494638396102000100800000000000ffffff2c0000000002000100000202440a003b")), AScreen);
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
    // The paths are: none, a missing file, zero bytes, text named .gif, the first 30 bytes of a
    // valid JPEG, and a real PNG. Each must give a null image.
    for (const QString& path : {QString(), dir.filePath("missing.jpg"), write("empty.jpg", {}),
                                write("text.gif", "not a picture"), write("head.jpg", jpeg.left(30)),
                                save("png.png", sample(), "PNG")})
        EXPECT_TRUE(image::loadPicture(path, AScreen).isNull()) << path.toStdString();
}

// Of a picture larger than the room given, the middle comes, unscaled: a red square at the
// picture's middle, its edges off the blocks JPEG is coded in, lies at the middle of what comes.
TEST_F(PictureTest, OfALargerPictureOnlyTheMiddleComesUnscaled)
{
    // The red square covers x 281 to 320 and y 181 to 220.
    QImage picture(601, 403, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 181; y < 221; ++y)
        for (int x = 281; x < 321; ++x)
            picture.setPixelColor(x, y, QColor(200, 20, 20));
    // The crop starts at ((601 - w) / 2, (403 - h) / 2). For a 101 x 77 room that is (250, 163),
    // so the corner (281, 181) lands at (31, 18). Where the room is larger along a side, that side
    // is kept whole with offset 0. For example, the wide room gives offset (0, 163) and corner
    // (281, 18).
    const struct {
        const char* name;
        const char* format;
        QSize room, shown;
        QPoint square;   // its corner in what is shown
    } cases[] = {
        {"a.jpg", "JPG", {101, 77}, {101, 77}, {31, 18}},
        {"b.bmp", "BMP", {101, 77}, {101, 77}, {31, 18}},
        {"wide.jpg", "JPG", {1000, 77}, {601, 77}, {281, 18}},   // as wide as it is, the middle rows
        {"tall.jpg", "JPG", {101, 1000}, {101, 403}, {31, 181}},
    };
    for (const auto& c : cases) {
        const QImage read = image::loadPicture(save(QString::fromLatin1(c.name), picture, c.format), c.room);
        ASSERT_EQ(read.size(), c.shown) << c.name;
        // Two pixels in from each edge of the square, and two out.
        for (auto [at, red] : {std::pair{QPoint(2, 2), true}, {QPoint(37, 37), true}, {QPoint(-3, 20), false},
                               {QPoint(20, -3), false}, {QPoint(42, 20), false}, {QPoint(20, 42), false}}) {
            const QColor seen = read.pixelColor(c.square + at);
            // A pixel counts as red when its green is below 100. The square's green is 20 and
            // white's is 255, which leaves room for JPEG smearing.
            EXPECT_EQ(seen.green() < 100, red) << c.name << " at " << at.x() << "," << at.y() << ": " << seen.name().toStdString();
        }
    }
}

}
