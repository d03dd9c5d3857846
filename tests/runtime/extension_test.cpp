// The extension point's contract: what each extension is told of a window, in which order, in
// what state it finds the window then, and what becomes of a window an extension fails on.
#include "controls.h"
#include "extension.h"
#include "guitest.h"
#include "testforms.h"

#include <QPointer>

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace vostrel::test {
namespace {

// Writes what it is told into the event log, "<name>:panel:<control>" and "<name>:form:<form>",
// with a note when the window is not as the contract says it is then: recorded by the registry,
// not shown yet. It may be told to give up on one form.
class Recorder final : public Extension
{
public:
    explicit Recorder(std::string name, const FormSpec *failOn = nullptr)
        : m_name(std::move(name))
        , m_failOn(failOn)
    {
    }

    void textPanelBuilt(TextPanel &panel) override
    {
        const auto *form = dynamic_cast<const Form *>(panel.window());
        eventLog().push_back(m_name + ":panel:" + panel.objectName().toStdString()
                             + (form ? unlikeTheContract(*form) : " (in no form)"));
    }

    void formBuilt(Form &form) override
    {
        eventLog().push_back(m_name + ":form:" + form.objectName().toStdString() + unlikeTheContract(form));
        if (&form.spec() == m_failOn) {
            lastFailedOn = &form;
            throw std::runtime_error(m_name + " gave up");
        }
    }

    static inline QPointer<Form> lastFailedOn;

private:
    static std::string unlikeTheContract(const Form &form)
    {
        std::string notes;
        if (form.registry().window(form.spec()) != &form)
            notes += " (not recorded)";
        if (form.isVisible())
            notes += " (shown)";
        return notes;
    }

    std::string m_name;
    const FormSpec *m_failOn;
};

constexpr ControlSpec kNotesControls[] = {
    {.name = "Picture", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test/pattern-40x30.jpg"},
    {.name = "Text1", .kind = ControlKind::TextBox, .rect = {0, 40, 120, 40}, .text = "test/text.txt"},
    {.name = "Area", .kind = ControlKind::Image, .rect = {40, 0, 40, 30}},
    {.name = "Text2", .kind = ControlKind::TextBox, .rect = {0, 80, 120, 40}, .text = "test/text.txt"},
};
constexpr auto kNotesControlTable = inOrder(kNotesControls);
constexpr FormSpec kNotes{
    .name = "Notes", .clientWidth = 120, .clientHeight = 120, .controls = kNotesControlTable, .onLoad = logLoad};
constexpr FormSpec kHome{.name = "Home", .clientWidth = 60, .clientHeight = 40, .onLoad = logLoad};
constexpr const FormSpec *kTable[] = {&kHome, &kNotes};

class Extensions : public ::testing::Test
{
protected:
    void SetUp() override { eventLog().clear(); }
    void install(std::string name, const FormSpec *failOn = nullptr)
    {
        registry.install(std::make_unique<Recorder>(std::move(name), failOn));
    }
    FormRegistry registry{kTable};
};

TEST_F(Extensions, EachIsToldInTurnItsPanelsFirstOnceTheWindowIsRecordedAndBeforeItsLoadHandler)
{
    install("A");
    install("B");
    registry.Show(kNotes);
    const std::vector<std::string> toldOfNotes{
        "A:panel:Text1", "A:panel:Text2", "A:form:Notes", "B:panel:Text1",
        "B:panel:Text2", "B:form:Notes",  "load:Notes",
    };
    EXPECT_EQ(eventLog(), toldOfNotes);

    // Told once for each window built: showing it again builds nothing.
    eventLog().clear();
    registry.Show(kNotes);
    EXPECT_TRUE(eventLog().empty());

    // A window built again after an unload is told of again.
    registry.Show(kHome);
    registry.Unload(kNotes);
    settle();
    eventLog().clear();
    registry.Show(kNotes);
    EXPECT_EQ(eventLog(), toldOfNotes);
}

TEST_F(Extensions, OneInstalledLaterIsToldOfTheWindowsBuiltFromThenOn)
{
    install("A");
    registry.Show(kHome);
    install("B");
    registry.Show(kNotes);
    EXPECT_EQ(eventLog(),
              (std::vector<std::string>{"A:form:Home", "load:Home", "A:panel:Text1", "A:panel:Text2", "A:form:Notes",
                                        "B:panel:Text1", "B:panel:Text2", "B:form:Notes", "load:Notes"}));
}

TEST_F(Extensions, AFailureInFormBuiltIsReportedAsTheFormsAndLeavesNoWindow)
{
    install("A", &kNotes);
    install("B");
    registry.Show(kHome);
    ASSERT_FALSE(registry.hasEnded());
    eventLog().clear();

    MessageBoxAnswerer answerer;
    registry.Show(kNotes);
    ASSERT_TRUE(answerer.answered()) << "the error report is a message box";
    EXPECT_TRUE(answerer.text().contains("Cannot show Notes: A gave up")) << answerer.text().toStdString();
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"A:panel:Text1", "A:panel:Text2", "A:form:Notes"}))
        << "the extensions after it are not told, and the load handler does not run";
    EXPECT_EQ(registry.window(kNotes), nullptr);
    EXPECT_TRUE(Recorder::lastFailedOn.isNull()) << "the window it failed on is gone";
    EXPECT_TRUE(registry.hasEnded());
    EXPECT_EQ(registry.exitCode(), 1);
}

} // namespace
} // namespace vostrel::test
