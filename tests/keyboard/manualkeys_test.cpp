// The manual page's KEYS section against the real bindings: every key it lists, in every kind of
// window it lists, is pressed on the guide's real windows and does what the page says; every key a
// form's layout binds is listed for that window; and the page lists no key that this test does not
// press. A key changed in the code and not in the manual page, or the other way round, fails here.
#include "controls.h"
#include "find.h"
#include "findbar.h"
#include "findwindow.h"
#include "guidetest.h"
#include "manualpage.h"
#include "textzoom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <map>
#include <set>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

// One line of the KEYS section: the kind of window, one key of the line, what the line says.
struct Listed {
    QString where;
    QString key;
    QString what;
};

// The KEYS section of the manual page: ".SS where", then ".TP", ".B keys" and the line's words.
std::vector<Listed> listedKeys()
{
    const QString page = app::manualPage();
    const QString keys = page.section(QStringLiteral(".SH KEYS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    std::vector<Listed> listed;
    QString where;
    const QStringList lines = keys.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String(".SS ")))
            where = lines[i].mid(4).replace(QLatin1String("\\(dq"), QLatin1String("\""));
        if (lines[i] != QLatin1String(".TP") || i + 2 >= lines.size() || !lines[i + 1].startsWith(QLatin1String(".B ")))
            continue;
        for (const QString &key : lines[i + 1].mid(3).split(QStringLiteral(", ")))
            listed.push_back({where, key, lines[i + 2]});
    }
    return listed;
}

const QString kSplash = QStringLiteral("The splash");
const QString kMenu = QStringLiteral("The main menu");
const QString kPage = QStringLiteral("A topic page or the about window");
const QString kPanel = QStringLiteral("A text panel");
const QString kFindWindow = QStringLiteral("The \"Find in the guide\" window");

// The words a layout's keys are written in on the manual page.
QString wordsFor(Key key)
{
    switch (key) {
    case Key::Enter:
        return QStringLiteral("Enter");
    case Key::Space:
        return QStringLiteral("Space");
    case Key::Escape:
        return QStringLiteral("Escape");
    case Key::CtrlW:
        return QStringLiteral("Ctrl+W");
    }
    return QStringLiteral("?");
}

class ManualKeys : public Guide
{
protected:
    ManualKeys() { show(Locations); } // keeps the program running while windows close

    static void press(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    }

    static QString focusedName(QWidget *window)
    {
        return window->focusWidget() ? window->focusWidget()->objectName() : QString();
    }

    // The main menu, opened afresh: no button has the focus yet.
    Form *freshMenu()
    {
        if (loaded(Vostrel))
            registry.Unload(Vostrel);
        settle();
        Form *menu = show(Vostrel);
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu));
        return menu;
    }

    // Gangs's panel with its find bar open on a word it holds several times, the first one chosen.
    TextPanel *panelFindingThe()
    {
        Form *page = show(Gangs);
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
        auto *panel = &page->control<TextPanel>(gangs::text);
        panel->moveCursor(QTextCursor::Start);
        panel->setFocus();
        press(page, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("the "));
        return panel;
    }

    static int zoomOf(TextPanel *panel) { return TextZoom::of(panel) ? TextZoom::of(panel)->percent() : -1; }

    // The find window over a fresh menu, searching for a word with many matches.
    FindWindow *findWindow()
    {
        Form *menu = freshMenu();
        FindWindow &window = find::showFindWindow(*menu, QStringLiteral("the"));
        QApplication::setActiveWindow(&window); // the menu, shown just before, may take it back
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return &window;
    }

    // What a key opens that runs an event loop of its own until it closes (a context menu, a
    // dialog): a timer notes the first such window, a menu's items included, and closes every one
    // that opens, cancelling a dialog.
    struct Opened {
        QString kind; // the class of the popup or dialog; empty: nothing opened
        QStringList items;
    };
    static Opened whatOpens(const std::function<void()> &pressTheKey)
    {
        Opened opened;
        QTimer poll;
        poll.callOnTimeout([&opened] {
            QWidget *shown = QApplication::activePopupWidget();
            if (!shown)
                shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            if (opened.kind.isEmpty())
                opened = {QString::fromLatin1(shown->metaObject()->className()), itemsOf(shown)};
            QTimer::singleShot(0, shown, [shown] {
                if (auto *dialog = qobject_cast<QDialog *>(shown))
                    dialog->reject();
                else
                    shown->close();
            });
        });
        poll.start(20);
        pressTheKey();
        EXPECT_TRUE(waitFor([&opened] { return !opened.kind.isEmpty(); })) << "nothing opened";
        settle();
        return opened;
    }

    static QStringList itemsOf(QWidget *popup)
    {
        QStringList items;
        if (auto *menu = qobject_cast<QMenu *>(popup)) {
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    items.append(action->text());
            }
        }
        return items;
    }

    // The Menu key as Qt's X11 plug-in delivers it: a context menu event from the keyboard, which
    // Qt hands to the widget with the focus, and then the key itself. The offscreen plug-in sends
    // only the key, which a real desktop would not leave at that.
    static void pressMenuKey(QWidget *window)
    {
        QWindow *handle = window->windowHandle();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, handle->mapFromGlobal(QCursor::pos()), QCursor::pos());
        QApplication::sendEvent(handle, &event);
        press(window, Qt::Key_Menu);
    }

    static std::function<void()> pressing(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
    {
        if (key == Qt::Key_Menu)
            return [window] { pressMenuKey(window); };
        return [=] { press(window, key, modifiers); };
    }

    using Check = std::function<void(const Listed &)>;
    std::map<std::pair<QString, QString>, Check> checks();
};

