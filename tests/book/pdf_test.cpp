// The PDF the program writes, read back with poppler's and qpdf's tools: its chapters, words and
// tables against the pages they come from, its links and bookmarks, its fonts, its pictures' own
// bytes and alternative texts, its paper, its colours, and the same bytes every time.
#include "assets.h"
#include "bookcheck.h"
#include "bookmodel.h"
#include "forms.h"
#include "identity.h"
#include "pdf.h"
#include "picturescale.h"
#include "utf8.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QPalette>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace vostrel::test;
namespace forms = vostrel::forms;

// The order the README gives.
const vostrel::FormSpec *const kChapterOrder[] = {
    &forms::Overview, &forms::Features, &forms::Walkthrough, &forms::Locations, &forms::Gangs,
    &forms::Weapons,  &forms::Vehicles, &forms::Clothing,    &forms::Eating,    &forms::Cheats,
};

// Keeps what follows the first ": " in the page's caption, e.g. "Guide: Weapons" gives "Weapons";
// with no ": " indexOf gives -1, so mid(1) drops only the first character.
QString titleOf(const vostrel::FormSpec &page)
{
    const QString caption = vostrel::toQString(page.caption);
    return caption.mid(caption.indexOf(QLatin1String(": ")) + 2);
}

QStringList lines(const QString &text)
{
    QStringList out;
    // Each line is trimmed both for the emptiness check and for what is kept, so indentation from
    // pdftotext's layout never reaches a comparison.
    for (const QString &line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            out.append(line.trimmed());
    }
    return out;
}

// The environment of a run whose paper is A4 whatever the machine's locale.
QProcessEnvironment plainLocale()
{
    // Starts from noDisplay() and only adds LC_ALL, which overrides every other locale variable,
    // the paper one included.
    QProcessEnvironment environment = noDisplay();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// A page's lines as pdftotext lays them out, without blank ones. (Its plain output joins a word
// hyphenated at a page's last line with the page's number below it.)
QStringList pageLines(const QString &file, int page)
{
    // "-f" and "-l" name the same page, so exactly one page is extracted; "-" sends the text to
    // standard output, read here from the run's out bytes.
    return lines(QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")})
                                       .out));
}

// The guide is exported once for the whole suite; every test reads the same file and the qpdf JSON
// parsed from it, so the tests may run in any order but must not change the file.
class Pdf : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        // The export runs in plainLocale() so the paper is A4 regardless of the machine, which the
        // page-size check in the fonts test relies on.
        const Finished exported = run(programPath(), {QStringLiteral("--export"), file()}, plainLocale());
        // An ASSERT in a static set-up only returns from it, leaving s_json empty and
        // s_chapterPages unfilled for the tests that follow.
        ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
        s_json = qpdfJson(file());
        s_pages = s_json.value(QStringLiteral("pages")).toArray().size();
        // qpdf's "destpageposfrom1" is the bookmark's target page counted from 1; the vector holds
        // one entry per bookmark in outline order, which the tests take to be kChapterOrder's
        // order.
        for (const QJsonValue outline : s_json.value(QStringLiteral("outlines")).toArray())
            s_chapterPages.push_back(outline.toObject().value(QStringLiteral("destpageposfrom1")).toInt());
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    static QString file() { return s_folder->filePath(QStringLiteral("guide.pdf")); }

    // The pages of a chapter (from 1): from its bookmark's page to the next one's.
    static std::pair<int, int> pagesOf(std::size_t chapter)
    {
        // A chapter ends one page before the next bookmark's page, and the last chapter ends at
        // the document's last page; e.g. bookmarks on 3, 5 and 9 of 12 pages give chapter 1 pages
        // 5 to 8 and chapter 2 pages 9 to 12. chapter must be below s_chapterPages.size().
        const int last = chapter + 1 < s_chapterPages.size() ? s_chapterPages[chapter + 1] - 1 : s_pages;
        return {s_chapterPages[chapter], last};
    }

    static PageFacts factsOf(const vostrel::FormSpec *page)
    {
        // Returns a copy of the first topic page whose FormSpec pointer matches, comparing
        // addresses rather than contents.
        for (PageFacts &facts : topicPages()) {
            if (facts.page == page)
                return facts;
        }
        // With no match the result is a default PageFacts.
        return {};
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, which also
    // removes the exported files, again.pdf and letter.pdf included.
    static inline QTemporaryDir *s_folder = nullptr;
    static inline QJsonObject s_json;
    static inline int s_pages = 0;
    static inline std::vector<int> s_chapterPages;
};

