// The matching that the find bar and the find window share.
#include "forms.h"
#include "guidesearch.h"
#include "guitest.h"
#include "textsearch.h"

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

TEST(TextMatcher, FindsWhatWasTypedIgnoringCaseAndKindOfBlank)
{
    const struct {
        const char16_t *text;
        const char16_t *typed;
        std::vector<qsizetype> starts;
    } cases[] = {
        {u"The Drumline .45 and the DRUMLINE", u"drumline", {4, 25}},
        {u"The Drumline .45 and the DRUMLINE", u"DrUmLiNe .45", {4}},
        {u"Price\t$5\u00A0each", u"price $5 each", {0}}, // a tab and a no-break space as typed spaces
        {u"aaaa", u"aa", {0, 2}},                        // matches do not overlap
        {u"Brask 9", u"", {}},                           // nothing typed, nothing found
        {u"Brask 9", u"Brask 99", {}},
        {u"first line\nsecond", u"line\nsecond", {6}},
        {u"first line\u2029second", u"line\nsecond", {6}}, // the document's paragraph separator
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " / " + QString::fromUtf16(c.typed).toStdString());
        const TextMatcher matcher{QString::fromUtf16(c.typed)};
        const QString folded = foldForSearch(text);
        ASSERT_EQ(folded.size(), text.size());
        EXPECT_EQ(matcher.all(folded), c.starts);
        for (qsizetype start : c.starts) // the match is the same stretch of the text itself
            EXPECT_EQ(foldForSearch(QStringView(text).mid(start, matcher.length())),
                      foldForSearch(QString::fromUtf16(c.typed)));
    }
    const TextMatcher matcher(u"line");
    EXPECT_EQ(matcher.next(u"line", 5), -1) << "from beyond the end";
    EXPECT_EQ(matcher.next(u"line", -1), -1);
}

TEST(TextMatcher, FoldingKeepsEveryCharacterInItsPlace)
{
    // A match's position in the folded text is its position in the panel's document only if no
    // character folds to more or fewer than one.
    QString all;
    for (char32_t c = 1; c < 0x110000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        all.append(QString::fromUcs4(&c, 1));
    }
    EXPECT_EQ(foldForSearch(all).size(), all.size());
}

TEST(GuideSearch, SnippetIsTheLineAroundTheMatchWithTheMatchAsWritten)
{
    const GuideSearch search(forms::Vostrel.pages);
    const GuideSearch::Results results = search.find(u"the", 400);
    ASSERT_GT(results.total, 400) << "a word common enough to reach the cap";
    EXPECT_EQ(results.hits.size(), 400u);
    for (const GuideSearch::Hit &hit : results.hits) {
        const QString &text = search.source(hit.source).text;
        const GuideSearch::Snippet snippet = search.snippet(hit, results.length);
        EXPECT_EQ(snippet.match, text.mid(hit.start, results.length));
        EXPECT_FALSE(snippet.before.contains(u'\n') || snippet.after.contains(u'\n')) << "one line";
        EXPECT_LE(snippet.before.size() + snippet.after.size(), 160) << "a long paragraph is cut";
        // What stands beside the match is what the text has there, tabs shown as spaces.
        QString before = snippet.before;
        before.remove(u'\u2026');
        EXPECT_TRUE(QString(text.mid(0, hit.start)).replace(u'\t', u' ').endsWith(before)) << before.toStdString();
    }
}

} // namespace
} // namespace vostrel::test
