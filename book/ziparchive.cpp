/*
 * Builds a ZIP archive in two buffers. add() appends each file's local header, name and data to
 * m_archive, and at the same time writes that file's central directory record to m_directory.
 * finish() joins the two buffers and appends the end record, which gives the entry count, the
 * directory's size and its offset. Both record kinds take their shared fields from one lambda, so
 * they cannot disagree.
 */
#include "ziparchive.h"

#include <QtEndian>

#include <stdexcept>

#include <zlib.h>

namespace vostrel::book {

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kDirectoryHeader = 0x02014b50;
constexpr quint32 kDirectoryEnd = 0x06054b50;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
constexpr quint16 kVersionStored = 10;   // 1.0: what a reader needs for stored files
constexpr quint16 kVersionDeflated = 20; // 2.0: for deflated ones

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Raw deflate (no zlib header): what a ZIP entry holds.
QByteArray deflated(const QByteArray &data)
{
    // Zero-initialised, so zlib uses its default allocator.
    z_stream stream{};
    // Negative window bits ask for raw deflate with no zlib header or trailer, as a ZIP entry
    // holds it.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib could not start compressing");
    // deflateBound is the worst-case output size, so one deflate call with Z_FINISH must end the
    // stream; any other result means it failed.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("zlib could not compress");
    // Cuts the buffer down from the worst-case size to what was actually written.
    out.truncate(qsizetype(stream.total_out));
    return out;
}

} // namespace

ZipArchive::ZipArchive(QDate date)
    : m_dosDate(quint16((date.year() - 1980) << 9 | date.month() << 5 | date.day()))
{
}

void ZipArchive::addStored(const QString &name, const QByteArray &data)
{
    add(name, data, false);
}

void ZipArchive::addDeflated(const QString &name, const QByteArray &data)
{
    add(name, data, true);
}

void ZipArchive::add(const QString &name, const QByteArray &data, bool deflate)
{
    const QByteArray fileName = name.toUtf8();
    const QByteArray stored = deflate ? deflated(data) : data;
    // The CRC is taken over the uncompressed data, which is what a reader checks after inflating.
    // crc32(0, nullptr, 0) yields the starting value.
    const quint32 crc
        = quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    // Taken before this file's header is appended, so the directory record points at the header's
    // first byte.
    const quint32 offset = quint32(m_archive.size());
    const quint16 version = deflate ? kVersionDeflated : kVersionStored;
    const auto common = [&](QByteArray &out) {
        put16(out, version);
        put16(out, 0); // flags
        put16(out, deflate ? kDeflated : kStored);
        put16(out, 0); // time: midnight
        put16(out, m_dosDate);
        put32(out, crc);
        put32(out, quint32(stored.size()));
        put32(out, quint32(data.size()));
        put16(out, quint16(fileName.size()));
        put16(out, 0); // no extra field
    };

    put32(m_archive, kLocalHeader);
    common(m_archive);
    m_archive += fileName;
    m_archive += stored;

    put32(m_directory, kDirectoryHeader);
    put16(m_directory, version); // made by: MS-DOS attributes, this version
    common(m_directory);
    put16(m_directory, 0); // no comment
    put16(m_directory, 0); // disk
    put16(m_directory, 0); // internal attributes
    put32(m_directory, 0); // external attributes
    put32(m_directory, offset);
    m_directory += fileName;
    ++m_entries;
}

QByteArray ZipArchive::finish()
{
    // Works on a copy, so the buffers stay unchanged and calling finish again gives the same
    // bytes.
    QByteArray out = m_archive;
    const quint32 directoryAt = quint32(out.size());
    out += m_directory;
    put32(out, kDirectoryEnd);
    put16(out, 0); // this disk
    put16(out, 0); // the directory's disk
    // The same count twice: the entries on this disk and the entries in total.
    put16(out, m_entries);
    put16(out, m_entries);
    put32(out, quint32(m_directory.size()));
    put32(out, directoryAt);
    put16(out, 0); // no comment
    return out;
}

} // namespace vostrel::book