TEST_F(Pdf, BookmarksOnePerChapterLeadToEachChaptersFirstPage)
{
    const QJsonArray outlines = s_json.value(QStringLiteral("outlines")).toArray();
    // One bookmark per chapter and no others, so the index i below addresses both kChapterOrder
    // and s_chapterPages.
    ASSERT_EQ(outlines.size(), std::size(kChapterOrder));
    for (std::size_t i = 0; i < std::size(kChapterOrder); ++i) {
        const QString title = titleOf(*kChapterOrder[i]);
        EXPECT_EQ(outlines.at(int(i)).toObject().value(QStringLiteral("title")).toString(), title);
        // The page's first non-blank line must be the chapter's title, which shows the bookmark
        // points to where the chapter starts and not a page early or late.
        const QStringList page = lines(pdfText(file(), s_chapterPages[i], s_chapterPages[i]));
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(page.front(), title) << "chapter " << i << " does not open its page";
    }
}

TEST_F(Pdf, ContentsLinksLeadToTheirChapters)
{
    QFile pdf(file());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so a "/URI" anywhere in the file fails the test, not only in a
    // link annotation.
    EXPECT_FALSE(pdf.readAll().contains("/URI")) << "a web link left";
    const QJsonArray pages = s_json.value(QStringLiteral("pages")).toArray();
    int links = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const QString page = pages.at(p).toObject().value(QStringLiteral("object")).toString();
        const QJsonObject pageDict = pdfObject(s_json, page).value(QStringLiteral("value")).toObject();
        // qpdf's JSON gives /Annots either as a reference to an array object (a string like "12 0
        // R") or as the array inline; both are read into one array of references.
        const QJsonArray annotations = pageDict.value(QStringLiteral("/Annots")).isString()
            ? pdfObject(s_json, pageDict.value(QStringLiteral("/Annots")).toString())
                  .value(QStringLiteral("value"))
                  .toArray()
            : pageDict.value(QStringLiteral("/Annots")).toArray();
        const Finished boxes = run(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(p + 1),
                                    QStringLiteral("-l"), QString::number(p + 1), file(), QStringLiteral("-")});
        // The fourth MediaBox number is the page's top edge in PDF units. It is used to flip the
        // link rectangle's bottom-up coordinates into pdftotext's top-down ones, assuming the box
        // starts at 0.
        const double height = pageDict.value(QStringLiteral("/MediaBox")).toArray().at(3).toDouble();
        for (const QJsonValue reference : annotations) {
            const QJsonObject link = pdfObject(s_json, reference.toString()).value(QStringLiteral("value")).toObject();
            if (link.value(QStringLiteral("/Subtype")).toString() != QLatin1String("/Link"))
                continue;
            ++links;
            EXPECT_FALSE(link.contains(QStringLiteral("/A"))) << "a link left as a web link";
            // The first element of /Dest is the target page's object reference, matched against
            // each page's "object" to get its number from 1.
            const QString target = link.value(QStringLiteral("/Dest")).toArray().at(0).toString();
            int targetPage = 0;
            for (int t = 0; t < pages.size(); ++t) {
                if (pages.at(t).toObject().value(QStringLiteral("object")).toString() == target)
                    targetPage = t + 1;
            }
            // A destination that matches no page leaves targetPage at 0 and stops the test.
            ASSERT_GT(targetPage, 0);
            // The words under the link: the chapter's title or its page number.
            const QJsonArray rect = link.value(QStringLiteral("/Rect")).toArray();
            const double left = rect.at(0).toDouble(), right = rect.at(2).toDouble();
            // Flipping swaps the edges: the rectangle's top y, rect[3], gives the smaller top-down
            // value. E.g. on an 842-point page, a rect from y=700 to y=712 becomes top 130 and
            // bottom 142.
            const double top = height - rect.at(3).toDouble(), bottom = height - rect.at(1).toDouble();
            static const QRegularExpression word(
                QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
            QStringList under;
            for (const QRegularExpressionMatch &m : word.globalMatch(QString::fromUtf8(boxes.out))) {
                // A word counts as under the link when the centre of its box lies strictly inside
                // the rectangle, so a word only touching the edge is not taken.
                const double x = (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2;
                const double y = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2;
                if (x > left && x < right && y > top && y < bottom)
                    under.append(m.captured(5));
            }
            const QString label = under.join(u' ');
            const QStringList opened = lines(pdfText(file(), targetPage, targetPage));
            ASSERT_FALSE(opened.isEmpty());
            // A contents entry has two links, its title and its page number, so the label is
            // either the target page's first line or that page's number.
            EXPECT_TRUE(label == opened.front() || label == QString::number(targetPage))
                << "the link over \"" << label.toStdString() << "\" opens page " << targetPage << ", which begins \""
                << opened.front().toStdString() << "\"";
        }
    }
    // Two links for each of the ten chapters gives 20, and any other /Link annotation on any page
    // changes the count.
    EXPECT_EQ(links, 2 * int(std::size(kChapterOrder))) << "each chapter's title and page number";
}

