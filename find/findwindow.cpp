#include "findwindow.h"

#include "assets.h"
#include "controls.h"
#include "findbar.h"
#include "findtexts.h"
#include "form.h"
#include "formregistry.h"
#include "utf8.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vostrel {

using namespace findtexts;

Q_LOGGING_CATEGORY(lcFindWindow, "vostrel.findwindow", QtWarningMsg)

namespace {

QString nameOf(const FormSpec &form)
{
    return toQString(form.name);
}

} // namespace

// The rows of the list: one per match kept, then one saying how many more there are.
class ResultsModel final : public QAbstractListModel
{
public:
    // PageRole: the page's name; SnippetRole: the line around the match as [before, match, after];
    // MoreRole: true on the row that says how many more matches there are.
    enum Role { PageRole = Qt::UserRole, SnippetRole, MoreRole };

    using QAbstractListModel::QAbstractListModel;

    void setResults(const GuideSearch *search, GuideSearch::Results results)
    {
        beginResetModel();
        m_search = search;
        m_results = std::move(results);
        endResetModel();
    }

    const GuideSearch::Results &results() const { return m_results; }

    const GuideSearch::Hit *hit(int row) const
    {
        return row >= 0 && std::size_t(row) < m_results.hits.size() ? &m_results.hits[std::size_t(row)] : nullptr;
    }

    qsizetype more() const { return m_results.total - qsizetype(m_results.hits.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_results.hits.size()) + (more() > 0 ? 1 : 0);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return hit(index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                                : Qt::ItemNeverHasChildren;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const GuideSearch::Hit *match = hit(index.row());
        if (!match) {
            if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
                return phrase(kMore).arg(more());
            return role == MoreRole ? QVariant(true) : QVariant();
        }
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            const GuideSearch::Snippet s = m_search->snippet(*match, m_results.length);
            return nameOf(*m_search->source(match->source).page) + QStringLiteral(": ") + s.before + s.match + s.after;
        }
        case PageRole:
            return nameOf(*m_search->source(match->source).page);
        case SnippetRole: {
            const GuideSearch::Snippet s = m_search->snippet(*match, m_results.length);
            return QStringList{s.before, s.match, s.after};
        }
        default:
            return {};
        }
    }

private:
    const GuideSearch *m_search = nullptr;
    GuideSearch::Results m_results;
};

namespace {

// Draws a row as the page's name in a column of its own, then the line around the match with
// the match in bold, cut so that the match always shows.
class ResultDelegate final : public QStyledItemDelegate
{
public:
    ResultDelegate(std::span<const FormSpec *const> pages, QObject *parent)
        : QStyledItemDelegate(parent)
    {
        for (const FormSpec *page : pages)
            m_pageNames.append(nameOf(*page));
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {200, option.fontMetrics.height() + 6};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The row's background and focus frame as the style draws them; the text is drawn below.
        QStyleOptionViewItem opt(option);
        opt.index = index;
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        painter->save();
        const Row row(opt);
        painter->setPen(row.textColour());
        if (index.data(ResultsModel::MoreRole).toBool())
            paintMore(painter, row, index.data(Qt::DisplayRole).toString());
        else
            paintMatch(painter, row, index);
        painter->restore();
    }

private:
    // Where and how one row is drawn.
    struct Row {
        explicit Row(const QStyleOptionViewItem &opt)
            : opt(opt)
            , area(opt.rect.adjusted(6, 0, -6, 0))
            , metrics(opt.font)
            , selected(opt.state.testFlag(QStyle::State_Selected))
            , group(opt.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive)
        {
        }

        QColor textColour() const
        {
            return opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        }
        QBrush background() const { return opt.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base); }
        int baseline() const { return area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent(); }

        const QStyleOptionViewItem &opt;
        const QRect area;
        const QFontMetrics metrics;
        const bool selected;
        const QPalette::ColorGroup group;
    };

