#pragma once

// Text zoom in a text panel. Ctrl+wheel, Ctrl+plus and Ctrl+minus make the panel's text larger or
// smaller in steps between 50 % and 300 %, and Ctrl+0 returns it to 100 %. The zoom changes the
// panel's font, never the widget's scale, so selection, finding text and the accessibility tree
// keep working on the same text. The tab stops grow in the same proportion as the font, so every
// cell of a table stays on its stop and the columns stay lined up.
// Each panel zooms on its own, for as long as it lives.

#include <QFont>
#include <QObject>

#include <span>

class QPlainTextEdit;

namespace vostrel {

class FormRegistry;

namespace textzoom {
// Gives every text panel built from now on its zoom.
void install(FormRegistry &registry);
} // namespace textzoom

class TextZoom final : public QObject
{
public:
    // The steps the keys and the wheel move through, in per cent.
    static constexpr int kSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
    static constexpr int kNormal = 100;

    // Zooms the panel from now on; its present font and tab stops are 100 %. The zoom belongs to
    // the panel and goes with it.
    explicit TextZoom(QPlainTextEdit *panel);

    // The zoom of a panel, or null if it has none.
    static TextZoom *of(const QPlainTextEdit *panel);

    int percent() const { return m_percent; }
    // Sets the zoom, kept between the smallest and the largest step.
    void setPercent(int percent);
    void zoomIn();
    void zoomOut();
    void reset() { setPercent(kNormal); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Action { None, In, Out, Reset };
    static Action actionFor(const QEvent *event);

    QPlainTextEdit *m_panel;
    QFont m_normalFont;
    QObject *m_viewport; // where the wheel's events arrive
    qreal m_normalTabStop;
    int m_percent = kNormal;
    int m_wheel = 0; // wheel travel not yet turned into a step (a notch is 120)
};

} // namespace vostrel
