/*
 * Helpers for the book tests: they gather each topic page's facts from the form specs, compare
 * texts word by word, split tables, run external programs and read what those programs produce.
 * readZip unpacks an archive with zlib from its central directory and collects size or checksum
 * mismatches in problem rather than stopping. epubcheck, qpdfJson and pdfText all go through
 * run(), which gives a child two minutes. A missing tool shows up as an empty result or, for
 * epubcheck, as an unclean report that says what to install.
 */
#include "bookcheck.h"

#include "assets.h"
#include "forms.h"
#include "picturescale.h"
#include "utf8.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <zlib.h>

namespace vostrel::test {

std::vector<PageFacts> topicPages()
{
    std::vector<PageFacts> pages;
    // One PageFacts per page, in the form's order, carrying its lowercased name and its caption.
    for (const FormSpec *page : forms::Vostrel.pages) {
        PageFacts facts{page, toQString(page->name).toLower(), toQString(page->caption), {}, {}};
        std::vector<const ControlSpec *> panels;
        for (const ControlSpec *control : page->controls) {
            if (control->kind == ControlKind::TextBox)
                panels.push_back(control);
            // An image is kept only when it has a screen-reader description, keyed by the twinName
            // of its picture.
            if (control->kind == ControlKind::Image && !control->screenReader.description.empty())
                facts.describedPictures.emplace_back(toQString(twinName(control->picture)),
                                                     toQString(control->screenReader.description));
        }
        // Panels are appended in tab order, so of panels with tab indices 2 and 1, the one
        // declared second comes first.
        std::sort(panels.begin(), panels.end(),
                  [](auto *a, auto *b) { return a->keyboard.tabIndex < b->keyboard.tabIndex; });
        for (const ControlSpec *panel : panels)
            facts.texts.append(loadPageText(panel->text));
        pages.push_back(std::move(facts));
    }
    return pages;
}

QStringList wordsOf(QString text)
{
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    // Hyphens are removed before matching, so "Walkthrough-Guide" counts as the single word
    // WalkthroughGuide.
    text.remove(u'-');
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(text))
        words.append(match.captured());
    return words;
}

QStringList missingWords(const QStringList &a, const QStringList &b)
{
    // b's words are counted as a multiset, and each word of a uses one up or, when none is left,
    // counts as missing. With a = the, the, cat and b = the, the result is "cat x1", "the x1".
    QHash<QString, int> count;
    for (const QString &word : b)
        ++count[word];
    QHash<QString, int> missing;
    for (const QString &word : a) {
        if (count.value(word) > 0)
            --count[word];
        else
            ++missing[word];
    }
    QStringList out;
    for (auto it = missing.cbegin(); it != missing.cend(); ++it)
        out.append(QStringLiteral("%1 x%2").arg(it.key()).arg(it.value()));
    // Sorted because QHash order is unspecified; this keeps failure messages stable.
    out.sort();
    return out;
}

std::vector<QStringList> tableRowsOf(const QString &text)
{
    static const QRegularExpression cheat(QStringLiteral("^(\\S+) = (.+)$"));
    std::vector<QStringList> rows;
    for (const QString &line : text.split(u'\n')) {
        const QStringList cells = line.split(u'\t', Qt::SkipEmptyParts);
        // A line is a row when splitting at tabs gives more than one cell, unless it starts with a
        // tab or a quote.
        const bool tabbed = !line.startsWith(u'\t') && !line.startsWith(u'"') && cells.size() > 1;
        if (tabbed)
            rows.push_back(cells);
        else if (const QRegularExpressionMatch match = cheat.match(line); match.hasMatch())
            rows.push_back({match.captured(1), match.captured(2)});
    }
    return rows;
}

QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vostrel");
}

