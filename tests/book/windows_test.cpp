// The book from the guide's windows, driven as a user drives them: the main menu's context menu by
// the mouse and by the keyboard, "Print this page..." in a text panel's, Ctrl+P on a page and its
// print dialog printing to a file, the save dialog's proposal and what saving writes, and a failure
// told in a message box while the guide goes on.
#include "bookcheck.h"
#include "booktexts.h"
#include "controls.h"
#include "guidetest.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace vostrel;
using namespace vostrel::test;
using booktexts::phrase;

// Steps for the windows that open one after the other while the guide waits in one of them (a
// context menu, a dialog): each step waits for a popup or modal window of its kind and does what a
// user would in it. A step runs from a timer of its own, so that a window it opens can be waited
// for in turn while the step itself waits.
class Script
{
public:
    template <class Window>
    void then(std::function<void(Window *)> step)
    {
        m_steps.push_back({[](QWidget *active) { return qobject_cast<Window *>(active) != nullptr; },
                           [step](QWidget *active) { step(qobject_cast<Window *>(active)); }});
    }

    Script()
    {
        m_poll.callOnTimeout([this] {
            QWidget *active = QApplication::activePopupWidget();
            if (!active)
                active = QApplication::activeModalWidget();
            if (m_steps.empty() || !active || active == m_last || !m_steps.front().first(active))
                return;
            m_last = active;
            const std::function<void(QWidget *)> act = m_steps.front().second;
            m_steps.pop_front();
            QTimer::singleShot(0, active, [act, active] { act(active); });
        });
        m_poll.start(20);
    }

    bool done() const { return m_steps.empty(); }

private:
    std::deque<std::pair<std::function<bool(QWidget *)>, std::function<void(QWidget *)>>> m_steps;
    QWidget *m_last = nullptr;
    QTimer m_poll;
};

// The names screen readers find for a menu's items, and the items' own texts.
QStringList accessibleItems(QMenu *menu)
{
    QStringList names;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
        QAccessibleInterface *item = accessible->child(i);
        if (item->role() == QAccessible::MenuItem && !item->text(QAccessible::Name).isEmpty())
            names.append(item->text(QAccessible::Name));
    }
    return names;
}

void choose(QMenu *menu, const char *item)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == phrase(item)) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "no item " << item;
    menu->close();
}

class BookWindows : public Guide
{
};

