// The EPUB the program writes, read back as an e-reader would: epubcheck's judgement, the
// archive's first file, the metadata, the chapters' words, tables and pictures against the pages
// they come from, the stylesheet, and the same bytes every time.
#include "assets.h"
#include "bookcheck.h"
#include "identity.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace vostrel::test;

// What a chapter's XHTML holds: its title, the words of its body, its tables' rows (a row group's
// heading row aside) and its pictures.
struct ChapterFile {
    // The heading's text, read from the h1; it also opens `text`.
    QString title;
    // Every text of the body in document order, the title first with a newline after it.
    QString text;
    // Each row's cells in order; a row holding a cell with scope rowgroup is left out.
    std::vector<QStringList> rows;
    std::vector<std::pair<QString, QString>> pictures; // src, alt
};

// Reads the XHTML once as a stream. `element` is the name of the last tag opened and is emptied at
// any closing tag, so a cell's text is only what follows its th or td start and comes before the
// next tag. `row` gets one empty string per cell, and each text is appended to the last of them.
ChapterFile readChapter(const QByteArray &xhtml)
{
    ChapterFile chapter;
    QXmlStreamReader xml(xhtml);
    // Latches at the body's start tag, so the text of anything in the head, its title included,
    // never reaches `text`.
    bool inBody = false;
    QString element;
    QStringList row;
    bool groupRow = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            element = xml.name().toString();
            inBody = inBody || element == QLatin1String("body");
            if (element == QLatin1String("img"))
                chapter.pictures.emplace_back(xml.attributes().value(QLatin1String("src")).toString(),
                                              xml.attributes().value(QLatin1String("alt")).toString());
            // Each tr starts a fresh row and counts as an ordinary row until one of its cells says
            // otherwise.
            if (element == QLatin1String("tr")) {
                row.clear();
                groupRow = false;
            }
            if (element == QLatin1String("th") || element == QLatin1String("td")) {
                row.append(QString());
                // One cell with scope="rowgroup" marks the whole row, so a row whose th names a
                // group, such as "Head", is dropped at its end tag.
                groupRow = groupRow || xml.attributes().value(QLatin1String("scope")) == QLatin1String("rowgroup");
            }
            if (element == QLatin1String("h1")) {
                // readElementText consumes the heading's text and its end tag, so neither the
                // Characters case nor the EndElement case sees them; the title is therefore added
                // to `text` here, with a newline to keep it apart from the next words.
                chapter.title = xml.readElementText();
                chapter.text += chapter.title + u'\n';
            }
            break;
        case QXmlStreamReader::Characters:
            if (inBody) {
                chapter.text += xml.text();
                // The empty-row check keeps text that comes before a row's first cell out of any
                // cell.
                if (!row.isEmpty() && (element == QLatin1String("th") || element == QLatin1String("td")))
                    row.back() += xml.text();
            }
            break;
        case QXmlStreamReader::EndElement:
            // A row is kept at its end tag; rows are not kept apart by table, so every table of
            // the chapter lands in one list.
            if (xml.name() == QLatin1String("tr") && !groupRow)
                chapter.rows.push_back(row);
            element.clear();
            break;
        default:
            break;
        }
    }
    // A parse error fails the calling test without stopping it, and what was read up to that point
    // is still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return chapter;
}

class Epub : public ::testing::Test
{
protected:
    // Exports the whole book once for every test of the suite, with no display, and keeps its
    // bytes and the archive's files in the shared statics below.
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        const Finished exported = run(programPath(), {QStringLiteral("--export"), file()}, noDisplay());
        ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
        QFile epub(file());
        ASSERT_TRUE(epub.open(QIODevice::ReadOnly));
        s_bytes = epub.readAll();
        s_files = readZip(s_bytes);
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes its folder and every book written into it.
        delete s_folder;
        s_folder = nullptr;
    }

    // The .epub ending is what asks the program for an EPUB.
    static QString file() { return s_folder->filePath(QStringLiteral("Zivizerozo Zavev Vostrel.epub")); }

    static inline QTemporaryDir *s_folder = nullptr;
    static inline QByteArray s_bytes;
    static inline ZipFiles s_files;
};