    // The last row: how many more matches there are, in grey italics.
    static void paintMore(QPainter *painter, const Row &row, const QString &text)
    {
        QFont italic = row.opt.font;
        italic.setItalic(true);
        painter->setFont(italic);
        painter->setPen(row.opt.palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(row.area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }

    // A match's row: the page's name in its column, then the line around the match.
    void paintMatch(QPainter *painter, const Row &row, const QModelIndex &index) const
    {
        painter->setFont(row.opt.font);
        painter->drawText(row.area.left(), row.baseline(), index.data(ResultsModel::PageRole).toString());
        const QStringList snippet = index.data(ResultsModel::SnippetRole).toStringList();
        if (snippet.size() != 3)
            return;
        const int left = row.area.left() + pageColumnWidth(row.metrics) + row.metrics.horizontalAdvance(u' ') * 2;
        const QRect room(left, row.area.top(), std::max(0, row.area.right() - left), row.area.height());
        paintSnippet(painter, row, room, snippet);
    }

    // The line is laid out once, the match in bold, and slid left until the match shows with as
    // much after it as fits, keeping two fifths of the room for what comes before. Where it is
    // cut, an ellipsis says so over the cut letters.
    static void paintSnippet(QPainter *painter, const Row &row, const QRect &room, const QStringList &snippet)
    {
        QTextLayout line(snippet.join(QString()), row.opt.font);
        line.setCacheEnabled(true); // shaped once, then measured and drawn from the same glyphs
        QTextCharFormat strong;
        strong.setFontWeight(QFont::Bold);
        line.setFormats({{int(snippet[0].size()), int(snippet[1].size()), strong}});
        line.beginLayout();
        QTextLine only = line.createLine();
        only.setLineWidth(1e6);
        line.endLayout();

        const qreal total = only.naturalTextWidth();
        const int ellipsisWidth = row.metrics.horizontalAdvance(kEllipsis) + 2;
        const qreal shift = shiftToShowMatch(only, snippet, room.width(), ellipsisWidth);
        painter->setClipRect(room);
        line.draw(painter, QPointF(room.left() - shift, row.area.top() + (row.area.height() - only.height()) / 2));
        const auto markCut = [&](int x) {
            painter->fillRect(QRect(x, row.area.top(), ellipsisWidth, row.area.height()), row.background());
            painter->drawText(x, row.baseline(), kEllipsis);
        };
        if (shift > 0)
            markCut(room.left());
        if (total - shift > room.width())
            markCut(room.right() + 1 - ellipsisWidth);
    }

    // How far the line slides left so that its match shows, starting at a whole word.
    static qreal shiftToShowMatch(const QTextLine &line, const QStringList &snippet, int width, int ellipsisWidth)
    {
        const qreal matchStart = line.cursorToX(int(snippet[0].size()));
        const qreal matchEnd = line.cursorToX(int(snippet[0].size() + snippet[1].size()));
        const qreal total = line.naturalTextWidth();
        if (total <= width)
            return 0;
        const qreal beforeShare = std::max(width - (total - matchStart), (width - (matchEnd - matchStart)) * 2 / 5);
        const qreal shift = std::clamp(matchStart - beforeShare, qreal(0), total - width);
        if (shift <= 0)
            return shift;
        // Start at a whole word, the ellipsis just before it.
        const qsizetype cut = line.xToCursor(shift + ellipsisWidth, QTextLine::CursorOnCharacter);
        const qsizetype blank = snippet[0].indexOf(u' ', std::max<qsizetype>(0, cut - 1));
        if (blank >= 0 && blank + 1 < snippet[0].size())
            return std::min(line.cursorToX(int(blank + 1)) - ellipsisWidth, matchStart);
        return shift;
    }

    static constexpr QChar kEllipsis = u'\u2026';

    int pageColumnWidth(const QFontMetrics &metrics) const
    {
        if (m_pageWidthFor != metrics.height()) {
            m_pageWidth = 0;
            for (const QString &name : m_pageNames)
                m_pageWidth = std::max(m_pageWidth, metrics.horizontalAdvance(name));
            m_pageWidthFor = metrics.height();
        }
        return m_pageWidth;
    }

    QStringList m_pageNames;
    mutable int m_pageWidth = 0;
    mutable int m_pageWidthFor = -1;
};

} // namespace

FindWindow::FindWindow(FormRegistry &registry, std::span<const FormSpec *const> pages, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_registry(registry)
    , m_pages(pages)
    , m_field(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_status(new QLabel(this))
    , m_model(new ResultsModel(this))
{
    setObjectName(QStringLiteral("FindWindow"));
    setWindowTitle(phrase(kWindowTitle));
    setAttribute(Qt::WA_QuitOnClose, false);
    if (owner)
        setWindowIcon(owner->windowIcon());

    m_field->setObjectName(QStringLiteral("FindField"));
    m_field->setAccessibleName(phrase(kWindowField));
    m_field->setPlaceholderText(phrase(kWindowPlaceholder));
    m_field->installEventFilter(this);

    m_list->setObjectName(QStringLiteral("FindResults"));
    m_list->setAccessibleName(phrase(kMatchList));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ResultDelegate(pages, m_list));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_status->setObjectName(QStringLiteral("FindStatus"));
    m_status->setAccessibleName(phrase(kMatchCount));
    m_status->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_field);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    setTabOrder(m_field, m_list);
    resize(600, 400);

    connect(m_field, &QLineEdit::textChanged, this, &FindWindow::searchFor);
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) { openRow(index.row()); });
    if (owner)
        owner->installEventFilter(this);
}