// Each way to open the main menu's context menu: a right click on the picture, the Menu key,
// Shift+F10.
TEST_F(BookWindows, TheMainMenusContextMenuOpensByMouseAndKeyboardWithItsItemsNamed)
{
    Form *menu = show(forms::Vostrel);
    const QStringList expected
        = {phrase(booktexts::kSaveEpub), phrase(booktexts::kSavePdf), phrase(booktexts::kPrintGuide)};
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"right click", [&] { QTest::mouseClick(menu->windowHandle(), Qt::RightButton, {}, QPoint(320, 150)); }},
        {"Menu key", [&] { QTest::keyClick(menu, Qt::Key_Menu); }},
        {"Shift+F10", [&] { QTest::keyClick(menu, Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const auto &[way, open] : ways) {
        QStringList items;
        Script script;
        script.then<QMenu>([&](QMenu *popup) {
            items = accessibleItems(popup);
            popup->close();
        });
        open();
        EXPECT_TRUE(waitFor([&] { return script.done(); })) << way << ": no context menu";
        EXPECT_EQ(items, expected) << way;
    }
}

TEST_F(BookWindows, ATextPanelsContextMenuOffersToPrintThePage)
{
    Form *page = show(forms::Weapons);
    for (const ControlSpec *panel : {&weapons::leftText, &weapons::rightText}) {
        auto &text = page->control<TextPanel>(*panel);
        QStringList items;
        Script script;
        script.then<QMenu>([&](QMenu *popup) {
            items = accessibleItems(popup);
            popup->close();
        });
        text.setFocus();
        QTest::keyClick(&text, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(waitFor([&] { return script.done(); }));
        EXPECT_TRUE(items.contains(phrase(booktexts::kPrintPage))) << items.join(u'|').toStdString();
    }
}

// Ctrl+P on a page opens the print dialog; printing to a file through it writes the page alone.
TEST_F(BookWindows, CtrlPPrintsThePageThroughThePrintDialog)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    Form *page = show(forms::Cheats);
    bool dialogSeen = false;
    Script script;
    script.then<QPrintDialog>([&](QPrintDialog *dialog) {
        dialogSeen = true;
        // To a file: the dialog's own destination list and file field, as a user sets them.
        if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"))) {
            for (int i = 0; i < printers->count(); ++i) {
                if (printers->itemText(i).contains(QLatin1String("PDF")))
                    printers->setCurrentIndex(i);
            }
        }
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(file);
        dialog->accept();
    });
    page->activateWindow();
    QTest::keyClick(page, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return script.done(); }, 10'000)) << "no print dialog";
    ASSERT_TRUE(dialogSeen);
    ASSERT_TRUE(waitFor([&] { return QFileInfo(file).size() > 0; }, 10'000)) << "nothing printed to the file";
    const QString printed = pdfText(file, 1, 1);
    const PageFacts cheats = [] {
        for (PageFacts &facts : topicPages()) {
            if (facts.page == &forms::Cheats)
                return facts;
        }
        return PageFacts{};
    }();
    const QStringList firstWords = wordsOf(cheats.texts.front()).mid(0, 8);
    EXPECT_TRUE(wordsOf(printed).join(u' ').contains(firstWords.join(u' '))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(phrase(booktexts::kContents))) << "the page alone, not the guide";
    EXPECT_TRUE(loaded(forms::Cheats));
}

// Saving from the menu: the dialog proposes the guide's name in the documents folder; the book is
// written where the user says, and nothing else is written, the dialog's memory included.
class SavingFromTheMenu : public BookWindows
{
protected:
    SavingFromTheMenu()
    {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME"})
            m_saved.emplace_back(name, qgetenv(name));
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
        QDir(m_home.path()).mkdir(QStringLiteral("Documents"));
    }
    ~SavingFromTheMenu() override
    {
        for (const auto &[name, value] : m_saved)
            qputenv(name, value);
    }

    // Opens the menu's context menu, chooses an item and answers the save dialog with a file;
    // returns the file the dialog proposed.
    QString saveThrough(const char *item, const QString &file)
    {
        Form *menu = show(forms::Vostrel);
        QString proposed;
        Script script;
        script.then<QMenu>([item](QMenu *popup) { choose(popup, item); });
        script.then<QFileDialog>([&](QFileDialog *dialog) {
            proposed = dialog->selectedFiles().value(0);
            // Typed into the file name field, as a user types a path.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(file);
            static_cast<QDialog *>(dialog)->accept(); // as Save does, the file dialog's checks included
        });
        menu->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(waitFor([&] { return script.done(); }, 10'000)) << "no save dialog";
        return proposed;
    }

    QTemporaryDir m_home;
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

TEST_F(SavingFromTheMenu, ProposesTheGuidesNameInTheDocumentsFolderAndWritesOnlyTheBook)
{
    QTemporaryDir out;
    const struct {
        const char *item;
        const char *extension;
        const char *starts;
    } formats[] = {{booktexts::kSaveEpub, ".epub", "PK\x03\x04"}, {booktexts::kSavePdf, ".pdf", "%PDF"}};
    for (const auto &format : formats) {
        const QString file = out.filePath(QStringLiteral("book") + QLatin1String(format.extension));
        const QString proposed = saveThrough(format.item, file);
        EXPECT_EQ(proposed,
                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/'
                      + phrase(booktexts::kFileStem) + QLatin1String(format.extension));
        ASSERT_TRUE(waitFor([&] { return QFileInfo(file).size() > 0; }, 10'000)) << format.extension;
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.read(4).startsWith(format.starts));
    }
    EXPECT_EQ(contentsOf(m_home.path()), QStringList{m_home.filePath(QStringLiteral("Documents"))});
    EXPECT_EQ(contentsOf(out.path()).size(), 2);
}

TEST_F(SavingFromTheMenu, AFailureIsToldInAMessageBoxAndTheGuideGoesOn)
{
    QTemporaryDir out;
    QFile notAFolder(out.filePath(QStringLiteral("notes")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly) && notAFolder.write("notes") > 0);
    notAFolder.close();
    const QString file = notAFolder.fileName() + QStringLiteral("/book.epub");
    MessageBoxAnswerer answer;
    saveThrough(booktexts::kSaveEpub, file);
    ASSERT_TRUE(waitFor([&] { return answer.answered(); }, 10'000)) << "no message box";
    EXPECT_EQ(answer.title(), phrase(booktexts::kCannotSave));
    EXPECT_TRUE(answer.text().contains(file) && answer.text().contains(QLatin1String("not a folder")))
        << answer.text().toStdString();
    EXPECT_FALSE(registry.hasEnded());
    EXPECT_TRUE(loaded(forms::Vostrel));
}

} // namespace
