/*
 * Builds a hidden top-level window from a FormSpec and runs its handlers. The constructor picks
 * window flags from the border and buttons, loads the background, builds the controls so that the
 * first listed lies on top, raises the text panels and web views above the rest, sets their tab
 * order, then adds the icon and pointers. Every click and tick goes through dispatch, which counts
 * the handler in the registry and turns a thrown exception into the registry's failure report.
 * present centres and shows the window; event() centres it again once the window manager has
 * framed it and keeps that frame in the registry, per border, for later windows. The close box
 * hands the form to the registry's Unload, and retire silences the window.
 */
#include "form.h"

#include "assets.h"
#include "controls.h"
#include "formregistry.h"
#include "utf8.h"
#include "webbrowser.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vostrel {

namespace {

Qt::WindowFlags windowFlagsFor(const FormSpec &spec)
{
    Qt::WindowFlags flags = Qt::Window;
    if (spec.border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // Ask for exactly the buttons the form has: the title bar always offers a close box.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (spec.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (spec.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!spec.showInTaskbar)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::SplashScreen;
    return flags;
}

QMargins frameOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    // Client geometry at (108, 131) inside a frame at (100, 100) gives a left margin of 8 and a
    // top margin of 31.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool isWindowed(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::WebBrowser;
}

// An Image's picture file has the layout's size, its twin exactly twice that.
void checkPictureSize(const ControlSpec &control, const QImage &file, qreal ratio)
{
    // A 100 x 50 layout rect with a picture file whose device pixel ratio is 2 wants 200 x 100
    // pixels.
    const QSize wanted = QSize(control.rect.width, control.rect.height) * file.devicePixelRatio();
    if (file.size() == wanted)
        return;
    // The AssetError leaves the constructor, so no window is built and the registry's load reports
    // it against the form.
    throw AssetError(pictureFileFor(control.picture, ratio),
                     QStringLiteral("%1 x %2 pixels where the layout has %3 x %4")
                         .arg(file.width())
                         .arg(file.height())
                         .arg(wanted.width())
                         .arg(wanted.height()));
}

} // namespace

Form::Form(FormRegistry &registry, const FormSpec &spec)
    : QWidget(nullptr, windowFlagsFor(spec))
    , m_registry(registry)
    , m_spec(spec)
{
    setObjectName(toQString(spec.name));
    setWindowTitle(toQString(spec.caption));
    // The fixed size is the client area; the window manager's frame comes on top of it.
    setFixedSize(spec.clientWidth, spec.clientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window never ends the program on close; the registry decides that.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (!spec.backPicture.empty())
        m_backPicture = ScaledPicture(loadPictureFor(spec.backPicture, devicePixelRatio(), registry.m_livePictures));
    buildControls();
    // decorate walks m_controls for the pointers, so it must run after buildControls.
    decorate();
}

Form::~Form() = default;

void Form::buildControls()
{
    // Qt stacks later siblings above earlier ones, so the list is built from its end: the first
    // listed Image or Label ends on top. Windowed controls lie above all of them.
    m_controls.reserve(m_spec.controls.size());
    // For controls [A, B, C], C is created first and A last, so A is stacked on top; the reverse
    // below restores the layout's order in m_controls.
    for (auto it = m_spec.controls.rbegin(); it != m_spec.controls.rend(); ++it)
        m_controls.emplace_back(*it, buildControl(**it));
    std::reverse(m_controls.begin(), m_controls.end());
    stackWindowedControls();
    giveFocusInTabOrder();
}

QObject *Form::buildControl(const ControlSpec &control)
{
    QWidget *widget = nullptr;
    switch (control.kind) {
    case ControlKind::Image:
        widget = buildImage(control);
        break;
    case ControlKind::Label:
        widget = new LabelControl(
            control, [this, handler = control.onClick] { dispatch(handler); }, this);
        break;
    case ControlKind::TextBox:
        widget = new TextPanel(control, loadPageText(control.text), this);
        break;
    case ControlKind::WebBrowser:
        widget = new WebBrowser(this, control.unreachablePage);
        break;
    case ControlKind::Timer:
        // A timer is not a widget, so it skips the name and geometry step below and names itself.
        return buildTimer(control);
    }
    widget->setObjectName(toQString(control.name));
    widget->setGeometry(control.rect.x, control.rect.y, control.rect.width, control.rect.height);
    return widget;
}

QWidget *Form::buildImage(const ControlSpec &control)
{
    ScaledPicture picture;
    if (!control.picture.empty()) {
        picture = ScaledPicture(loadPictureFor(control.picture, devicePixelRatio(), m_registry.m_livePictures));
        // The size check runs only when a picture was loaded; an Image with no picture gets a null
        // ScaledPicture.
        checkPictureSize(control, picture.decoded(), devicePixelRatio());
    }
    return new ImageControl(
        control, [this, handler = control.onClick] { dispatch(handler); }, std::move(picture), this);
}

QObject *Form::buildTimer(const ControlSpec &control)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(toQString(control.name));
    timer->setInterval(control.interval);
    connect(timer, &QTimer::timeout, this, [this, handler = control.onTimer] { dispatch(handler); });
    // The timer starts during construction, while the window is still hidden.
    timer->start();
    return timer;
}

