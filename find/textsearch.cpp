#include "textsearch.h"

namespace vostrel {

QString foldForSearch(QStringView text)
{
    // Simple case folding maps each UTF-16 unit to one unit, so positions stay where they were.
    QString folded = text.toString().toCaseFolded();
    for (QChar &c : folded) {
        switch (c.unicode()) {
        case u'\t':
        case u'\u00A0': // no-break space
            c = u' ';
            break;
        case u'\r':
        case u'\u2029': // QTextDocument's paragraph separator
        case u'\u2028':
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return folded;
}

TextMatcher::TextMatcher(QStringView typed)
    : m_needle(foldForSearch(typed))
{
}

qsizetype TextMatcher::next(QStringView folded, qsizetype from) const
{
    if (m_needle.isEmpty() || from < 0 || from > folded.size())
        return -1;
    return folded.indexOf(m_needle, from, Qt::CaseSensitive);
}

std::vector<qsizetype> TextMatcher::all(QStringView folded) const
{
    std::vector<qsizetype> starts;
    for (qsizetype at = next(folded, 0); at >= 0; at = next(folded, at + length()))
        starts.push_back(at);
    return starts;
}

} // namespace vostrel
