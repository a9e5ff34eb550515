#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

// The parallel port as a text device: a text file assigned to the device name "LPT1",
// rewritten, written line by line (each line ended by CR LF, the text in the GBK code page)
// and closed. "LPT1" leads to the Linux parallel printer device; tests point it at a file.
//
//   TextDevice port(QStringLiteral("LPT1"));
//   port.rewrite();
//   port.writeLine(QStringLiteral("单号：XS202612120001"));
//   port.close();   // also when the object goes, after an error
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

namespace ParallelPort {
// The file a device name leads to ("LPT1" is /dev/lp0 unless set otherwise).
QString path(const QString& device);
// Points a device name at another file (tests); an empty path restores the default.
void setPath(const QString& device, const QString& file);
// The text in the GBK code page, "?" for each character that GBK lacks (®, ™, ½, emoji).
QByteArray toGbk(const QString& text);
}

class TextDevice {
public:
    explicit TextDevice(QString device);
    ~TextDevice();
    TextDevice(const TextDevice&) = delete;
    TextDevice& operator=(const TextDevice&) = delete;

    // Opens the device for writing from its start; a device that is not there is never made
    // (no file appears in /dev): it throws DeviceError, as any other failure to open.
    void rewrite();
    // Writes the line in GBK followed by CR LF; throws DeviceError when the write fails.
    void writeLine(const QString& line = {});
    void close();

private:
    QString device_;
    int fd_ = -1;
};
