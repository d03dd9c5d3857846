#include "book.h"

#include "assets.h"
#include "bookfile.h"
#include "bookmodel.h"
#include "booktexts.h"
#include "bookwindows.h"
#include "controls.h"
#include "extension.h"
#include "form.h"
#include "formregistry.h"
#include "forms.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vostrel::book {

namespace {

using booktexts::phrase;

Book bookFor(const FormSpec *page)
{
    return page ? onePage(*page) : wholeGuide();
}

bool isChapter(const FormSpec &form)
{
    const auto pages = chapterOrder();
    return std::find(pages.begin(), pages.end(), &form) != pages.end();
}

// The keys that open a context menu from the keyboard besides the Menu key, which Qt turns into a
// context menu event itself where the platform does.
const QKeySequence kShiftF10(Qt::SHIFT | Qt::Key_F10);

// The main menu's own: save the guide in either format, or print it.
void openGuideMenu(QWidget *window, QPoint at)
{
    QMenu menu(window);
    menu.addAction(phrase(booktexts::kSaveEpub), window, [window] { saveGuideAs(Format::Epub, window); });
    menu.addAction(phrase(booktexts::kSavePdf), window, [window] { saveGuideAs(Format::Pdf, window); });
    menu.addSeparator();
    menu.addAction(phrase(booktexts::kPrintGuide), window, [window] { printGuide(window); });
    menu.exec(at);
}

// Where a menu opened from the keyboard goes: at the widget with the focus, or the window's middle.
QPoint keyboardMenuPlace(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    if (focus && focus != window && window->isAncestorOf(focus))
        return focus->mapToGlobal(focus->rect().center());
    return window->mapToGlobal(window->rect().center());
}

// The main menu: a right click on its picture, the Menu key or Shift+F10 open its context menu.
void giveGuideMenu(Form &menu)
{
    menu.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&menu, &QWidget::customContextMenuRequested, &menu,
                     [window = &menu](QPoint at) { openGuideMenu(window, window->mapToGlobal(at)); });
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Menu), kShiftF10}) {
        auto *shortcut = new QShortcut(keys, &menu);
        QObject::connect(shortcut, &QShortcut::activated, &menu,
                         [window = &menu] { openGuideMenu(window, keyboardMenuPlace(window)); });
    }
}

// A text panel's own context menu, with "Print this page..." after its own items.
void openPanelMenu(TextPanel *panel, const FormSpec &page, QPoint at)
{
    std::unique_ptr<QMenu> menu(panel->createStandardContextMenu(at));
    menu->addSeparator();
    QWidget *window = panel->window();
    menu->addAction(phrase(booktexts::kPrintPage), window, [&page, window] { printPage(page, window); });
    menu->exec(panel->viewport()->mapToGlobal(at));
}

// A topic page: Ctrl+P prints it, and so does its text panels' context menu.
void givePagePrinting(Form &form)
{
    const FormSpec &page = form.spec();
    auto *print = new QShortcut(QKeySequence::Print, &form);
    QObject::connect(print, &QShortcut::activated, &form, [&page, window = &form] { printPage(page, window); });
    for (const ControlSpec *control : page.controls) {
        auto *panel = dynamic_cast<TextPanel *>(form.widgetOf(*control));
        if (!panel)
            continue;
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(panel, &QWidget::customContextMenuRequested, panel,
                         [panel, &page](QPoint at) { openPanelMenu(panel, page, at); });
        auto *keys = new QShortcut(kShiftF10, panel, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(keys, &QShortcut::activated, panel,
                         [panel, &page] { openPanelMenu(panel, page, panel->cursorRect().center()); });
    }
}

// Told about each window as it is built. All the book asks of the forms core for its windows is
// here: the extension point's formBuilt (each window, as it is built), Form::spec (which window it
// is) and Form::widgetOf (a page's text panels, for their context menus).
class BookWindows final : public Extension
{
public:
    void formBuilt(Form &form) override
    {
        if (&form.spec() == &forms::Vostrel)
            giveGuideMenu(form);
        else if (isChapter(form.spec()))
            givePagePrinting(form);
    }
};

} // namespace

void install(FormRegistry &registry)
{
    registry.install(std::make_unique<BookWindows>());
}

QString save(const QString &fileName, const FormSpec *page)
{
    const std::optional<Format> format = formatOf(fileName);
    try {
        return writeFile(fileName, bytesOf(bookFor(page), format.value_or(Format::Pdf)));
    } catch (const AssetError &error) {
        return phrase(booktexts::kCannotRead).arg(error.asset(), error.reason());
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace vostrel::book
