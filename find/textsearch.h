#pragma once

// The one way the guide matches what the reader types against a text: ignoring case, a blank
// typed as a space matching any blank the text shows (a space, a tab, a no-break space). Both the
// find bar of a text panel and the find window use it, so they agree on every match.
//
// Matching works on a folded copy of the text that keeps every character where it was: a match
// at position p of the folded text is the same stretch of the text at p, and the same position in
// the text panel's document that shows it.

#include <QString>
#include <QStringView>

#include <vector>

namespace vostrel {

// The text as matching sees it: the same length, case folded, each blank a space, each line
// break (a line feed or the document's paragraph separator) a line feed.
QString foldForSearch(QStringView text);

// One search: what the reader typed, folded once, then looked for in folded texts.
class TextMatcher final
{
public:
    explicit TextMatcher(QStringView typed);

    bool isEmpty() const { return m_needle.isEmpty(); }
    // How many characters of the text every match covers.
    qsizetype length() const { return m_needle.size(); }

    // Where the next match at or after `from` starts, or -1. Matches do not overlap when each
    // search starts where the previous match ended.
    qsizetype next(QStringView folded, qsizetype from) const;

    // The starts of every match in the folded text, in order.
    std::vector<qsizetype> all(QStringView folded) const;

private:
    QString m_needle;
};

} // namespace vostrel
