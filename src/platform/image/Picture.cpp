#include "Picture.h"
#include <QFile>
#include <QImageReader>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace image {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back
// out of the decoder instead of letting it end the process.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf resume;
};

void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->resume, 1);
}

void jpegWarning(j_common_ptr, int) {}   // a damaged but readable file still shows

// Adobe's CMYK JPEGs store the inks inverted.
QRgb fromInvertedCmyk(const JSAMPLE* p)
{
    return qRgb(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
}

// The part of a picture of `whole` size that shows in `most` around the picture's middle.
QRect middle(QSize whole, QSize most)
{
    const QSize kept = whole.boundedTo(most);
    return {QPoint((whole.width() - kept.width()) / 2, (whole.height() - kept.height()) / 2), kept};
}

// Decodes the middle of the picture into `out`; a fatal error jumps back to decodeJpeg past
// this frame, which therefore holds nothing that needs destroying (the row buffer belongs to
// libjpeg's pool). The columns beside the middle are left out of the inverse transform, the
// rows above it are passed over and those below it are never read.
void readJpeg(jpeg_decompress_struct& info, const QByteArray& data, QSize most, QImage& out)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const QRect kept = middle(QSize(int(info.output_width), int(info.output_height)), most);
    out = QImage(kept.size(), QImage::Format_RGB32);
    if (out.isNull())   // too large to hold, or nothing to show
        return;
    JDIMENSION left = JDIMENSION(kept.x()), width = JDIMENSION(kept.width());
    jpeg_crop_scanline(&info, &left, &width);   // widened to whole blocks
    const JDIMENSION first = JDIMENSION(kept.x()) - left;
    jpeg_skip_scanlines(&info, JDIMENSION(kept.y()));
    const int components = info.output_components;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(components), 1);
    for (int y = 0; y < kept.height(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        jpeg_read_scanlines(&info, row, 1);
        for (int x = 0; x < kept.width(); ++x) {
            const JSAMPLE* p = row[0] + (first + JDIMENSION(x)) * JDIMENSION(components);
            target[x] = cmyk ? fromInvertedCmyk(p) : qRgb(p[0], p[1], p[2]);
        }
    }
}

QImage decodeJpeg(const QByteArray& data, QSize most)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    QImage out;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegFailed;
    error.base.emit_message = jpegWarning;
    if (setjmp(error.resume)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    readJpeg(info, data, most, out);
    jpeg_destroy_decompress(&info);
    return out;
}

bool isJpeg(const QByteArray& data) { return data.startsWith("\xFF\xD8\xFF"); }

}

QImage loadPicture(const QString& path, QSize most)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (isJpeg(data))
        return decodeJpeg(data, most);
    file.seek(0);
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif")
        return {};
    if (const QSize whole = reader.size(); whole.isValid())
        reader.setClipRect(middle(whole, most));
    return reader.read();
}

}
