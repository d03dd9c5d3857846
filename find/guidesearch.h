#pragma once

// Searching every text panel of a set of pages at once, with the matching of textsearch.h. The
// texts are decoded when the search is made, not before: making one is the first search's cost.

#include "formspec.h"
#include "textsearch.h"

#include <QString>

#include <span>
#include <string_view>
#include <vector>

namespace vostrel {

class GuideSearch final
{
public:
    // One text panel: which page, which control, the text it shows.
    struct Source {
        const FormSpec *page = nullptr;
        const ControlSpec *control = nullptr;
        QString text;
        QString folded;
    };

    // A match: in which source, where it starts.
    struct Hit {
        int source = 0;
        qsizetype start = 0;
    };

    struct Results {
        std::vector<Hit> hits; // the first matches, page by page in the order given
        qsizetype total = 0;   // every match, kept or not
        qsizetype length = 0;  // characters each match covers
        int pages = 0;         // pages with at least one match
    };

    // The line around a match, cut to a readable length at word boundaries.
    struct Snippet {
        QString before;
        QString match;
        QString after;
    };

    // Decodes the text of every text panel of the pages, in the order given, a page's panels in
    // their tab order. Throws AssetError when a text can't be read.
    explicit GuideSearch(std::span<const FormSpec *const> pages);

    // Every match of what the reader typed, keeping the first `keep` of them.
    Results find(QStringView typed, std::size_t keep) const;

    const Source &source(int index) const { return m_sources[std::size_t(index)]; }
    std::size_t sourceCount() const { return m_sources.size(); }

    Snippet snippet(const Hit &hit, qsizetype length) const;

private:
    std::vector<Source> m_sources;
};

} // namespace vostrel
