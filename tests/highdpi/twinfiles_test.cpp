// Which file a picture is read from at this program's screen scale, and what happens when its twin
// is missing or broken: above 1x a picture without a twin falls back to its 1x file, and a twin of
// the wrong size or with damaged data is refused with its own name, as any damaged picture is. At
// 1x no twin is ever read, broken or not.
#include "assets.h"
#include "form.h"
#include "formregistry.h"
#include "layouttable.h"
#include "picturescale.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace vostrel::test {
namespace {

bool denser()
{
    return qApp->devicePixelRatio() > 1.0;
}

TEST(TwinFiles, EachPictureIsReadFromTheFileItsScaleCallsFor)
{
    const struct {
        const char *asset;
        const char *readAbove1x; // the file read on a denser screen
    } cases[] = {
        {"test-hidpi/paired.gif", "test-hidpi/paired@2x.gif"},
        {"test-hidpi/plain.gif", "test-hidpi/plain.gif"}, // no twin: the 1x file
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asset);
        EXPECT_EQ(pictureFileFor(c.asset, qApp->devicePixelRatio()), denser() ? c.readAbove1x : c.asset);
        const QImage picture = loadPictureFor(c.asset, qApp->devicePixelRatio(), LivePictures());
        const bool twin = denser() && std::string(c.readAbove1x) != c.asset;
        EXPECT_EQ(picture.devicePixelRatio(), twin ? 2.0 : 1.0);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(40, 30));
    }
}

TEST(TwinFiles, ABrokenTwinIsRefusedByItsOwnNameOnlyWhereItIsRead)
{
    static constexpr ControlSpec kControls[] = {
        {.name = "Picture", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test-hidpi/halfsize.gif"},
    };
    static constexpr auto kControlTable = inOrder(kControls);
    static constexpr ControlSpec kBrokenControls[] = {
        {.name = "Picture", .kind = ControlKind::Image, .rect = {0, 0, 40, 30}, .picture = "test-hidpi/broken.gif"},
    };
    static constexpr auto kBrokenControlTable = inOrder(kBrokenControls);
    static constexpr FormSpec kHalfSize{
        .name = "HalfSize", .clientWidth = 40, .clientHeight = 30, .controls = kControlTable};
    static constexpr FormSpec kBroken{
        .name = "Broken", .clientWidth = 40, .clientHeight = 30, .controls = kBrokenControlTable};
    static constexpr const FormSpec *kTable[] = {&kHalfSize, &kBroken};
    FormRegistry registry(kTable);
    const struct {
        const FormSpec *form;
        const char *problem;
    } cases[] = {
        {&kHalfSize, "test-hidpi/halfsize@2x.gif: 40 x 30 pixels where the layout has 80 x 60"},
        {&kBroken, "test-hidpi/broken@2x.gif: truncated GIF file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form->name);
        if (!denser()) {
            EXPECT_NO_THROW({ Form window(registry, *c.form); });
            continue;
        }
        try {
            Form window(registry, *c.form);
            ADD_FAILURE() << "the form loaded";
        } catch (const AssetError &error) {
            EXPECT_EQ(QString::fromLocal8Bit(error.what()), QString::fromLatin1(c.problem));
        }
    }
}

} // namespace
} // namespace vostrel::test
