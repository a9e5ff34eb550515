/*
 * Maps printer device names to device files and writes text lines to them in GBK. path checks the
 * overrides set with setPath, keyed by upper-case name, then the default for LPT1, then uses the
 * name itself as the path. A TextDevice opens that path on rewrite, and writeLine converts each
 * line with toGbk and appends CRLF. Writing before rewrite throws; close and the destructor
 * release the descriptor.
 */
#include "ParallelPort.h"
#include <QHash>
#include <cerrno>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

namespace {
// The system's reason, in Chinese whatever language the system speaks.
QString systemError()
{
    // errno is read on entry, so this must be called before anything else that may change it.
    switch (const int code = errno) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return QStringLiteral("设备不存在");
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("没有访问权限");
    case EBUSY: return QStringLiteral("设备正忙");
    case ENOSPC: return QStringLiteral("空间不足");
    case EIO: return QStringLiteral("输入输出错误");
    default: return QStringLiteral("系统错误%1").arg(code);
    }
}
}

namespace ParallelPort {

namespace {
QHash<QString, QString>& overrides()
{
    static QHash<QString, QString> paths;
    return paths;
}
}

QString path(const QString& device)
{
    const QString set = overrides().value(device.toUpper());
    if (!set.isEmpty())
        return set;
    if (device.compare(QStringLiteral("LPT1"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("/dev/lp0");
    return device;
}

void setPath(const QString& device, const QString& file)
{
    if (file.isEmpty())
        overrides().remove(device.toUpper());
    else
        overrides().insert(device.toUpper(), file);
}

QByteArray toGbk(const QString& text)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == iconv_t(-1))
        throw DeviceError(QStringLiteral("无法转换为GBK编码：") + systemError());
    QByteArray in = text.toUtf8(), out;
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        // E2BIG only means the 256-byte buffer filled up. What was converted is appended, and the
        // loop carries on from where iconv stopped.
        const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        if (done == size_t(-1) && errno != E2BIG) {
            // A character the code page lacks: one "?" for it, as code-page conversion writes.
            out += '?';
            // Skips the rejected lead byte and its 10xxxxxx continuation bytes, so a three-byte
            // UTF-8 character yields a single '?'.
            do {
                ++src;
                --srcLeft;
            } while (srcLeft > 0 && (uchar(*src) & 0xC0) == 0x80);
        }
    }
    iconv_close(cd);
    return out;
}

}

TextDevice::TextDevice(QString device) : device_(std::move(device)) {}

TextDevice::~TextDevice() { close(); }

void TextDevice::rewrite()
{
    close();
    const QByteArray file = ParallelPort::path(device_).toLocal8Bit();
    // O_TRUNC starts the output afresh. Without O_CREAT, a path that does not exist fails instead
    // of creating a file.
    fd_ = ::open(file.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0)
        throw DeviceError(QStringLiteral("无法打开打印端口%1：%2").arg(device_, systemError()));
}

void TextDevice::writeLine(const QString& line)
{
    const QByteArray bytes = ParallelPort::toGbk(line) + "\r\n";
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    // A short write resumes where it stopped and EINTR is retried; any other error, or a port that
    // is not open, throws.
    while (left > 0) {
        const ssize_t n = fd_ < 0 ? -1 : ::write(fd_, p, size_t(left));
        if (n < 0) {
            if (fd_ >= 0 && errno == EINTR)
                continue;
            throw DeviceError(QStringLiteral("打印端口%1写入失败：%2")
                                  .arg(device_, fd_ < 0 ? QStringLiteral("未打开") : systemError()));
        }
        p += n;
        left -= n;
    }
}

void TextDevice::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}
