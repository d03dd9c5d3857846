#include "controls.h"

#include "utf8.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextOption>

namespace vostrel {

QFont fontFor(const FontSpec &spec)
{
    QFont font(toQString(spec.face));
    font.setPixelSize(qRound(spec.points * 96.0 / 72.0));
    font.setWeight(QFont::Weight(spec.weight));
    return font;
}

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

int averageCharWidth(const QFont &font)
{
    // The classic definition: lower-case letters and the space, weighted by how often they occur
    // in English text. Qt reports the font file's own field instead, which for a metric twin of
    // the requested face (Liberation Sans for Arial) follows a newer, wider definition.
    static constexpr struct {
        char16_t letter;
        int weight;
    } kFrequencies[] = {
        {u'a', 64}, {u'b', 14}, {u'c', 27}, {u'd', 35}, {u'e', 100}, {u'f', 20}, {u'g', 14}, {u'h', 42}, {u'i', 63},
        {u'j', 3},  {u'k', 6},  {u'l', 35}, {u'm', 20}, {u'n', 56},  {u'o', 56}, {u'p', 17}, {u'q', 4},  {u'r', 49},
        {u's', 56}, {u't', 71}, {u'u', 31}, {u'v', 10}, {u'w', 18},  {u'x', 3},  {u'y', 18}, {u'z', 2},  {u' ', 166},
    };
    const QFontMetricsF metrics(font);
    qreal total = 0;
    for (const auto &f : kFrequencies)
        total += f.weight * metrics.horizontalAdvance(QChar(f.letter));
    return qRound(total / 1000);
}

ImageControl::ImageControl(const ControlSpec &spec, std::function<void()> click, ScaledPicture picture, QWidget *parent)
    : Clickable(spec, std::move(click), parent)
    , m_picture(std::move(picture))
{
    if (!m_picture.isNull() && m_picture.size() == size())
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    m_picture.draw(painter);
}

LabelControl::LabelControl(const ControlSpec &spec, std::function<void()> click, QWidget *parent)
    : Clickable(spec, std::move(click), parent)
{
    setText(toQString(spec.caption));
    setWordWrap(true);
    setAlignment(Qt::AlignTop | (spec.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    setTextFormat(Qt::PlainText);
    if (spec.font)
        setFont(fontFor(*spec.font));
    if (spec.textColour) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, QColor(spec.textColour->red, spec.textColour->green, spec.textColour->blue));
        setPalette(pal);
    }
    if (!spec.transparent) {
        // Opaque labels take the system's button-face colour, whatever the form's background.
        QPalette pal = palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

TextPanel::TextPanel(const ControlSpec &spec, const QString &text, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_spec(spec)
{
    if (spec.font)
        setFont(fontFor(*spec.font));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar stays, but is greyed out while the whole text fits.
    QScrollBar *bar = verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, bar, [bar](int min, int max) { bar->setEnabled(max > min); });
    bar->setEnabled(false);
    // A tab advances to the next stop eight average character widths on.
    setTabStopDistance(8 * averageCharWidth(font()));
    document()->setDocumentMargin(2);
    setPlainText(text);
}

} // namespace vostrel