std::map<std::pair<QString, QString>, ManualKeys::Check> ManualKeys::checks()
{
    std::map<std::pair<QString, QString>, Check> c;
    const auto skipsTheSplash = [this](int key) {
        return [this, key](const Listed &) {
            if (loaded(Vostrel))
                registry.Unload(Vostrel);
            registry.Show(Load);
            Form *splash = registry.window(Load);
            ASSERT_TRUE(QTest::qWaitForWindowActive(splash));
            press(splash, key);
            EXPECT_FALSE(loaded(Load));
            EXPECT_TRUE(loaded(Vostrel));
        };
    };
    c[{kSplash, "Enter"}] = skipsTheSplash(Qt::Key_Return);
    c[{kSplash, "Space"}] = skipsTheSplash(Qt::Key_Space);
    c[{kSplash, "Escape"}] = skipsTheSplash(Qt::Key_Escape);

    // The menu's buttons by their areas' names: Features Image1, Cheats Image2, Clothing Image4.
    c[{kMenu, "Tab"}] = [this](const Listed &) {
        Form *menu = freshMenu();
        press(menu, Qt::Key_Tab);
        EXPECT_EQ(focusedName(menu), "Image1");
        press(menu, Qt::Key_Tab);
        EXPECT_EQ(focusedName(menu), "Image4") << "Clothing, below Features";
    };
    c[{kMenu, "Shift+Tab"}] = [this](const Listed &) {
        Form *menu = freshMenu();
        press(menu, Qt::Key_Tab);
        press(menu, Qt::Key_Tab);
        press(menu, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedName(menu), "Image1");
    };
    const auto arrow = [this](int key, int before, const char *from, const char *to) {
        return [=, this](const Listed &) {
            Form *menu = freshMenu();
            for (int i = 0; i < before; ++i)
                press(menu, Qt::Key_Tab);
            ASSERT_EQ(focusedName(menu), from);
            press(menu, key);
            EXPECT_EQ(focusedName(menu), to);
        };
    };
    c[{kMenu, "Right"}] = arrow(Qt::Key_Right, 1, "Image1", "Image2");
    c[{kMenu, "Down"}] = arrow(Qt::Key_Down, 1, "Image1", "Image4");
    c[{kMenu, "Up"}] = arrow(Qt::Key_Up, 2, "Image4", "Image1");
    c[{kMenu, "Left"}] = arrow(Qt::Key_Left, 8, "Image2", "Image1"); // Tab reaches Cheats eighth
    const auto pressesTheButton = [this](int key) {
        return [this, key](const Listed &) {
            Form *menu = freshMenu();
            press(menu, Qt::Key_Tab);
            press(menu, key);
            EXPECT_TRUE(loaded(Features));
            registry.Unload(Features);
        };
    };
    c[{kMenu, "Enter"}] = pressesTheButton(Qt::Key_Return);
    c[{kMenu, "Space"}] = pressesTheButton(Qt::Key_Space);
    c[{kMenu, "Ctrl+F"}] = [this](const Listed &) {
        Form *menu = freshMenu();
        press(menu, Qt::Key_F, Qt::ControlModifier);
        ASSERT_NE(FindWindow::of(menu), nullptr);
        EXPECT_TRUE(FindWindow::of(menu)->isVisible());
    };

    // The line names what the menu offers: saving the guide as an EPUB or a PDF, and printing it.
    const auto opensTheGuidesMenu = [this](int key, Qt::KeyboardModifiers modifiers) {
        return [=, this](const Listed &line) {
            Form *menu = freshMenu();
            const Opened opened = whatOpens(pressing(menu, key, modifiers));
            EXPECT_EQ(opened.kind, "QMenu");
            for (const char *word : {"EPUB", "PDF", "print"}) {
                ASSERT_TRUE(line.what.contains(QLatin1String(word))) << word;
                EXPECT_EQ(opened.items.filter(QLatin1String(word), Qt::CaseInsensitive).size(), 1)
                    << word << " in " << opened.items.join(u'|').toStdString();
            }
            EXPECT_EQ(opened.items.size(), 3);
            EXPECT_TRUE(loaded(Vostrel));
        };
    };
    c[{kMenu, "Menu"}] = opensTheGuidesMenu(Qt::Key_Menu, Qt::NoModifier);
    c[{kMenu, "Shift+F10"}] = opensTheGuidesMenu(Qt::Key_F10, Qt::ShiftModifier);

    c[{kPage, "Tab"}] = [this](const Listed &) {
        Form *page = show(Weapons);
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
        const QString first = focusedName(page);
        press(page, Qt::Key_Tab);
        EXPECT_NE(focusedName(page), first);
        EXPECT_TRUE(dynamic_cast<TextPanel *>(page->focusWidget())) << "from panel to panel";
        registry.Unload(Weapons);
    };
    const auto closesThePage = [this](int key, Qt::KeyboardModifiers modifiers) {
        return [=, this](const Listed &) {
            Form *page = show(Cheats);
            ASSERT_TRUE(QTest::qWaitForWindowActive(page));
            press(page, key, modifiers);
            EXPECT_FALSE(loaded(Cheats));
        };
    };
    c[{kPage, "Escape"}] = closesThePage(Qt::Key_Escape, Qt::NoModifier);
    c[{kPage, "Ctrl+W"}] = closesThePage(Qt::Key_W, Qt::ControlModifier);

    c[{kPage, "Ctrl+P"}] = [this](const Listed &) {
        Form *page = show(Cheats);
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
        const Opened opened = whatOpens(pressing(page, Qt::Key_P, Qt::ControlModifier));
        EXPECT_EQ(opened.kind, "QPrintDialog");
        EXPECT_TRUE(loaded(Cheats)) << "cancelling the dialog leaves the page open";
        registry.Unload(Cheats);
    };

    // The line quotes the item the panel's menu adds.
    const auto opensThePanelsMenu = [this](int key, Qt::KeyboardModifiers modifiers) {
        return [=, this](const Listed &line) {
            const auto quoted = QRegularExpression(QStringLiteral("\\\\\\(dq(.+)\\\\\\(dq")).match(line.what);
            ASSERT_TRUE(quoted.hasMatch()) << line.what.toStdString();
            Form *page = show(Vehicles);
            ASSERT_TRUE(QTest::qWaitForWindowActive(page));
            page->control<TextPanel>(vehicles::text).setFocus();
            const Opened opened = whatOpens(pressing(page, key, modifiers));
            EXPECT_EQ(opened.kind, "QMenu");
            EXPECT_EQ(
                opened.items.filter(QRegularExpression(u'^' + QRegularExpression::escape(quoted.captured(1)))).size(),
                1)
                << opened.items.join(u'|').toStdString();
            registry.Unload(Vehicles);
        };
    };
    c[{kPanel, "Menu"}] = opensThePanelsMenu(Qt::Key_Menu, Qt::NoModifier);
    c[{kPanel, "Shift+F10"}] = opensThePanelsMenu(Qt::Key_F10, Qt::ShiftModifier);

    c[{kPanel, "Ctrl+F"}] = [this](const Listed &) {
        TextPanel *panel = panelFindingThe();
        ASSERT_NE(FindBar::of(panel), nullptr);
        EXPECT_TRUE(FindBar::of(panel)->isVisible());
        EXPECT_EQ(panel->textCursor().selectedText().toLower(), "the ") << "searched as typed, case ignored";
        registry.Unload(Gangs);
    };
    const auto steps = [this](int key, Qt::KeyboardModifiers modifiers, bool forward) {
        return [=, this](const Listed &) {
            TextPanel *panel = panelFindingThe();
            const int before = panel->textCursor().selectionStart();
            press(panel->window(), key, modifiers);
            const int after = panel->textCursor().selectionStart();
            EXPECT_EQ(panel->textCursor().selectedText().toLower(), "the ");
            // From the first match, forward goes further down; back wraps round to the last.
            EXPECT_GT(after, before) << (forward ? "the next match" : "the last match, wrapped");
            if (!forward) {
                EXPECT_EQ(after, panel->toPlainText().lastIndexOf(QStringLiteral("the "), -1, Qt::CaseInsensitive));
            }
            registry.Unload(Gangs);
        };
    };
    c[{kPanel, "Enter"}] = steps(Qt::Key_Return, Qt::NoModifier, true);
    c[{kPanel, "F3"}] = steps(Qt::Key_F3, Qt::NoModifier, true);
    c[{kPanel, "Shift+Enter"}] = steps(Qt::Key_Return, Qt::ShiftModifier, false);
    c[{kPanel, "Shift+F3"}] = steps(Qt::Key_F3, Qt::ShiftModifier, false);
    c[{kPanel, "Escape"}] = [this](const Listed &) {
        TextPanel *panel = panelFindingThe();
        press(panel->window(), Qt::Key_Escape);
        EXPECT_FALSE(FindBar::of(panel)->isVisible());
        EXPECT_TRUE(loaded(Gangs)) << "the bar closed, not the page";
        EXPECT_EQ(panel->textCursor().selectedText().toLower(), "the ") << "the match stays selected";
        registry.Unload(Gangs);
    };
    // The line gives the smallest and the largest size: twenty steps reach each and go no further.
    const auto zooms
        = [this](const std::function<void(TextPanel *)> &larger, const std::function<void(TextPanel *)> &smaller) {
              return [=, this](const Listed &line) {
                  const auto limits = QRegularExpression(QStringLiteral("from (\\d+) % to (\\d+) %")).match(line.what);
                  ASSERT_TRUE(limits.hasMatch()) << line.what.toStdString();
                  Form *page = show(Vehicles);
                  auto *panel = &page->control<TextPanel>(vehicles::text);
                  panel->setFocus();
                  larger(panel);
                  EXPECT_GT(zoomOf(panel), 100);
                  for (int i = 0; i < 20; ++i)
                      larger(panel);
                  EXPECT_EQ(zoomOf(panel), limits.captured(2).toInt());
                  for (int i = 0; i < 40; ++i)
                      smaller(panel);
                  EXPECT_EQ(zoomOf(panel), limits.captured(1).toInt());
                  registry.Unload(Vehicles);
              };
          };
    const auto key
        = [](int k) { return [k](TextPanel *panel) { QTest::keyClick(panel, Qt::Key(k), Qt::ControlModifier); }; };
    const auto wheel = [](int delta) {
        return [delta](TextPanel *panel) {
            const QPointF at = panel->viewport()->rect().center();
            QWheelEvent event(at, panel->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(panel->viewport(), &event);
        };
    };
    c[{kPanel, "Ctrl+plus"}] = zooms(key(Qt::Key_Plus), key(Qt::Key_Minus));
    c[{kPanel, "Ctrl+minus"}] = zooms(key(Qt::Key_Plus), key(Qt::Key_Minus));
    c[{kPanel, "Ctrl+wheel"}] = zooms(wheel(120), wheel(-120));
    c[{kPanel, "Ctrl+0"}] = [this](const Listed &) {
        Form *page = show(Vehicles);
        auto *panel = &page->control<TextPanel>(vehicles::text);
        panel->setFocus();
        QTest::keyClick(panel, Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_NE(zoomOf(panel), 100);
        QTest::keyClick(panel, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(zoomOf(panel), 100);
        registry.Unload(Vehicles);
    };

    const auto chooses = [this](int k, int from, int to) {
        return [=, this](const Listed &) {
            FindWindow *window = findWindow();
            auto *list = window->findChild<QListView *>();
            auto *field = window->findChild<QLineEdit *>(QStringLiteral("FindField"));
            list->setCurrentIndex(list->model()->index(from, 0));
            field->setFocus();
            press(window, k);
            EXPECT_EQ(list->currentIndex().row(), to);
            EXPECT_EQ(window->focusWidget(), field) << "the field keeps the focus";
        };
    };
    c[{kFindWindow, "Down"}] = chooses(Qt::Key_Down, 0, 1);
    c[{kFindWindow, "Up"}] = chooses(Qt::Key_Up, 1, 0);
    c[{kFindWindow, "Enter"}] = [this](const Listed &) {
        FindWindow *window = findWindow();
        press(window, Qt::Key_Return);
        const Form *opened = nullptr;
        for (const FormSpec *form : forms::table()) {
            if (form != &Vostrel && form != &Locations && loaded(*form))
                opened = registry.window(*form);
        }
        ASSERT_NE(opened, nullptr) << "no page opened";
        const auto *panel = dynamic_cast<TextPanel *>(QApplication::focusWidget());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->window(), opened);
        EXPECT_EQ(panel->textCursor().selectedText().toLower(), "the");
        registry.Unload(opened->spec());
    };
    c[{kFindWindow, "Escape"}] = [this](const Listed &) {
        FindWindow *window = findWindow();
        press(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(loaded(Vostrel)) << "the window closed, not the menu";
    };
    return c;
}

TEST_F(ManualKeys, EveryKeyListedDoesWhatItsLineSays)
{
    const std::vector<Listed> listed = listedKeys();
    auto checks = this->checks();
    std::set<std::pair<QString, QString>> unchecked;
    for (const auto &entry : checks)
        unchecked.insert(entry.first);
    ASSERT_GE(listed.size(), 20u) << "the KEYS section was not read";
    for (const Listed &line : listed) {
        SCOPED_TRACE((line.where + ": " + line.key).toStdString());
        const auto check = checks.find({line.where, line.key});
        if (check == checks.end()) {
            ADD_FAILURE() << "listed, but nothing here presses it";
            continue;
        }
        unchecked.erase(check->first);
        check->second(line);
        settle();
    }
    for (const auto &[where, key] : unchecked)
        ADD_FAILURE() << (where + ": " + key).toStdString() << " works, but the manual page does not list it";
}

// Every key a layout binds to a control, and the Ctrl+F of a window that leads to pages, is listed
// for that window.
TEST(ManualPageKeys, ListEveryKeyTheLayoutsBind)
{
    std::set<std::pair<QString, QString>> listed;
    for (const Listed &line : listedKeys())
        listed.insert({line.where, line.key});
    for (const FormSpec *form : forms::table()) {
        const QString where = form == &Load ? kSplash : form == &Vostrel ? kMenu : kPage;
        std::vector<Key> bound;
        for (const ControlSpec *control : form->controls)
            bound.insert(bound.end(), control->keyboard.keys.begin(), control->keyboard.keys.end());
        for (const Key key : bound)
            EXPECT_TRUE(listed.count({where, wordsFor(key)})) << form->name << ": " << wordsFor(key).toStdString();
        // A window that leads to pages has its find window on Ctrl+F.
        if (!form->pages.empty()) {
            EXPECT_TRUE(listed.count({where, QStringLiteral("Ctrl+F")})) << form->name << ": Ctrl+F";
        }
    }
}

} // namespace
} // namespace vostrel::test
