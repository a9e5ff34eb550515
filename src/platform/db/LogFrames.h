#pragma once
#include <QFile>
#include <QString>
#include <vector>

// The frames of a write-ahead log that the engine folds into its file when it next opens it,
// found as the engine finds them: after a header whose checksum holds, the frames of the log's
// current generation (the header's salts), each with a checksum that goes on from the one
// before, up to the last commit among them. A frame written half, or left from an earlier
// generation, ends them.
class LogFrames {
public:
    struct Frame {
        quint32 page;
        qint64 at;        // where the page's content starts in the log
        quint32 pages;    // the last frame of a commit: the file's size in pages after it; else 0
    };

    // None when the log is missing or the engine would use none of it.
    explicit LogFrames(const QString& log);

    int pageSize() const { return pageSize_; }
    const std::vector<Frame>& frames() const { return frames_; }
    // The page as the frame holds it, as it would be written into the file.
    QByteArray content(const Frame& frame);

private:
    QFile log_;
    int pageSize_ = 0;
    std::vector<Frame> frames_;
};
