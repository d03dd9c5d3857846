#pragma once

// The kinds of control a form can hold, each built from its ControlSpec.

#include "formspec.h"
#include "picturescale.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <utility>

namespace vostrel {

// What an Image or a Label is beyond its looks: its entry in the layout and its Click, which a
// mouse click, the keyboard and a screen reader's press all run the same way. The form that
// builds the control says what running the Click means (Form::dispatch).
class ClickableControl
{
public:
    ClickableControl(const ControlSpec &spec, std::function<void()> click)
        : m_spec(spec)
        , m_click(std::move(click))
    {
    }
    ClickableControl(const ClickableControl &) = delete;
    ClickableControl &operator=(const ClickableControl &) = delete;

    const ControlSpec &spec() const { return m_spec; }
    void click() const { m_click(); }

protected:
    ~ClickableControl() = default;

private:
    const ControlSpec &m_spec;
    std::function<void()> m_click;
};

// Turns a press and release of the left button over the same control into one Click.
// A control takes every press in its rectangle, handler or not, so a click never reaches a
// control lying beneath it.
template <class Base>
class Clickable : public Base, public ClickableControl
{
public:
    Clickable(const ControlSpec &spec, std::function<void()> click, QWidget *parent)
        : Base(parent)
        , ClickableControl(spec, std::move(click))
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressed = true;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() != Qt::LeftButton || !std::exchange(m_pressed, false))
            return;
        if (isTopmostAt(event->position().toPoint()))
            click();
    }

private:
    // Released over this control, and not over another one lying above it.
    bool isTopmostAt(QPoint pos) const
    {
        if (!this->rect().contains(pos))
            return false;
        const QWidget *parent = this->parentWidget();
        return parent && parent->childAt(this->mapToParent(pos)) == this;
    }

    bool m_pressed = false;
};

// An Image: its picture drawn unscaled at the top left (one layout pixel to each of its pixels,
// its @2x twin on a denser screen); without a picture it draws nothing and is a pure click area.
class ImageControl final : public Clickable<QWidget>
{
public:
    ImageControl(const ControlSpec &spec, std::function<void()> click, ScaledPicture picture, QWidget *parent);
    // The picture's pixels as decoded from its file.
    const QImage &picture() const { return m_picture.decoded(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScaledPicture m_picture;
};

// A Label: its caption word-wrapped inside the rectangle, left or centred.
class LabelControl final : public Clickable<QLabel>
{
public:
    LabelControl(const ControlSpec &spec, std::function<void()> click, QWidget *parent);
};

// A read-only, word-wrapped text panel with an ever-present vertical scroll bar.
class TextPanel final : public QPlainTextEdit
{
public:
    TextPanel(const ControlSpec &spec, const QString &text, QWidget *parent);

    const ControlSpec &spec() const { return m_spec; }

    // Keeps room free along the panel's edges, between its frame and its text, for what an
    // extension lays over them; no margins give the room back to the text.
    using QPlainTextEdit::setViewportMargins;

private:
    const ControlSpec &m_spec;
};

// The average character width of a font in whole pixels, as the classic text metrics define it:
// what "eight average characters" between tab stops is measured in.
int averageCharWidth(const QFont &font);

// The pixel font for a font spec: the layouts are pixels at 96 dots per inch, so the font is too.
QFont fontFor(const FontSpec &spec);

// Whether a palette is dark: its window colour's lightness lies below the middle. What takes its
// looks from its surroundings (a page made in a web view) goes by it.
bool isDark(const QPalette &palette);

} // namespace vostrel