// Judges both the whole book and a one-page book; the page's export runs with the caller's own
// environment, not with noDisplay().
TEST_F(Epub, EpubcheckFindsNoErrorAndNoWarning)
{
    const EpubCheck check = epubcheck(file());
    EXPECT_TRUE(check.clean) << check.report.toStdString();

    const QString page = s_folder->filePath(QStringLiteral("weapons.epub"));
    ASSERT_EQ(
        run(programPath(), {QStringLiteral("--page"), QStringLiteral("weapons"), QStringLiteral("--export"), page})
            .status,
        0);
    const EpubCheck pageCheck = epubcheck(page);
    EXPECT_TRUE(pageCheck.clean) << pageCheck.report.toStdString();
}

TEST_F(Epub, StartsWithItsMimetypeStoredAndReadsBackWhole)
{
    EXPECT_TRUE(s_files.problem.isEmpty()) << s_files.problem.toStdString();
    // A ZIP local header is 30 bytes, then the name, then the data: 30, plus 8 for "mimetype",
    // plus 20 for "application/epub+zip", makes 58.
    ASSERT_GE(s_bytes.size(), 58);
    EXPECT_TRUE(s_bytes.startsWith("PK\x03\x04"));
    // Offset 8 holds the low byte of the header's compression method.
    EXPECT_EQ(s_bytes.at(8), 0) << "the mimetype is stored, not compressed";
    // Offset 28 holds the low byte of the extra field's length; with none, the name starts right
    // at 30 and the data right after it.
    EXPECT_EQ(s_bytes.at(28), 0) << "no extra field";
    EXPECT_EQ(s_bytes.mid(30, 8), QByteArrayLiteral("mimetype"));
    EXPECT_EQ(s_bytes.mid(38, 20), QByteArrayLiteral("application/epub+zip"));
}

TEST_F(Epub, MetadataNamesTheGuideItsMakerAndItsAccessibility)
{
    // Each entry is looked for as a literal substring, so order and surrounding text are free, but
    // spacing and quoting must match exactly.
    const QString package = QString::fromUtf8(s_files.data.value(QStringLiteral("EPUB/package.opf")));
    ASSERT_FALSE(package.isEmpty());
    const QString released = QString::fromLatin1(vostrel::identity::ReleaseDate);
    // The modified time is the release date at midnight UTC; the summary is checked only for its
    // opening tag, so any text may follow it.
    const QStringList expected = {
        QStringLiteral("<dc:title>%1</dc:title>").arg(QString::fromUtf8(vostrel::identity::ProductName)),
        QStringLiteral("<dc:creator>%1</dc:creator>").arg(QString::fromUtf8(vostrel::identity::Company)),
        QStringLiteral("<dc:language>en</dc:language>"),
        QStringLiteral("<meta property=\"dcterms:modified\">%1T00:00:00Z</meta>").arg(released),
        QStringLiteral("CC BY 4.0"),
        QStringLiteral("<meta property=\"schema:accessMode\">textual</meta>"),
        QStringLiteral("<meta property=\"schema:accessMode\">visual</meta>"),
        QStringLiteral("<meta property=\"schema:accessibilityFeature\">alternativeText</meta>"),
        QStringLiteral("<meta property=\"schema:accessibilityFeature\">structuralNavigation</meta>"),
        QStringLiteral("<meta property=\"schema:accessibilityFeature\">tableOfContents</meta>"),
        QStringLiteral("<meta property=\"schema:accessibilityHazard\">none</meta>"),
        QStringLiteral("<meta property=\"schema:accessibilitySummary\">"),
    };
    for (const QString &entry : expected)
        EXPECT_TRUE(package.contains(entry)) << entry.toStdString();
    // 36 characters is a UUID's text form, 8-4-4-4-12 hex digits with four hyphens, though the
    // class allows any mix of the two.
    const QRegularExpression identifier(
        QStringLiteral("<dc:identifier id=\"book-id\">urn:uuid:[0-9a-f-]{36}</dc:identifier>"));
    EXPECT_TRUE(identifier.match(package).hasMatch());
    // A navigation document and an NCX.
    EXPECT_TRUE(package.contains(QLatin1String("properties=\"nav\"")));
    EXPECT_TRUE(s_files.data.contains(QStringLiteral("EPUB/toc.ncx")));
}

