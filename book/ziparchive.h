#pragma once

// A ZIP archive written byte for byte the same for the same files: each file's time is the one
// given, the files stay in the order added, and deflated data comes from zlib at a fixed level.
// No extra fields, no data descriptors, no comments: what an EPUB container asks for.

#include <QByteArray>
#include <QDate>
#include <QString>

namespace vostrel::book {

class ZipArchive final
{
public:
    // Every file of the archive is dated this day, at midnight.
    explicit ZipArchive(QDate date);

    // Adds a file as it is (what is compressed already, and an EPUB's mimetype).
    void addStored(const QString &name, const QByteArray &data);
    // Adds a file compressed.
    void addDeflated(const QString &name, const QByteArray &data);

    // The archive: the files in the order added, then the central directory.
    QByteArray finish();

private:
    void add(const QString &name, const QByteArray &data, bool deflate);

    QByteArray m_archive;
    QByteArray m_directory;
    quint16 m_dosDate = 0;
    quint16 m_entries = 0;
};

} // namespace vostrel::book