FindWindow::~FindWindow()
{
    // The list's rows point into the search, which goes before the list does.
    m_model->setResults(nullptr, {});
}

FindWindow *FindWindow::of(const QWidget *owner)
{
    return owner->findChild<FindWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

void FindWindow::present(const QString &words)
{
    if (!words.isNull())
        m_field->setText(words);
    if (!m_placed) {
        centreOverOwner();
        m_placed = true;
    }
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    m_field->setFocus(Qt::OtherFocusReason);
    m_field->selectAll();
}

void FindWindow::centreOverOwner()
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QPoint centre = owner->geometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void FindWindow::searchFor(const QString &typed)
{
    if (!m_search && !typed.isEmpty()) {
        // The texts are read now, on the first search, and kept while the window lives.
        try {
            m_search = std::make_unique<GuideSearch>(m_pages);
        } catch (const AssetError &error) {
            m_registry.reportFailure(phrase(kCannotSearch).arg(error.asset(), error.reason()));
            return;
        }
        qCDebug(lcFindWindow) << "texts read for searching:" << m_search->sourceCount();
    }
    GuideSearch::Results results;
    if (m_search && !typed.isEmpty())
        results = m_search->find(typed, kShownMatches);
    const qsizetype total = results.total;
    const int pages = results.pages;
    m_model->setResults(m_search.get(), std::move(results));

    QPalette palette; // the field's usual colours
    if (typed.isEmpty()) {
        m_status->clear();
    } else if (total == 0) {
        m_status->setText(phrase(kNoMatches));
        palette = noMatchPalette(m_field->palette());
    } else {
        m_status->setText((total == 1 ? phrase(kOneMatch) : phrase(kMatches).arg(total)) + QLatin1Char(' ')
                          + (pages == 1 ? phrase(kOnOnePage) : phrase(kOnPages).arg(pages)));
        // Enter right after typing opens the first match.
        m_list->setCurrentIndex(m_model->index(0));
    }
    m_field->setPalette(palette);
}

bool FindWindow::openRow(int row)
{
    const GuideSearch::Hit *hit = m_model->hit(row);
    if (!hit || !m_search)
        return false;
    const GuideSearch::Source &source = m_search->source(hit->source);
    // The same Show as the page's menu button: built if closed, brought to the front if open.
    m_registry.Show(*source.page);
    Form *page = m_registry.window(*source.page);
    if (!page)
        return false;
    auto *panel = dynamic_cast<TextPanel *>(page->widgetOf(*source.control));
    if (!panel)
        return false;
    panel->setFocus(Qt::OtherFocusReason);
    selectInPanel(panel, hit->start, m_model->results().length);
    return true;
}

void FindWindow::openCurrent()
{
    openRow(m_list->currentIndex().row());
}

bool FindWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        // Belongs to its owner: hides with it.
        if (event->type() == QEvent::Hide)
            hide();
        return false;
    }
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The field keeps the focus; the list moves its selection.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openCurrent();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vostrel