TEST_F(Epub, EveryPageIsAChapterWithEveryWordItsTablesAndItsDescribedPictures)
{
    // Each page of the guide's layouts must have a chapter named by its lower-case id.
    for (const auto &page : topicPages()) {
        SCOPED_TRACE(page.id.toStdString());
        const QByteArray xhtml = s_files.data.value(QStringLiteral("EPUB/%1.xhtml").arg(page.id));
        ASSERT_FALSE(xhtml.isEmpty());
        const ChapterFile chapter = readChapter(xhtml);

        EXPECT_TRUE(page.caption.endsWith(u' ' + chapter.title)) << "the title is the window's";
        // The chapter's text begins with its title, so the expected words take the title too;
        // missing words are checked both ways, which makes the two multisets equal, counts
        // included.
        const QStringList want = wordsOf(chapter.title + u'\n' + page.texts.join(u'\n'));
        const QStringList got = wordsOf(chapter.text);
        EXPECT_EQ(missingWords(want, got), QStringList()) << "words missing";
        EXPECT_EQ(missingWords(got, want), QStringList()) << "words added";

        std::vector<QStringList> rows;
        for (const QString &text : page.texts) {
            const auto of = tableRowsOf(text);
            rows.insert(rows.end(), of.begin(), of.end());
        }
        // Rows from all of a page's texts are pooled and both lists sorted, since the test checks
        // only which rows appear, not their order or which table holds them.
        auto gotRows = chapter.rows;
        std::sort(rows.begin(), rows.end());
        std::sort(gotRows.begin(), gotRows.end());
        EXPECT_EQ(gotRows, rows) << "table rows";

        // Checking the count first means no extra or undescribed picture may appear.
        ASSERT_EQ(chapter.pictures.size(), page.describedPictures.size());
        for (const auto &[twin, description] : page.describedPictures) {
            // A picture is found by its alt text alone, and the first match is taken, so two
            // pictures with the same description both resolve to one.
            const auto shown = std::find_if(chapter.pictures.begin(), chapter.pictures.end(),
                                            [&](const auto &picture) { return picture.second == description; });
            ASSERT_NE(shown, chapter.pictures.end()) << "no picture described as: " << description.toStdString();
            QFile asset(vostrel::assetResourcePath(twin.toStdString()));
            ASSERT_TRUE(asset.open(QIODevice::ReadOnly)) << twin.toStdString();
            // src is relative to the EPUB folder in the archive, so it is joined to that prefix to
            // find the stored bytes.
            EXPECT_EQ(s_files.data.value(QStringLiteral("EPUB/") + shown->first), asset.readAll())
                << twin.toStdString() << " is not kept byte for byte";
        }
    }
}

TEST_F(Epub, StylesheetLeavesFontsAndColoursToTheReader)
{
    const QString css = QString::fromUtf8(s_files.data.value(QStringLiteral("EPUB/style.css")));
    ASSERT_FALSE(css.isEmpty());
    // Matches a property name of font…, color or background… before a colon, at the start or after
    // ;, { or white space: "p { color: red }" matches on " color:", while "border-color:" does
    // not, as a hyphen stands before it.
    const QRegularExpression fontOrColour(QStringLiteral("(^|[;{\\s])(font[-a-z]*|color|background[-a-z]*)\\s*:"));
    EXPECT_FALSE(fontOrColour.match(css).hasMatch()) << css.toStdString();
    // Inline styles would bring fonts and colours back, so no chapter file may hold a style
    // attribute.
    for (const QString &name : s_files.names) {
        if (name.endsWith(QLatin1String(".xhtml"))) {
            EXPECT_FALSE(s_files.data.value(name).contains("style=")) << name.toStdString();
        }
    }
}

TEST_F(Epub, IsTheSameBytesEveryTime)
{
    const QString again = s_folder->filePath(QStringLiteral("again.epub"));
    // A second export, to another name and with the caller's own environment, must give the same
    // bytes, so nothing in the book may vary with the run, the file's name or the display.
    ASSERT_EQ(run(programPath(), {QStringLiteral("--export"), again}).status, 0);
    QFile file(again);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == s_bytes);
}

} // namespace
