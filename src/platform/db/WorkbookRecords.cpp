#include "WorkbookRecords.h"
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace WorkbookRecords {

namespace {

// A file whose structure is not what its headers say.
struct Broken {};

void need(const QByteArray& b, qsizetype at, qsizetype count)
{
    if (at < 0 || count < 0 || at + count > b.size())
        throw Broken{};
}
quint8 u8(const QByteArray& b, qsizetype at)
{
    need(b, at, 1);
    return quint8(b[at]);
}
// A little-endian whole number of `size` bytes.
quint64 little(const QByteArray& b, qsizetype at, int size)
{
    need(b, at, size);
    quint64 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | quint8(b[at + i]);
    return v;
}
quint16 u16(const QByteArray& b, qsizetype at) { return quint16(little(b, at, 2)); }
quint32 u32(const QByteArray& b, qsizetype at) { return quint32(little(b, at, 4)); }
double f64(const QByteArray& b, qsizetype at) { return std::bit_cast<double>(little(b, at, 8)); }

// Characters of a BIFF8 string: 16-bit, or 8-bit standing for the first 256 code points.
QString chars(const QByteArray& b, qsizetype at, int count, bool wide)
{
    need(b, at, qsizetype(count) * (wide ? 2 : 1));
    if (!wide)
        return QString::fromLatin1(b.constData() + at, count);
    QString s(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        s[i] = QChar(u16(b, at + 2 * i));
    return s;
}
// Characters of a BIFF5 string, in the workbook's code page: read only when they are ASCII,
// which every code page spells alike.
std::optional<QString> ascii(const QByteArray& b, qsizetype at, int count)
{
    need(b, at, count);
    for (int i = 0; i < count; ++i)
        if (u8(b, at + i) >= 0x80)
            return std::nullopt;
    return QString::fromLatin1(b.constData() + at, count);
}

// The OLE2 compound file that holds the workbook stream: sectors chained by an allocation
// table, small streams in sectors of 64 bytes inside the root's own stream.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& file) : file_(file)
    {
        if (!file.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
            throw Broken{};
        const int shift = u16(file, 0x1E);
        if ((shift != 9 && shift != 12) || u16(file, 0x20) != 6)
            throw Broken{};
        sectorSize_ = 1 << shift;
        cutoff_ = u32(file, 0x38);
        readAllocationTable();
        directory_ = chain(u32(file, 0x30));
        const QByteArray miniTable = chain(u32(file, 0x3C));
        for (qsizetype at = 0; at + 4 <= miniTable.size(); at += 4)
            miniTable_.push_back(u32(miniTable, at));
        miniStream_ = chain(u32(directory_, 0x74)).left(u32(directory_, 0x78));
    }

    // The stream named `name` (in any case), or nothing when the file holds none.
    std::optional<QByteArray> stream(const QString& name) const
    {
        for (qsizetype e = 0; e + 128 <= directory_.size(); e += 128) {
            const int length = u16(directory_, e + 0x40);
            if (u8(directory_, e + 0x42) != 2 || length < 2 || length > 64
                || chars(directory_, e, length / 2 - 1, true).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const quint32 start = u32(directory_, e + 0x74), size = u32(directory_, e + 0x78);
            QByteArray data = size < cutoff_ ? miniChain(start, size) : chain(start);
            if (data.size() < qsizetype(size))
                throw Broken{};
            return data.left(size);
        }
        return std::nullopt;
    }

private:
    static constexpr quint32 LastSector = 0xFFFFFFF9;   // above: end of chain and free marks

    QByteArray sector(quint32 s) const
    {
        const qsizetype at = (qsizetype(s) + 1) * sectorSize_;
        if (at >= file_.size())
            throw Broken{};
        return file_.mid(at, sectorSize_);
    }

    // The sectors of the table: 109 named in the header, the rest in a chain of their own.
    void readAllocationTable()
    {
        const quint32 count = u32(file_, 0x2C);
        std::vector<quint32> tableSectors;
        for (int i = 0; i < 109 && tableSectors.size() < count; ++i)
            tableSectors.push_back(u32(file_, 0x4C + 4 * i));
        const qsizetype maxSectors = file_.size() / sectorSize_;
        quint32 next = u32(file_, 0x44);
        for (qsizetype hops = 0; next <= LastSector && tableSectors.size() < count; ++hops) {
            if (hops > maxSectors)
                throw Broken{};
            const QByteArray s = sector(next);
            for (int i = 0; i < sectorSize_ / 4 - 1 && tableSectors.size() < count; ++i)
                tableSectors.push_back(u32(s, 4 * i));
            next = u32(s, sectorSize_ - 4);
        }
        if (tableSectors.size() < count)
            throw Broken{};
        for (quint32 t : tableSectors) {
            const QByteArray s = sector(t);
            for (qsizetype at = 0; at + 4 <= s.size(); at += 4)
                table_.push_back(u32(s, at));
        }
    }

    QByteArray chain(quint32 start) const
    {
        QByteArray out;
        for (quint32 s = start; s <= LastSector; s = table_[s]) {
            if (s >= table_.size() || out.size() > file_.size())
                throw Broken{};
            out += sector(s);
        }
        return out;
    }

    QByteArray miniChain(quint32 start, quint32 size) const
    {
        QByteArray out;
        for (quint32 s = start; s <= LastSector && out.size() < qsizetype(size); s = miniTable_[s]) {
            if (s >= miniTable_.size())
                throw Broken{};
            const qsizetype at = qsizetype(s) * 64;
            need(miniStream_, at, 64);
            out += miniStream_.mid(at, 64);
        }
        return out;
    }

    const QByteArray& file_;
    int sectorSize_ = 512;
    quint32 cutoff_ = 4096;
    std::vector<quint32> table_, miniTable_;
    QByteArray directory_, miniStream_;
};

namespace Id {
constexpr quint16 Bof = 0x0809, Eof = 0x000A, FilePass = 0x002F, DateMode = 0x0022, Format = 0x041E, Xf = 0x00E0,
                  BoundSheet = 0x0085, Formula = 0x0006, String = 0x0207, Continue = 0x003C, SharedFormula = 0x04BC,
                  Array = 0x0221, Table = 0x0236, SharedStrings = 0x00FC, LabelSst = 0x00FD;
}

struct Record {
    quint16 id = 0;
    QByteArray data;
};

// The records of the workbook stream from a position on: an id, a length and the data.
class Records {
public:
    Records(const QByteArray& stream, qsizetype at) : stream_(stream), at_(at) {}
    bool next(Record& r)
    {
        if (at_ + 4 > stream_.size())
            return false;
        r.id = u16(stream_, at_);
        const quint16 length = u16(stream_, at_ + 2);
        need(stream_, at_ + 4, length);
        r.data = stream_.mid(at_ + 4, length);
        at_ += 4 + length;
        return true;
    }
    // The next record when it continues the last one.
    bool nextContinue(Record& r)
    {
        const qsizetype at = at_;
        if (next(r) && r.id == Id::Continue)
            return true;
        at_ = at;
        return false;
    }

private:
    const QByteArray& stream_;
    qsizetype at_;
};

enum class DateKind { Date, DateTime, Time };

// What a number format shows of a number: a date, a time, both, or the number itself. Only the
// first section counts; quoted text, escaped characters, fills and brackets other than the
// elapsed [h], [m] and [s] say nothing about it.
std::optional<DateKind> kindOfCode(const QString& code)
{
    QString letters;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u';')
            break;
        else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            if (!inside.isEmpty() && inside.count(u'h') + inside.count(u'm') + inside.count(u's') == inside.size())
                letters += inside;
            i = end < 0 ? code.size() : end;
        } else
            letters += c.toLower();
    }
    letters.remove(QStringLiteral("general")).remove(QStringLiteral("am/pm")).remove(QStringLiteral("a/p"));
    const bool time = letters.contains(u'h') || letters.contains(u's');
    const bool date = letters.contains(u'y') || letters.contains(u'd') || (!time && letters.contains(u'm'));
    if (date && time)
        return DateKind::DateTime;
    if (date)
        return DateKind::Date;
    if (time)
        return DateKind::Time;
    return std::nullopt;
}

// The built-in formats that the file need not spell out, the Chinese ones among them.
std::optional<DateKind> kindOfBuiltIn(int format)
{
    auto in = [format](int from, int to) { return format >= from && format <= to; };
    if (in(14, 17) || in(27, 31) || format == 36 || in(50, 54) || in(57, 58))
        return DateKind::Date;
    if (format == 22)
        return DateKind::DateTime;
    if (in(18, 21) || in(32, 35) || in(45, 47) || in(55, 56))
        return DateKind::Time;
    return std::nullopt;
}

QVariant dateValue(double serial, DateKind kind, bool from1904)
{
    // The 1900 calendar counts a 29 February 1900 that never was: earlier days start a day later.
    const QDate epoch = from1904 ? QDate(1904, 1, 1) : serial < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const qint64 seconds = std::llround(serial * 86400.0);
    const qint64 days = seconds >= 0 ? seconds / 86400 : -((86399 - seconds) / 86400);
    const QDate day = epoch.addDays(days);
    const QTime time = QTime(0, 0).addSecs(int(seconds - days * 86400));
    switch (kind) {
    case DateKind::Date: return day;
    case DateKind::Time: return time;
    case DateKind::DateTime: break;
    }
    return QDateTime(day, time);
}

// The workbook globals: the date system, the number format of each cell style, the sheets.
struct Globals {
    bool biff8 = true;
    bool from1904 = false;
    std::map<int, QString> formats;     // number formats spelled out in the file
    std::vector<int> styleFormats;      // the number format of each cell style (XF)
    std::vector<std::pair<QString, quint32>> sheets;   // name and the position of its records
    std::vector<QByteArray> sharedStrings;             // the SST record and its continuations

    QVariant number(double value, quint16 style) const
    {
        if (style >= styleFormats.size())
            return value;
        const int format = styleFormats[style];
        const auto custom = formats.find(format);
        const std::optional<DateKind> kind = custom != formats.end() ? kindOfCode(custom->second) : kindOfBuiltIn(format);
        return kind ? dateValue(value, *kind, from1904) : QVariant(value);
    }
};

Globals readGlobals(const QByteArray& stream)
{
    Records records(stream, 0);
    Record r;
    if (!records.next(r) || r.id != Id::Bof || (u16(r.data, 0) != 0x0600 && u16(r.data, 0) != 0x0500))
        throw Broken{};
    Globals g;
    g.biff8 = u16(r.data, 0) == 0x0600;
    while (records.next(r) && r.id != Id::Eof) {
        switch (r.id) {
        case Id::FilePass:
            throw Broken{};   // encrypted
        case Id::DateMode:
            g.from1904 = u16(r.data, 0) == 1;
            break;
        case Id::Format:
            if (g.biff8)
                g.formats[u16(r.data, 0)] = chars(r.data, 5, u16(r.data, 2), u8(r.data, 4) & 1);
            else if (auto code = ascii(r.data, 3, u8(r.data, 2)))
                g.formats[u16(r.data, 0)] = *code;
            break;
        case Id::Xf:
            g.styleFormats.push_back(u16(r.data, 2));
            break;
        case Id::SharedStrings:
            g.sharedStrings = {r.data};
            for (Record more; records.nextContinue(more);)
                g.sharedStrings.push_back(more.data);
            break;
        case Id::BoundSheet:
            if (g.biff8)
                g.sheets.emplace_back(chars(r.data, 8, u8(r.data, 6), u8(r.data, 7) & 1), u32(r.data, 0));
            else
                g.sheets.emplace_back(ascii(r.data, 7, u8(r.data, 6)).value_or(QString()), u32(r.data, 0));
            break;
        default:
            break;
        }
    }
    return g;
}

// The text of a STRING record (a formula's text result), with the records that continue it.
std::optional<QString> stringResult(const Record& first, Records& records, bool biff8)
{
    const int count = u16(first.data, 0);
    if (!biff8)
        return ascii(first.data, 2, count);
    bool wide = u8(first.data, 2) & 1;
    QString text = chars(first.data, 3, std::min<int>(count, (first.data.size() - 3) / (wide ? 2 : 1)), wide);
    Record more;
    while (text.size() < count && records.nextContinue(more)) {
        wide = u8(more.data, 0) & 1;
        const int left = count - int(text.size());
        text += chars(more.data, 1, std::min<int>(left, (more.data.size() - 1) / (wide ? 2 : 1)), wide);
    }
    if (text.size() < count)
        return std::nullopt;
    return text;
}

// A text of the shared string table and the number of records its characters reach over.
struct SharedText {
    QString text;
    int records = 1;
};

// The texts stand one after another over the SST record and its continuations. Counts, rich
// text runs and extensions go on in the next record as they are; characters go on behind a
// byte that gives their width again.
std::vector<SharedText> sharedTexts(const std::vector<QByteArray>& parts)
{
    std::vector<SharedText> out;
    if (parts.empty())
        return out;
    size_t part = 0;
    qsizetype at = 8;   // behind the total and the unique count
    const auto nextPart = [&] {
        if (++part >= parts.size())
            throw Broken{};
        at = 0;
    };
    const auto bytes = [&](qsizetype n) {
        QByteArray b;
        while (b.size() < n) {
            if (at >= parts[part].size()) {
                nextPart();
                continue;
            }
            const qsizetype take = std::min(n - b.size(), parts[part].size() - at);
            b += parts[part].mid(at, take);
            at += take;
        }
        return b;
    };
    const quint32 count = u32(parts[0], 4);
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray head = bytes(3);
        const int length = u16(head, 0);
        const quint8 flags = u8(head, 2);
        const int runs = flags & 0x08 ? u16(bytes(2), 0) : 0;
        const quint32 extension = flags & 0x04 ? u32(bytes(4), 0) : 0;
        bool wide = flags & 1;
        SharedText t;
        while (t.text.size() < length) {
            if (at >= parts[part].size()) {
                nextPart();
                wide = u8(parts[part], 0) & 1;
                at = 1;
                ++t.records;
                continue;
            }
            const qsizetype fits = std::min<qsizetype>(length - t.text.size(), (parts[part].size() - at) / (wide ? 2 : 1));
            if (fits == 0)
                throw Broken{};
            t.text += chars(parts[part], at, int(fits), wide);
            at += fits * (wide ? 2 : 1);
        }
        bytes(qsizetype(runs) * 4 + extension);
        out.push_back(std::move(t));
    }
    return out;
}