void Form::stackWindowedControls()
{
    // Raising from the last listed to the first leaves the first listed windowed control on top of
    // the others, as the layout's rule asks.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if (isWindowed(it->first->kind))
            static_cast<QWidget *>(it->second)->raise();
    }
}

void Form::giveFocusInTabOrder()
{
    std::vector<std::pair<int, QWidget *>> focusable;
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if (isWindowed(it->first->kind))
            focusable.emplace_back(it->first->keyboard.tabIndex, static_cast<QWidget *>(it->second));
    }
    // Collected in reverse layout order, so among equal tab indices the later listed comes first:
    // A then B, both with index 0, become B, A, and B gets the focus.
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1].second, focusable[i].second);
    // A form with no text panel or web view gives no widget the focus here.
    if (!focusable.empty())
        focusable.front().second->setFocus(Qt::OtherFocusReason);
}

QWidget *Form::widgetOf(const ControlSpec &control) const
{
    // Matching is by address, so only the ControlSpec object in this form's table is found, never
    // an equal copy.
    for (const auto &[spec, built] : m_controls) {
        if (spec == &control)
            return qobject_cast<QWidget *>(built);
    }
    return nullptr;
}

const ControlSpec *Form::controlOf(const QObject *widget) const
{
    for (const auto &[spec, built] : m_controls) {
        if (built == widget)
            return spec;
    }
    return nullptr;
}

void Form::throwNoSuchControl(const ControlSpec &spec) const
{
    throw std::logic_error("the form " + std::string(m_spec.name) + " has no control " + std::string(spec.name)
                           + " of the kind asked for");
}

void Form::decorate()
{
    const qreal ratio = devicePixelRatio();
    const LivePictures &live = m_registry.m_livePictures;
    if (!m_spec.icon.empty())
        setWindowIcon(loadIconFor(m_spec.icon, ratio, live));
    for (const auto &[control, built] : m_controls) {
        // The cast gives null for a QTimer, so timers get no pointer.
        auto *widget = qobject_cast<QWidget *>(built);
        if (widget && !control->cursor.empty())
            widget->setCursor(loadCursorFor(control->cursor, ratio, live));
    }
}

void Form::dispatch(Handler handler)
{
    // A null handler, a retired window or an ended program makes the call a no-op.
    if (!handler || m_retired || m_registry.hasEnded())
        return;
    // The count grows before the handler runs, so a handler that throws is counted too.
    ++m_registry.m_handlersRun;
    try {
        handler(*this);
    } catch (const std::exception &error) {
        m_registry.reportFailure(QString::fromUtf8(error.what()));
    }
}

void Form::present()
{
    if (!isVisible()) {
        centre();
        // Only a bordered window waits for a frame; a frameless one is already placed right by
        // centre.
        m_awaitingFrame = m_spec.border != Border::None;
        show();
    }
    // An already visible window is not centred again, only restored if minimized and brought
    // forward.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Form::centre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the first show the frame is unknown, so the registry's learned frame (zero margins
    // until learned) stands in.
    const QMargins frame = isVisible() ? frameOf(this) : learnedFrame();
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    // move() places the frame's top-left corner.
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

bool Form::event(QEvent *event)
{
    // Once the window manager has framed the window, centre the whole window, frame included.
    if (m_awaitingFrame && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && frameGeometry() != geometry()) {
        // Clearing the flag first means the window is recentred only once, on the first event that
        // shows a frame.
        m_awaitingFrame = false;
        learnedFrame() = frameOf(this);
        centre();
    }
    return QWidget::event(event);
}

QMargins &Form::learnedFrame() const
{
    // Index 0 holds frameless windows, index 1 bordered ones.
    return m_registry.m_learnedFrames[m_spec.border == Border::None ? 0 : 1];
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background colour shows only where the background picture does not reach.
    if (!QRect(QPoint(), m_backPicture.size()).contains(rect())) {
        const QColor back = m_spec.backColour
            ? QColor(m_spec.backColour->red, m_spec.backColour->green, m_spec.backColour->blue)
            : palette().color(QPalette::Button);
        painter.fillRect(rect(), back);
    }
    if (!m_backPicture.isNull())
        m_backPicture.draw(painter);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads the form; the registry decides what happens to the window.
    event->ignore();
    if (!m_retired && !m_registry.hasEnded())
        m_registry.Unload(m_spec);
}

void Form::retire()
{
    m_retired = true;
    // The form's timers are created with it as parent, so direct children cover them all.
    for (auto *timer : findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        timer->stop();
    hide();
}

} // namespace vostrel
