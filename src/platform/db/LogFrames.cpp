#include "LogFrames.h"
#include <QtEndian>

namespace {

// The log's layout as the engine writes it: a header of 32 bytes (a mark whose last bit says
// in which byte order the checksums read the log, the format's version, the page size, the
// generation's salts at 16 and 20, the header's checksum at 24), then frames of 24 bytes (the
// page, the file's size in pages after a commit, else 0, the salts, the checksum at 16)
// followed by the page.
constexpr int LogHeader = 32, FrameHeader = 24;
constexpr quint32 Mark = 0x377f0682, Version = 3007000;

quint32 word(const QByteArray& bytes, int at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

// The engine's checksum of the `size` bytes at `p` (a multiple of 8), going on from `sum`.
void addSum(quint32 sum[2], const char* p, int size, bool bigEndian)
{
    for (int i = 0; i < size; i += 8) {
        const quint32 a = bigEndian ? qFromBigEndian<quint32>(p + i) : qFromLittleEndian<quint32>(p + i);
        const quint32 b = bigEndian ? qFromBigEndian<quint32>(p + i + 4) : qFromLittleEndian<quint32>(p + i + 4);
        sum[0] += a + sum[1];
        sum[1] += b + sum[0];
    }
}

}

LogFrames::LogFrames(const QString& log) : log_(log)
{
    if (!log_.open(QIODevice::ReadOnly))
        return;
    const QByteArray header = log_.read(LogHeader);
    if (header.size() < LogHeader || (word(header, 0) & ~1u) != Mark || word(header, 4) != Version)
        return;
    const quint32 size = word(header, 8);
    if (size < 512 || size > 65536 || (size & (size - 1)) != 0)
        return;
    const bool bigEndian = word(header, 0) & 1;
    quint32 sum[2] = {0, 0};
    addSum(sum, header.constData(), LogHeader - 8, bigEndian);
    if (sum[0] != word(header, 24) || sum[1] != word(header, 28))
        return;
    pageSize_ = int(size);
    std::size_t committed = 0;
    for (qint64 at = LogHeader;; at += FrameHeader + pageSize_) {
        const QByteArray frame = log_.read(FrameHeader + pageSize_);
        if (frame.size() < FrameHeader + pageSize_ || word(frame, 0) == 0 || frame.mid(8, 8) != header.mid(16, 8))
            break;
        addSum(sum, frame.constData(), 8, bigEndian);
        addSum(sum, frame.constData() + FrameHeader, pageSize_, bigEndian);
        if (sum[0] != word(frame, 16) || sum[1] != word(frame, 20))
            break;
        frames_.push_back({word(frame, 0), at + FrameHeader, word(frame, 4)});
        if (word(frame, 4) != 0)
            committed = frames_.size();
    }
    frames_.resize(committed);
}

QByteArray LogFrames::content(const Frame& frame)
{
    return log_.seek(frame.at) ? log_.read(pageSize_) : QByteArray();
}
