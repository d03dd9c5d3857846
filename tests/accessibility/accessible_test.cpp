// What a screen reader is told about the guide, read in-process through Qt's accessibility
// framework: each window's name, each control's role, name and actions, each picture's
// description, and presses that act as clicks do.
#include "guidetest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <set>

namespace vostrel::test {
namespace {

using namespace vostrel::forms;

// Converts a UTF-8 view from the form tables to a QString, passing the size explicitly so no
// terminating zero is assumed; used where the expected text comes from the tables themselves.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Each case reads as window plus control spec; callers that go on to use the widget assert it is
// not null first.
QWidget *controlOf(Form *window, const ControlSpec &control)
{
    return window->widgetOf(control);
}

// Throws rather than returning null, so a missing interface fails the test with the object's name
// instead of crashing on the first dereference.
QAccessibleInterface *accessibleOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        throw std::runtime_error("no accessible interface for " + object->objectName().toStdString());
    return iface;
}

// A widget with no action interface reports an empty list, so it compares equal to an expected {}
// just as one with an empty action list does.
QStringList actionsOf(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// ASSERT_NE inside a void helper returns from this helper only, not from the calling test: a
// failed check skips the action and the test carries on with its next expectation.
void press(QAccessibleInterface *iface)
{
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The action name strings that the expected lists and keyBindingsForAction compare against by
// value.
const QString kPress = QAccessibleActionInterface::pressAction();
const QString kFocus = QAccessibleActionInterface::setFocusAction();

TEST_F(Guide, ControlsHaveTheirRolesNamesAndActions)
{
    const struct {
        const FormSpec *form;
        const ControlSpec *control;
        QAccessible::Role role;
        QString name;
        QStringList actions;
    } cases[] = {
        // The menu's twelve buttons, named by the words drawn on them.
        {&Vostrel, &menu::features, QAccessible::Button, "Features", {kPress, kFocus}},
        {&Vostrel, &menu::cheats, QAccessible::Button, "Cheats", {kPress, kFocus}},
        {&Vostrel, &menu::weapons, QAccessible::Button, "Weapons", {kPress, kFocus}},
        {&Vostrel, &menu::clothing, QAccessible::Button, "Clothing", {kPress, kFocus}},
        {&Vostrel, &menu::eating, QAccessible::Button, "Eating", {kPress, kFocus}},
        {&Vostrel, &menu::walkthrough, QAccessible::Button, "Walkthrough-Guide", {kPress, kFocus}},
        {&Vostrel, &menu::gangs, QAccessible::Button, "Gangs", {kPress, kFocus}},
        {&Vostrel, &menu::vehicles, QAccessible::Button, "Vehicles", {kPress, kFocus}},
        {&Vostrel, &menu::locations, QAccessible::Button, "Locations", {kPress, kFocus}},
        {&Vostrel, &menu::overview, QAccessible::Button, "Overview", {kPress, kFocus}},
        {&Vostrel, &menu::zavev, QAccessible::Button, "Zavev", {kPress, kFocus}},
        {&Vostrel, &menu::exit, QAccessible::Button, "Exit", {kPress, kFocus}},
        // The splash's home-page line, the pages' banners and Close pictures.
        {&Load, &load::homePageLine, QAccessible::Link, "http://www.quillonsoft.example/", {kPress}},
        {&Cheats, &cheats::banner, QAccessible::Link, "Quillon Soft home page", {kPress}},
        {&Weapons, &weapons::banner, QAccessible::Link, "Quillon Soft home page", {kPress}},
        {&Walkthrough, &walkthrough::banner, QAccessible::Link, "Quillon Soft home page", {kPress}},
        {&Weapons, &weapons::close, QAccessible::Button, "Close", {kPress}},
        {&Clothing, &clothing::close, QAccessible::Button, "Close", {kPress}},
        {&Eating, &eating::close, QAccessible::Button, "Close", {kPress}},
        {&Quillon, &quillon::close, QAccessible::Button, "Close", {kPress}},
        // Pictures: graphics with nothing to press.
        {&Weapons, &weapons::knuckleIron, QAccessible::Graphic, "Knuckle Iron", {}},
        {&Overview, &overview::pcBoxCover, QAccessible::Graphic, "PC box cover", {}},
        {&Clothing, &clothing::kickbackLogo, QAccessible::Graphic, "Kickback logo", {}},
        // Text panels, named after their page or what they hold; the about line as static text.
        {&Vehicles, &vehicles::text, QAccessible::EditableText, "Vehicles", {kFocus}},
        {&Walkthrough, &walkthrough::text, QAccessible::EditableText, "Walkthrough-Guide", {kFocus}},
        {&Weapons, &weapons::leftText, QAccessible::EditableText, "Close-combat weapons and firearms", {kFocus}},
        {&Weapons,
         &weapons::rightText,
         QAccessible::EditableText,
         "Thrown weapons, heavy artillery, equipment and other items",
         {kFocus}},
        {&Quillon, &quillon::aboutLine, QAccessible::StaticText, qs(quillon::aboutLine.caption), {}},
    };
    // Each case shows its own form before looking up the widget; the trace names form and control
    // so a failure points at its row.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.form->name) + "." + std::string(c.control->name));
        Form *window = show(*c.form);
        QWidget *widget = controlOf(window, *c.control);
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface *iface = accessibleOf(widget);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_EQ(actionsOf(iface), c.actions);
        // The control's accessible parent must be the window itself, so a reader announces it as
        // part of that window.
        EXPECT_EQ(iface->parent()->object(), window);
    }
}

TEST_F(Guide, AClosePictureTellsItsKeys)
{
    Form *page = show(Gangs);
    QAccessibleInterface *close = accessibleOf(controlOf(page, gangs::close));
    // Both bindings for Press, Escape then Ctrl+W in that order, spelled in the platform's native
    // key names so the expected strings match what Qt reports there.
    EXPECT_EQ(close->actionInterface()->keyBindingsForAction(kPress),
              QStringList({QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText),
                           QKeySequence(Qt::CTRL | Qt::Key_W).toString(QKeySequence::NativeText)}));
}

TEST_F(Guide, EveryWindowIsNamedByItsCaption)
{
    // Every form in the table is shown in turn; only the splash carries a description, and every
    // other window's description must be empty.
    for (const FormSpec *form : forms::table()) {
        SCOPED_TRACE(form->name);
        QAccessibleInterface *iface = accessibleOf(show(*form));
        EXPECT_EQ(iface->role(), QAccessible::Window);
        EXPECT_EQ(iface->text(QAccessible::Name), qs(form->caption));
        EXPECT_EQ(iface->text(QAccessible::Description),
                  form == &Load ? QStringLiteral("Zivizerozo Zavev Vostrel is starting") : QString());
    }
}

// Every illustration of every page: a graphic with a name of its own and one sentence of its
// own on what it shows; a weapon picture names a weapon of the page's catalogue.
TEST_F(Guide, EveryPictureIsAGraphicWithItsOwnOneSentenceDescription)
{
    // A second sentence would start after a full stop, a question or an exclamation mark.
    const QRegularExpression sentenceBreak(QStringLiteral("[.!?]\\s+[A-Z]"));
    // Descriptions are gathered across all pages so that no two pictures anywhere share one; the
    // counter is checked against the total at the end.
    std::set<QString> descriptions;
    int pictures = 0;
    for (const FormSpec *form : forms::table()) {
        // These three forms are left out, so the total of 79 below covers the remaining pages
        // only.
        if (form == &Load || form == &Vostrel || form == &Quillon)
            continue;
        Form *window = show(*form);
        QString catalogue;
        // All text panels of the page are joined into one string, so a weapon's name can be looked
        // for anywhere in the page's catalogue.
        for (auto *panel : window->findChildren<QPlainTextEdit *>())
            catalogue += panel->toPlainText();
        for (const ControlSpec *control : form->controls) {
            // Only images without a click handler count as illustrations; an image with onClick,
            // such as a Close picture, acts as a button.
            if (control->kind != ControlKind::Image || control->onClick)
                continue;
            SCOPED_TRACE(std::string(form->name) + "." + std::string(control->name));
            ++pictures;
            QAccessibleInterface *iface = accessibleOf(controlOf(window, *control));
            const QString name = iface->text(QAccessible::Name);
            const QString description = iface->text(QAccessible::Description);
            EXPECT_EQ(iface->role(), QAccessible::Graphic);
            EXPECT_TRUE(actionsOf(iface).isEmpty());
            EXPECT_FALSE(name.isEmpty());
            // At least 40 characters keeps a description from being a bare repeat of the name;
            // with the end mark and the break pattern it holds to one sentence: "A car. Then a
            // bus." fails on ". T", while "a 4x4 vs. a bike." passes because no capital follows.
            EXPECT_GE(description.size(), 40) << description.toStdString();
            EXPECT_TRUE(description.endsWith('.') || description.endsWith('!')) << description.toStdString();
            EXPECT_FALSE(description.contains(sentenceBreak)) << description.toStdString();
            // insert's second member is false for a duplicate, which flags a description already
            // given to another picture.
            EXPECT_TRUE(descriptions.insert(description).second)
                << "said of another picture too: " << description.toStdString();
            // On the Weapons page the picture's name must appear both in its own description and
            // in the page's text panels.
            if (form == &Weapons) {
                EXPECT_TRUE(description.contains(name)) << description.toStdString();
                EXPECT_TRUE(catalogue.contains(name)) << name.toStdString() << " is not in the catalogue";
            }
        }
    }
    EXPECT_EQ(pictures, 79) << "30 scenes and covers, 9 logos, 40 weapon pictures";
}

TEST_F(Guide, APressDoesWhatAClickDoes)
{
    Form *menu = show(Vostrel);
    // handlersRun counts handler invocations; each press is checked against it, so a press is
    // shown to run exactly one handler or none.
    quint64 before = registry.handlersRun();
    press(accessibleOf(controlOf(menu, menu::weapons)));
    ASSERT_TRUE(loaded(Weapons)) << "the Weapons button";
    EXPECT_EQ(registry.handlersRun(), before + 1);

    // A picture has nothing to press: asking anyway does nothing.
    Form *weapons = registry.window(Weapons);
    before = registry.handlersRun();
    accessibleOf(controlOf(weapons, weapons::knuckleIron))->actionInterface()->doAction(kPress);
    EXPECT_EQ(registry.handlersRun(), before);

    // Pressing the Close picture unloads the Weapons form while the menu stays loaded.
    press(accessibleOf(controlOf(weapons, weapons::close)));
    EXPECT_FALSE(loaded(Weapons)) << "the Close picture";
    EXPECT_TRUE(loaded(Vostrel));

    // Exit ends the registry and hides the menu; the menu pointer is still used below to press
    // after the end.
    press(accessibleOf(controlOf(menu, menu::exit)));
    EXPECT_TRUE(registry.hasEnded()) << "Exit";
    EXPECT_FALSE(menu->isVisible());

    // After the end a press reaches no handler, as a click would not.
    before = registry.handlersRun();
    // Checks both that the handler count stays put and that the Features form never loads.
    press(accessibleOf(controlOf(menu, menu::features)));
    EXPECT_EQ(registry.handlersRun(), before);
    EXPECT_FALSE(loaded(Features));
}

TEST_F(Guide, TheSplashLinkPressOpensTheAboutWindow)
{
    // Starts the registry instead of showing a form directly; the splash is then looked up from
    // it.
    registry.start();
    Form *splash = registry.window(Load);
    ASSERT_NE(splash, nullptr);
    press(accessibleOf(controlOf(splash, load::homePageLine)));
    EXPECT_TRUE(loaded(Quillon));
    // The link opens the about window on top of the splash rather than replacing it.
    EXPECT_TRUE(loaded(Load)) << "the splash stays";
}

// The children a screen reader walks: each control once, in reading order, each knowing its
// place; the keyboard's focus ring is not among them.
TEST_F(Guide, WindowsListTheirControlsInReadingOrder)
{
    // Besides collecting names, checks that each child's parent and index lead back to the same
    // child, so a child a reader could reach but not locate again fails here.
    const auto childNames = [](QAccessibleInterface *window) {
        QStringList names;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            EXPECT_EQ(child->parent(), window);
            EXPECT_EQ(window->indexOfChild(child), i);
            names << child->text(QAccessible::Name);
        }
        return names;
    };
    Form *menu = show(Vostrel);
    // Tab brings up the focus ring on the first button; listing the children after that shows the
    // ring adds no child of its own.
    QTest::keyClick(menu->windowHandle(), Qt::Key_Tab); // the ring is up
    ASSERT_EQ(QApplication::focusWidget(), controlOf(menu, menu::features));
    // Reading order, not the order the buttons are declared in: Clothing comes straight after
    // Features here.
    EXPECT_EQ(childNames(accessibleOf(menu)),
              QStringList({"Features", "Clothing", "Eating", "Gangs", "Locations", "Zavev", "Exit", "Cheats", "Weapons",
                           "Walkthrough-Guide", "Vehicles", "Overview"}));

    const QStringList page = childNames(accessibleOf(show(Weapons)));
    // 44 children: two text panels, 40 weapon pictures, the Close picture and the banner; only the
    // first four and last three are spelled out.
    ASSERT_EQ(page.size(), 44);
    EXPECT_EQ(
        page.mid(0, 4),
        QStringList({"Close-combat weapons and firearms", "Thrown weapons, heavy artillery, equipment and other items",
                     "Knuckle Iron", "Jackflick Knife"}));
    EXPECT_EQ(page.mid(41), QStringList({"Roadside Jerrycan", "Close", "Quillon Soft home page"}));
}

} // namespace
} // namespace vostrel::test
