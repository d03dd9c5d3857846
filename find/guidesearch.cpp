/*
 * Decodes and folds each text panel's text once, then scans the folded copies for every search and
 * cuts a readable line around each kept match. The constructor fills the sources page by page,
 * each page's panels in tab order. find walks them in that same order, so hits, totals and page
 * counts follow it. snippet applies a hit's offsets, found in the folded text, to the plain text
 * of the same source.
 */
#include "guidesearch.h"

#include "assets.h"

#include <algorithm>

namespace vostrel {

namespace {

// How much of a long line a snippet keeps on either side of its match.
constexpr qsizetype kContextBefore = 60;
constexpr qsizetype kContextAfter = 80;

} // namespace

GuideSearch::GuideSearch(std::span<const FormSpec *const> pages)
{
    for (const FormSpec *page : pages) {
        std::vector<const ControlSpec *> panels;
        for (const ControlSpec *control : page->controls) {
            if (control->kind == ControlKind::TextBox)
                panels.push_back(control);
        }
        // Stable, so panels sharing a tab index keep the order the page declares them in.
        std::stable_sort(panels.begin(), panels.end(), [](const ControlSpec *a, const ControlSpec *b) {
            return a->keyboard.tabIndex < b->keyboard.tabIndex;
        });
        for (const ControlSpec *panel : panels) {
            // A text that can't be read throws out of the constructor, and no search is made.
            Source source{page, panel, loadPageText(panel->text), {}};
            source.folded = foldForSearch(source.text);
            m_sources.push_back(std::move(source));
        }
    }
}

GuideSearch::Results GuideSearch::find(QStringView typed, std::size_t keep) const
{
    const TextMatcher matcher(typed);
    Results results;
    results.length = matcher.length();
    if (matcher.isEmpty())
        return results;
    const FormSpec *lastPage = nullptr;
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        const Source &source = m_sources[i];
        for (qsizetype at = matcher.next(source.folded, 0); at >= 0;
             at = matcher.next(source.folded, at + results.length)) {
            // Only the first `keep` hits are stored; total and pages go on counting past them.
            if (results.hits.size() < keep)
                results.hits.push_back({int(i), at});
            ++results.total;
            // A page's sources sit next to each other, so each page is counted once.
            if (source.page != lastPage) {
                lastPage = source.page;
                ++results.pages;
            }
        }
    }
    return results;
}

GuideSearch::Snippet GuideSearch::snippet(const Hit &hit, qsizetype length) const
{
    const QString &text = source(hit.source).text;
    const qsizetype end = hit.start + length;
    // With no newline before the match, lastIndexOf gives -1, and the line starts at 0.
    qsizetype lineStart = hit.start > 0 ? text.lastIndexOf(u'\n', hit.start - 1) + 1 : 0;
    qsizetype lineEnd = text.indexOf(u'\n', end);
    if (lineEnd < 0)
        lineEnd = text.size();
    // Cut a long paragraph at a space, so that no word shows in part, and say so.
    QString cutBefore;
    QString cutAfter;
    // With a match at 100 on a line starting at 0, the search for a space begins at 40. A space at
    // 45 makes the line start at 46.
    if (hit.start - lineStart > kContextBefore) {
        const qsizetype space = text.indexOf(u' ', hit.start - kContextBefore);
        lineStart = space >= 0 && space < hit.start ? space + 1 : hit.start - kContextBefore;
        cutBefore = QStringLiteral("\u2026");
    }
    if (lineEnd - end > kContextAfter) {
        const qsizetype space = text.lastIndexOf(u' ', end + kContextAfter);
        // With no space after the match within reach, the line is cut hard at end + 80, possibly
        // mid-word.
        lineEnd = space > end ? space : end + kContextAfter;
        cutAfter = QStringLiteral("\u2026");
    }
    // Tabs align columns in a panel; in one line of a list they are spaces, and a line's indent
    // means nothing.
    QString before = text.mid(lineStart, hit.start - lineStart).replace(u'\t', u' ');
    QString after = text.mid(end, lineEnd - end).replace(u'\t', u' ');
    // Strips the indent and trailing blanks, after the tabs have become spaces.
    qsizetype blank = 0;
    while (blank < before.size() && before.at(blank).isSpace())
        ++blank;
    before.remove(0, blank);
    while (!after.isEmpty() && after.back().isSpace())
        after.chop(1);
    return {cutBefore + before, text.mid(hit.start, length).replace(u'\t', u' '), after + cutAfter};
}

} // namespace vostrel
