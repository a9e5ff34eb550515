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

// Decodes into `out`; a fatal error jumps back to decodeJpeg past this frame, which
// therefore holds nothing that needs destroying (the row buffer belongs to libjpeg's pool).
void readJpeg(jpeg_decompress_struct& info, const QByteArray& data, QImage& out)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    out = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (out.isNull())   // too large to hold
        return;
    const int components = info.output_components;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(components), 1);
    while (info.output_scanline < info.output_height) {
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(int(info.output_scanline)));
        jpeg_read_scanlines(&info, row, 1);
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            const JSAMPLE* p = row[0] + x * JDIMENSION(components);
            target[x] = cmyk ? fromInvertedCmyk(p) : qRgb(p[0], p[1], p[2]);
        }
    }
    jpeg_finish_decompress(&info);
}

QImage decodeJpeg(const QByteArray& data)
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
    readJpeg(info, data, out);
    jpeg_destroy_decompress(&info);
    return out;
}

bool isJpeg(const QByteArray& data) { return data.startsWith("\xFF\xD8\xFF"); }

}

QImage loadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (isJpeg(data))
        return decodeJpeg(data);
    file.seek(0);
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif")
        return {};
    return reader.read();
}

}