// The text cells of a sheet: the index of each one's shared text.
std::map<Cell, quint32> textCells(const QByteArray& stream, quint32 position)
{
    std::map<Cell, quint32> out;
    Records records(stream, position);
    Record r;
    if (!records.next(r) || r.id != Id::Bof)
        throw Broken{};
    for (int depth = 1; depth > 0 && records.next(r);) {
        if (r.id == Id::Bof)
            ++depth;
        else if (r.id == Id::Eof)
            --depth;
        else if (depth == 1 && r.id == Id::LabelSst)
            out[{u16(r.data, 0), u16(r.data, 2)}] = u32(r.data, 6);
    }
    return out;
}

std::map<Cell, Formula> readSheet(const QByteArray& stream, const Globals& g, quint32 position)
{
    std::map<Cell, Formula> out;
    Records records(stream, position);
    Record r;
    if (!records.next(r) || r.id != Id::Bof)
        throw Broken{};
    Formula* awaitingText = nullptr;   // a text result comes in the STRING record after its formula
    for (int depth = 1; depth > 0 && records.next(r);) {
        if (r.id == Id::Bof)
            ++depth;
        else if (r.id == Id::Eof)
            --depth;
        if (depth != 1)
            continue;
        if (r.id == Id::String && awaitingText) {
            if (const auto text = stringResult(r, records, g.biff8))
                *awaitingText = {Formula::Read, *text};
            awaitingText = nullptr;
        } else if (r.id == Id::Formula) {
            Formula& f = out[{u16(r.data, 0), u16(r.data, 2)}];
            awaitingText = nullptr;
            if (u16(r.data, 12) != 0xFFFF)
                f = {Formula::Read, g.number(f64(r.data, 6), u16(r.data, 4))};
            else if (u8(r.data, 6) == 0)
                awaitingText = &f;
            else if (u8(r.data, 6) == 1)   // a truth value, read as FreeXL reads a typed one
                f = {Formula::Read, QVariant::fromValue<qint64>(u8(r.data, 8))};
            else if (u8(r.data, 6) == 2)
                f.state = Formula::Error;
            else if (u8(r.data, 6) == 3)
                f = {Formula::Read, QVariant()};
        } else if (r.id != Id::SharedFormula && r.id != Id::Array && r.id != Id::Table)
            awaitingText = nullptr;
    }
    return out;
}