TEST_F(Pdf, EveryWordOfEveryTextIsInItsChapter)
{
    for (std::size_t i = 0; i < std::size(kChapterOrder); ++i) {
        const PageFacts page = factsOf(kChapterOrder[i]);
        SCOPED_TRACE(page.id.toStdString());
        const auto [first, last] = pagesOf(i);
        const QString title = titleOf(*page.page);
        // The title is part of the expected words because the chapter's first page prints it above
        // the texts.
        const QStringList text = wordsOf(title + u'\n' + page.texts.join(u'\n'));
        // The pages' lines without the running head and the page number, a word hyphenated at a
        // line's end joined again.
        QStringList body;
        for (int p = first; p <= last; ++p) {
            QStringList onPage = pageLines(file(), p);
            // Only pages after the chapter's first lose the running head; on the first page the
            // title is the heading and belongs to the expected words.
            if (p > first && !onPage.isEmpty() && onPage.front() == title)
                onPage.removeFirst();
            // The last non-blank line is dropped only when it equals that page's own number, so a
            // body line that happens to be a number stays.
            if (!onPage.isEmpty() && onPage.back() == QString::number(p))
                onPage.removeLast();
            body += onPage;
        }
        // The newline after a hyphen at a line's end is removed and the hyphen kept, so "some-"
        // and "thing" on two lines become the one token "some-thing" for wordsOf.
        static const QRegularExpression hyphenAtLineEnd(QStringLiteral("(\\w-)\n"));
        const QStringList printed = wordsOf(body.join(u'\n').replace(hyphenAtLineEnd, QStringLiteral("\\1")));
        EXPECT_EQ(missingWords(text, printed), QStringList()) << "words missing";
        // A set of the expected words: a printed word counts as added only when it is in none of
        // the texts; each unknown occurrence is listed, so a repeated stray word appears once per
        // occurrence.
        const std::set<QString> known(text.begin(), text.end());
        QStringList added;
        for (const QString &word : printed) {
            if (!known.count(word))
                added.append(word);
        }
        EXPECT_EQ(added, QStringList()) << "words added";
    }
}