Finished run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished result;
    // A child that can't start or runs past two minutes is killed, and it is reported only in err.
    if (!process.waitForStarted() || !process.waitForFinished(120'000)) {
        process.kill();
        process.waitForFinished();
        result.err = "did not start or did not end: " + process.errorString().toUtf8();
        return result;
    }
    // A crash reads as -1, so it never passes for exit code 0.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QProcessEnvironment noDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables, the children find no display to open.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

namespace {

// A little-endian number of `size` bytes at a place in the archive; 0 beyond its end.
quint32 number(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    // Reads from the last byte down, so bytes 34 12 at size 2 give 0x1234. Bytes past the end
    // count as zero, which makes a truncated archive read as zeros instead of out of range.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | (at + i < bytes.size() ? quint8(bytes.at(at + i)) : 0);
    return value;
}

quint32 at32(const QByteArray &bytes, qsizetype at)
{
    return number(bytes, at, 4);
}

quint16 at16(const QByteArray &bytes, qsizetype at)
{
    return quint16(number(bytes, at, 2));
}

QByteArray inflated(const QByteArray &raw, qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits make zlib read raw deflate data with no header.
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw.constData()));
    stream.avail_in = uInt(raw.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // A single Z_FINISH call into a buffer of the declared size; any outcome other than the
    // stream's end, such as data that doesn't fit, gives an empty array.
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

} // namespace

ZipFiles readZip(const QByteArray &archive)
{
    ZipFiles files;
    const qsizetype end = archive.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0) {
        files.problem = QStringLiteral("no end of central directory");
        return files;
    }
    // The directory's start and its entry count come from the end record.
    qsizetype entry = at32(archive, end + 16);
    for (int i = 0; i < at16(archive, end + 10); ++i) {
        if (at32(archive, entry) != 0x02014b50) {
            files.problem = QStringLiteral("a broken central directory");
            return files;
        }
        const quint16 method = at16(archive, entry + 10);
        const quint32 crc = at32(archive, entry + 16);
        const quint32 packed = at32(archive, entry + 20);
        const quint32 size = at32(archive, entry + 24);
        const quint16 nameLength = at16(archive, entry + 28);
        const qsizetype local = at32(archive, entry + 42);
        const QString name = QString::fromUtf8(archive.mid(entry + 46, nameLength));
        // Data follows the local header's 30 fixed bytes plus that header's own name and extra
        // lengths, which may differ from the directory's.
        const qsizetype data = local + 30 + at16(archive, local + 26) + at16(archive, local + 28);
        const QByteArray raw = archive.mid(data, packed);
        // Method 0 is used as stored; every other method is inflated.
        const QByteArray bytes = method == 0 ? raw : inflated(raw, size);
        // Mismatches are collected and reading goes on, so a single report names every bad entry.
        if (quint32(bytes.size()) != size
            || crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())) != crc)
            files.problem += QStringLiteral("%1 does not read back; ").arg(name);
        files.names.append(name);
        files.data.insert(name, bytes);
        // The next entry follows 46 fixed bytes, then the name, the extra field and the comment.
        entry += 46 + nameLength + at16(archive, entry + 30) + at16(archive, entry + 32);
    }
    return files;
}

EpubCheck epubcheck(const QString &file)
{
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    const QString jar = QStringLiteral("/usr/share/java/epubcheck.jar");
    if (java.isEmpty() || !QFile::exists(jar))
        return {false,
                QStringLiteral("epubcheck and a Java runtime are not installed (tools/bootstrap.sh installs them)")};
    const Finished checked = run(java, {QStringLiteral("-jar"), jar, file});
    const QString report = QString::fromUtf8(checked.out + checked.err);
    // Clean needs exit code 0 and the success line, looked for in stdout and stderr together.
    const bool clean = checked.status == 0 && report.contains(QLatin1String("No errors or warnings detected"));
    return {clean, report};
}

QJsonObject qpdfJson(const QString &file)
{
    const Finished json
        = run(QStringLiteral("qpdf"),
              {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), QStringLiteral("--json-key=pages"),
               QStringLiteral("--json-key=outlines"), QStringLiteral("--json-stream-data=inline"), file});
    // Output that isn't a JSON object, as when qpdf can't run, gives an empty object.
    return QJsonDocument::fromJson(json.out).object();
}

QJsonObject pdfObject(const QJsonObject &json, const QString &reference)
{
    // The second element of the qpdf array holds objects keyed "obj:" plus a reference, so "3 0 R"
    // is looked up as "obj:3 0 R"; an absent one gives an empty object.
    return json.value(QStringLiteral("qpdf"))
        .toArray()
        .at(1)
        .toObject()
        .value(QStringLiteral("obj:") + reference)
        .toObject();
}

QString pdfText(const QString &file, int first, int last)
{
    // Pages first to last, both included, written to standard output because of the final "-".
    return QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
                                  QString::number(last), file, QStringLiteral("-")})
                                 .out);
}

} // namespace vostrel::test