// Walks the named sheet of a workbook with `walk`(stream, globals, position of the sheet's
// records); nothing when the file, its workbook stream or the sheet cannot be walked.
template <class Walk>
auto walkSheet(const QByteArray& file, const QString& sheetName, Walk walk) -> std::optional<decltype(walk(file, Globals(), 0))>
{
    try {
        const CompoundFile compound(file);
        std::optional<QByteArray> stream = compound.stream(QStringLiteral("Workbook"));
        if (!stream)
            stream = compound.stream(QStringLiteral("Book"));
        if (stream) {
            const Globals g = readGlobals(*stream);
            for (const auto& [name, position] : g.sheets)
                if (name.compare(sheetName, Qt::CaseInsensitive) == 0)
                    return walk(*stream, g, position);
        }
    } catch (const Broken&) {
    }
    return std::nullopt;
}

}

std::map<Cell, Formula> formulas(const QString& file, const QString& sheetName)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw Refused(QStringLiteral("无法读取文件“%1”。").arg(file));
    if (auto read = walkSheet(f.readAll(), sheetName, readSheet))
        return std::move(*read);
    throw Refused(QStringLiteral("“%1”的工作表“%2”无法读取。").arg(file, sheetName));
}

std::optional<LongText> longText(const QString& file, const QString& sheetName)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto found = walkSheet(f.readAll(), sheetName, [](const QByteArray& stream, const Globals& g, quint32 position) {
        const std::vector<SharedText> texts = sharedTexts(g.sharedStrings);
        const std::map<Cell, quint32> cells = textCells(stream, position);
        const auto text = [&texts](quint32 index) { return index < texts.size() ? &texts[index] : nullptr; };
        for (const auto& [cell, index] : cells) {
            const SharedText* t = text(index);
            if (!t || t->records <= 2)
                continue;
            const auto head = cells.find({0, cell.second});
            const SharedText* h = head == cells.end() ? nullptr : text(head->second);
            const QString heading = h ? h->text.trimmed() : QString();
            return std::optional<LongText>(
                LongText{cell, heading.isEmpty() ? QStringLiteral("F%1").arg(cell.second + 1) : heading, t->text.size()});
        }
        return std::optional<LongText>();
    });
    return found ? *found : std::nullopt;
}

}