TEST_F(Pdf, EveryTableRowIsThereAndHeaderRowsRepeatOnEachPage)
{
    for (std::size_t i = 0; i < std::size(kChapterOrder); ++i) {
        const PageFacts page = factsOf(kChapterOrder[i]);
        SCOPED_TRACE(page.id.toStdString());
        const auto [first, last] = pagesOf(i);
        // layout[k] holds the text of page first + k, which the header message relies on when it
        // reports a page.
        std::vector<QString> layout;
        for (int p = first; p <= last; ++p)
            layout.push_back(
                QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                                       QStringLiteral("-l"), QString::number(p), file(), QStringLiteral("-")})
                                      .out));
        // A row is there when one line holds its cells in order.
        const auto rowOn = [](const QStringList &row, const QString &text) {
            QStringList cells;
            for (const QString &cell : row)
                cells.append(QRegularExpression::escape(cell));
            // Cells are escaped so their characters match literally, joined by at least one
            // whitespace, and anchored to a whole line with only leading space allowed; e.g. cells
            // "Pistol" and "100" match the line "  Pistol     100" but not "Pistol 100 ammo".
            const QRegularExpression line(QStringLiteral("^\\s*") + cells.join(QStringLiteral("\\s+")) + u'$',
                                          QRegularExpression::MultilineOption);
            return line.match(text).hasMatch();
        };
        // Both checks use the same rowOn, so a row found for the first check counts for the second
        // too.
        for (const QString &text : page.texts) {
            const std::vector<QStringList> rows = tableRowsOf(text);
            for (const QStringList &row : rows) {
                EXPECT_TRUE(std::any_of(layout.begin(), layout.end(), [&](const QString &t) { return rowOn(row, t); }))
                    << "row missing: " << row.join(u'|').toStdString();
            }
            // A table with a header row (its first row of tabs; the cheats have none): each page
            // that shows one of its other rows shows the header too.
            if (rows.empty() || rows.front().size() < 2 || text.contains(QLatin1String(" = ")))
                continue;
            // Every page of the chapter is checked: one showing any row other than the first must
            // also show the first row.
            for (std::size_t p = 0; p < layout.size(); ++p) {
                const bool showsRows = std::any_of(rows.begin() + 1, rows.end(),
                                                   [&](const QStringList &row) { return rowOn(row, layout[p]); });
                if (showsRows) {
                    EXPECT_TRUE(rowOn(rows.front(), layout[p])) << "no header row on page " << first + int(p);
                }
            }
        }
    }
}

TEST_F(Pdf, EachPageButTheFirstTwoShowsItsNumberAndAChaptersPagesTheirTitle)
{
    // Counting starts at page 3, since the first two pages carry no number; an empty page stops
    // the test.
    for (int p = 3; p <= s_pages; ++p) {
        const QStringList page = pageLines(file(), p);
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(page.back(), QString::number(p)) << "page " << p;
    }
    for (std::size_t i = 0; i < std::size(kChapterOrder); ++i) {
        const auto [first, last] = pagesOf(i);
        // A chapter's first page is skipped, as it opens with the title as a heading, which the
        // bookmark test already checks.
        for (int p = first + 1; p <= last; ++p) {
            const QStringList page = pageLines(file(), p);
            ASSERT_FALSE(page.isEmpty());
            EXPECT_EQ(page.front(), titleOf(*kChapterOrder[i])) << "running head, page " << p;
        }
    }
}

TEST_F(Pdf, FontsAreEmbeddedAndTheDocumentNamesItsTitleAndAuthor)
{
    // The first two lines of pdffonts' output are its column heading and a rule, so mid(2) leaves
    // one line per font.
    const QStringList fonts = lines(QString::fromUtf8(run(QStringLiteral("pdffonts"), {file()}).out)).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        // Columns are counted from the right because font names and types can hold spaces; the
        // last five tokens are emb, sub, uni and the two-part object ID, so size - 5 is the
        // embedded column.
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "not embedded: " << font.toStdString();
    }
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {file()}).out);
    // pdfinfo pads each field name to a fixed column, so the spaces are part of the text searched
    // for.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           ") + QString::fromUtf8(vostrel::identity::ProductName)));
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          ") + QString::fromUtf8(vostrel::identity::Company)));
    // 595 by 842 points is A4, the paper plainLocale() gives the export.
    EXPECT_TRUE(info.contains(QLatin1String("Page size:       595 x 842 pts (A4)"))) << info.toStdString();
}

// The asset files of the book's pictures, by kind: the described pictures' twins and the splash's.
std::vector<QString> pictureFiles(const QString &suffix)
{
    // The splash's twin comes first, then each described picture's file; the suffix filter then
    // keeps one kind, so a test gets every picture of that kind.
    std::vector<QString> files{QString::fromStdString(vostrel::twinName(forms::Load.backPicture))};
    for (const PageFacts &page : topicPages()) {
        for (const auto &picture : page.describedPictures)
            files.push_back(picture.first);
    }
    std::erase_if(files, [&](const QString &file) { return !file.endsWith(suffix); });
    return files;
}

QByteArray assetBytes(const QString &file)
{
    return vostrel::readAsset(file.toStdString());
}

