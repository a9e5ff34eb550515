#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <vector>

// Writes an .xls workbook of one worksheet "Sheet1" whose cells are all texts, laid out as
// the office suites store them: the texts in the shared string table, which a record of at
// most 8224 bytes carries and continuation records go on with, and the stream in a compound
// file. Enough to give the import a sheet whose shape a test chooses (a cell far longer than
// a record, say) without an office suite.
class SmallWorkbook {
public:
    explicit SmallWorkbook(std::vector<QStringList> rows) : rows_(std::move(rows)) {}

    bool write(const QString& file) const
    {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(compound(stream())) > 0;
    }

private:
    static constexpr int MaxRecord = 8224;
    static constexpr quint32 EndOfChain = 0xFFFFFFFE, FreeSector = 0xFFFFFFFF, FatSector = 0xFFFFFFFD, NoStream = 0xFFFFFFFF;

    template <class T>
    static void put(QByteArray& b, T v)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(v, bytes);
        b.append(bytes, sizeof(T));
    }
    template <class T>
    static void putAt(QByteArray& b, qsizetype at, T v)
    {
        qToLittleEndian(v, b.data() + at);
    }
    static void record(QByteArray& s, quint16 id, const QByteArray& data)
    {
        put<quint16>(s, id);
        put<quint16>(s, quint16(data.size()));
        s += data;
    }
    static QByteArray bof(quint16 kind)
    {
        QByteArray d;
        put<quint16>(d, 0x0600);
        put<quint16>(d, kind);
        put<quint16>(d, 0x0DBB);
        put<quint16>(d, 0x07CC);
        put<quint32>(d, 0);
        put<quint32>(d, 0x06);
        return d;
    }
    static bool narrow(const QString& s)
    {
        for (QChar c : s)
            if (c.unicode() > 0xFF)
                return false;
        return true;
    }
    static void chars(QByteArray& d, const QString& s, bool wide)
    {
        for (QChar c : s)
            wide ? put<quint16>(d, c.unicode()) : put<quint8>(d, quint8(c.unicode()));
    }

    // The shared strings: each string's head stays in one record; its characters go on in
    // continuation records that start with their own width flag.
    void sharedStrings(QByteArray& s, const QStringList& texts) const
    {
        QByteArray d;
        put<quint32>(d, quint32(texts.size()));
        put<quint32>(d, quint32(texts.size()));
        quint16 id = 0x00FC;
        const auto flush = [&] {
            record(s, id, d);
            d.clear();
            id = 0x003C;
        };
        for (const QString& text : texts) {
            const bool wide = !narrow(text);
            const int width = wide ? 2 : 1;
            if (d.size() + 3 + width > MaxRecord)
                flush();
            put<quint16>(d, quint16(text.size()));
            put<quint8>(d, wide ? 1 : 0);
            for (qsizetype at = 0; at < text.size();) {
                const qsizetype room = (MaxRecord - d.size()) / width;
                if (room == 0) {
                    flush();
                    put<quint8>(d, wide ? 1 : 0);
                    continue;
                }
                chars(d, text.mid(at, room), wide);
                at += room;
            }
        }
        record(s, id, d);
    }

    QByteArray stream() const
    {
        QStringList texts;
        for (const QStringList& row : rows_)
            texts += row;
        QByteArray s;
        record(s, 0x0809, bof(0x0005));
        QByteArray codePage;
        put<quint16>(codePage, 1200);
        record(s, 0x0042, codePage);
        const qsizetype sheetPosition = s.size() + 4;
        QByteArray sheet;
        put<quint32>(sheet, 0);   // the position of the sheet, filled in below
        put<quint16>(sheet, 0);
        put<quint8>(sheet, 6);
        put<quint8>(sheet, 0);
        sheet += "Sheet1";
        record(s, 0x0085, sheet);
        sharedStrings(s, texts);
        record(s, 0x000A, {});

        putAt<quint32>(s, sheetPosition, quint32(s.size()));
        record(s, 0x0809, bof(0x0010));
        quint16 columns = 0;
        for (const QStringList& row : rows_)
            columns = std::max(columns, quint16(row.size()));
        QByteArray dimensions;
        put<quint32>(dimensions, 0);
        put<quint32>(dimensions, quint32(rows_.size()));
        put<quint16>(dimensions, 0);
        put<quint16>(dimensions, columns);
        put<quint16>(dimensions, 0);
        record(s, 0x0200, dimensions);
        quint32 index = 0;
        for (size_t r = 0; r < rows_.size(); ++r)
            for (qsizetype c = 0; c < rows_[r].size(); ++c) {
                QByteArray cell;
                put<quint16>(cell, quint16(r));
                put<quint16>(cell, quint16(c));
                put<quint16>(cell, 0);
                put<quint32>(cell, index++);
                record(s, 0x00FD, cell);
            }
        record(s, 0x000A, {});
        return s;
    }

    // Sector 0 the allocation table, then the stream (at least the 4096 bytes that keep it out
    // of the small-stream area), then the directory: the root and the stream "Workbook".
    static QByteArray compound(QByteArray workbook)
    {
        const quint32 size = quint32(std::max<qsizetype>(workbook.size(), 4096));
        workbook.append(QByteArray(size - workbook.size(), '\0'));
        const quint32 sectors = (size + 511) / 512;
        workbook.append(QByteArray(sectors * 512 - size, '\0'));
        const quint32 directory = sectors + 1;

        QByteArray header;
        header += QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        header += QByteArray(16, '\0');
        put<quint16>(header, 0x003E);
        put<quint16>(header, 0x0003);
        put<quint16>(header, 0xFFFE);
        put<quint16>(header, 9);
        put<quint16>(header, 6);
        header += QByteArray(6, '\0');
        put<quint32>(header, 0);
        put<quint32>(header, 1);           // allocation table sectors
        put<quint32>(header, directory);
        put<quint32>(header, 0);
        put<quint32>(header, 4096);
        put<quint32>(header, EndOfChain);  // no small-stream table
        put<quint32>(header, 0);
        put<quint32>(header, EndOfChain);
        put<quint32>(header, 0);
        put<quint32>(header, 0);           // the allocation table is sector 0
        for (int i = 1; i < 109; ++i)
            put<quint32>(header, FreeSector);

        QByteArray fat;
        put<quint32>(fat, FatSector);
        for (quint32 s = 1; s <= sectors; ++s)
            put<quint32>(fat, s == sectors ? EndOfChain : s + 1);
        put<quint32>(fat, EndOfChain);
        while (fat.size() < 512)
            put<quint32>(fat, FreeSector);

        QByteArray dir;
        entry(dir, QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
        entry(dir, QStringLiteral("Workbook"), 2, NoStream, 1, size);
        while (dir.size() < 512)
            entry(dir, QString(), 0, NoStream, 0, 0);
        return header + fat + workbook + dir;
    }

    static void entry(QByteArray& d, const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
    {
        QByteArray n;
        chars(n, name, true);
        const quint16 nameBytes = name.isEmpty() ? 0 : quint16(n.size() + 2);
        n.append(QByteArray(64 - n.size(), '\0'));
        d += n;
        put<quint16>(d, nameBytes);
        put<quint8>(d, type);
        put<quint8>(d, type ? 1 : 0);
        put<quint32>(d, NoStream);
        put<quint32>(d, NoStream);
        put<quint32>(d, child);
        d += QByteArray(16 + 4 + 16, '\0');
        put<quint32>(d, start);
        put<quint32>(d, size);
        put<quint32>(d, 0);
    }

    std::vector<QStringList> rows_;
};