TEST_F(Pdf, JpegsKeepTheirOwnBytesAndGifsTheirOwnPixels)
{
    QTemporaryDir images;
    // "-j" writes each JPEG stream as a .jpg file byte for byte, and "-png" writes every other
    // image as a PNG, so the two kinds can be told apart by suffix.
    ASSERT_EQ(run(QStringLiteral("pdfimages"),
                  {QStringLiteral("-j"), QStringLiteral("-png"), file(), images.filePath(QStringLiteral("image"))})
                  .status,
              0);
    // Multisets compare contents and counts but not order, so a picture used twice must appear as
    // two equal streams.
    std::multiset<QByteArray> jpegs, extracted;
    for (const QString &jpeg : pictureFiles(QStringLiteral(".jpg")))
        jpegs.insert(assetBytes(jpeg));
    std::vector<QImage> pngs;
    for (const QFileInfo &found : QDir(images.path()).entryInfoList(QDir::Files, QDir::Name)) {
        QFile image(found.filePath());
        ASSERT_TRUE(image.open(QIODevice::ReadOnly));
        // Files are listed by name, which puts pdfimages' numbered outputs in a fixed order.
        if (found.suffix() == QLatin1String("jpg"))
            extracted.insert(image.readAll());
        else
            pngs.push_back(QImage(found.filePath()).convertToFormat(QImage::Format_RGB32));
    }
    // Equality of the two multisets means no JPEG was re-encoded, dropped or added.
    EXPECT_TRUE(extracted == jpegs) << extracted.size() << " JPEG streams, " << jpegs.size() << " JPEG pictures";

    const std::vector<QString> gifs = pictureFiles(QStringLiteral(".gif"));
    // Every non-JPEG image in the PDF must come from a GIF, so the counts must be equal.
    ASSERT_EQ(pngs.size(), gifs.size());
    for (const QString &gif : gifs) {
        QByteArray bytes = assetBytes(gif);
        QBuffer buffer(&bytes);
        // The GIF is decoded from memory with its format named, so the reader does not have to
        // guess it from the file name.
        const QImage pixels = QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_ARGB32);
        const auto samePixels = [&](const QImage &png) {
            if (png.size() != pixels.size())
                return false;
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    const QRgb pixel = pixels.pixel(x, y);
                    // Only fully opaque GIF pixels are compared, and only their RGB bits, since
                    // what a transparent pixel shows in the PDF depends on what it is drawn over.
                    if (qAlpha(pixel) == 255 && (png.pixel(x, y) & 0xFFFFFF) != (pixel & 0xFFFFFF))
                        return false;
                }
            }
            return true;
        };
        // The GIFs are matched to images by content, not by position, because the PDF's image
        // order need not follow the assets' order.
        const auto match = std::find_if(pngs.begin(), pngs.end(), samePixels);
        ASSERT_NE(match, pngs.end()) << gif.toStdString() << ": no image in the PDF has its pixels";
        // A matched image is removed so two identical GIFs need two images in the PDF.
        pngs.erase(match);
    }
}

// Each picture is drawn inside "/Span <</Alt (text)>> BDC /ImN Do EMC".
TEST_F(Pdf, EachPictureIsDrawnWithItsAlternativeText)
{
    // The captured text is the inside of a PDF literal string: any character but a parenthesis or
    // backslash, or a backslash with the character after it.
    static const QRegularExpression alt(
        QStringLiteral("/Span <</Alt \\(((?:[^()\\\\]|\\\\.)*)\\)>> BDC /Im\\d+\\s+Do EMC"));
    QStringList alts;
    for (const QJsonValue page : s_json.value(QStringLiteral("pages")).toArray()) {
        for (const QJsonValue contents : page.toObject().value(QStringLiteral("contents")).toArray()) {
            const QJsonObject stream
                = pdfObject(s_json, contents.toString()).value(QStringLiteral("stream")).toObject();
            // qpdf's JSON holds the stream data in base64; decoding as Latin-1 keeps each byte as
            // one character for the match.
            const QString data = QString::fromLatin1(
                QByteArray::fromBase64(stream.value(QStringLiteral("data")).toString().toLatin1()));
            for (const QRegularExpressionMatch &match : alt.globalMatch(data)) {
                QString text = match.captured(1);
                // A backslash and the character after it become that character, so "\(" gives "(".
                text.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
                alts.append(text);
            }
        }
    }
    QStringList described;
    for (const PageFacts &page : topicPages()) {
        for (const auto &picture : page.describedPictures)
            described.append(picture.second);
    }
    // Every described picture's sentence must be among the texts found in the content streams.
    EXPECT_EQ(missingWords(described, alts), QStringList()) << "pictures without their sentence";
    // One text more than the described pictures: the cover's.
    ASSERT_EQ(alts.size(), described.size() + 1) << "the pictures and the cover";
    // The one text not among the described sentences must be the cover's, and it may not be blank.
    const QStringList cover = missingWords(alts, described);
    ASSERT_EQ(cover.size(), 1);
    EXPECT_FALSE(cover.front().trimmed().isEmpty());
}

TEST_F(Pdf, IsTheSameBytesEveryTime)
{
    const QString again = s_folder->filePath(QStringLiteral("again.pdf"));
    // The second export uses the same environment as the first, so any difference in bytes comes
    // from the export itself.
    ASSERT_EQ(run(programPath(), {QStringLiteral("--export"), again}, plainLocale()).status, 0);
    QFile a(file()), b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll());
}

// A locale whose paper is Letter gets Letter. The locale is made for the test where the C library
// can make it; otherwise the test is skipped.
TEST_F(Pdf, PaperIsTheLocales)
{
    QTemporaryDir locales;
    const Finished made = run(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("en_US.UTF-8"))});
    // A failed localedef, or a run that made no locale folder, skips the test instead of failing
    // it.
    if (made.status != 0 || !QDir(locales.filePath(QStringLiteral("en_US.UTF-8"))).exists())
        GTEST_SKIP() << "localedef cannot make en_US.UTF-8 here: " << made.err.toStdString();
    QProcessEnvironment environment = noDisplay();
    // LC_ALL overrides LC_PAPER, so it is removed for LC_PAPER to take effect.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LOCPATH makes the C library look for locales in the temporary folder, where localedef wrote
    // en_US.UTF-8.
    environment.insert(QStringLiteral("LOCPATH"), locales.path());
    environment.insert(QStringLiteral("LC_PAPER"), QStringLiteral("en_US.UTF-8"));
    const QString letter = s_folder->filePath(QStringLiteral("letter.pdf"));
    ASSERT_EQ(run(programPath(),
                  {QStringLiteral("--page"), QStringLiteral("cheats"), QStringLiteral("--export"), letter}, environment)
                  .status,
              0);
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {letter}).out);
    // 612 by 792 points is Letter, against the 595 by 842 of A4 in the default export.
    EXPECT_TRUE(info.contains(QLatin1String("Page size:       612 x 792 pts (letter)"))) << info.toStdString();
}

// However dark the desktop's colours, the book is printed black on white.
TEST(PdfColours, BlackOnWhiteWhateverTheDesktopsScheme)
{
    // The desktop's palette is kept so it can be put back once the PDF is made.
    const QPalette before = QGuiApplication::palette();
    QPalette night = before;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        night.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        night.setColor(role, Qt::black);
    // The palette is set before pdfOf and restored right after it, so only the PDF's making sees
    // white text on black.
    QGuiApplication::setPalette(night);
    const QByteArray pdf = vostrel::book::pdfOf(vostrel::book::onePage(forms::Features));
    QGuiApplication::setPalette(before);

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    // The second page: text alone, no pictures.
    ASSERT_EQ(run(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("2"),
                   QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   file.fileName(), folder.filePath(QStringLiteral("page"))})
                  .status,
              0);
    // pdftoppm with "-singlefile" writes page.png without a page-number suffix.
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    int dark = 0, light = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const int grey = qGray(page.pixel(x, y));
            // A grey below 96 counts as dark and above 240 as light; pixels between, as at the
            // edges of letters, count as neither.
            dark += grey < 96;
            light += grey > 240;
        }
    }
    // Dark text on light paper: with the desktop's colours the text would be white on white, or
    // the paper black.
    const int all = page.width() * page.height();
    EXPECT_GT(light, all / 2) << "white paper";
    EXPECT_GT(dark, all / 200) << "black text";
    // The top-left corner lies in the margin, so it must be pure white paper.
    EXPECT_EQ(qGray(page.pixel(0, 0)), 255) << "the paper's corner";
}

} // namespace
