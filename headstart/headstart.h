#pragma once

#include "extension.h"
#include "formspec.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vostrel {

struct HeadStartDecoding; // what the worker hands over

// What the start-up window does differently so that it is on the screen sooner; the program's one
// start-only step. It changes nothing the window shows: the window is built from its layout as
// always. Two things move off the road to its first frame:
//
// - its background picture is decoded on a worker thread while the QApplication is being created
//   (connecting to the display takes about as long as decoding the splash's 640 x 480 JPEG; side
//   by side instead of one after the other), and handed to the window when it asks for it;
// - its icon and mouse pointers are set, and it is activated, just after its first frame: that
//   means loading Qt's icon plugin and its colour tables, and on X11 a round trip to the display
//   server, and the splash need not wait for either. It has no title bar or taskbar button to
//   show the icon or the activation, a pointer already over its link turns into the hand a moment
//   after it appears, and the keyboard reaches it a moment later too.
//
// Begun before the QApplication exists, it is installed on the registry like any extension. The
// first picture a window asks for settles it: the start-up picture takes what the worker decoded
// (waiting for it if need be, and a decoding failure is thrown there, just as if the picture had
// been decoded then); any other first picture (say the sharper twin on a high-density screen)
// gives it up unused. Only the first window built, if it is the start-up form's, completes after
// its first frame; a failure to load its icon or a pointer then goes to the error report.
class HeadStart final : public Extension
{
public:
    // Begins decoding the form's background picture if it is a JPEG whose frame header tells its
    // size; any other is left to be decoded as usual when the window is built. Meant for before
    // the QApplication is created.
    explicit HeadStart(const FormSpec &startUpForm);
    // Waits for the worker; a picture nobody took is released.
    ~HeadStart() override;
    HeadStart(const HeadStart &) = delete;
    HeadStart &operator=(const HeadStart &) = delete;

    std::optional<QImage> decodedAhead(std::string_view file) override;
    void formBuilt(Form &form) override;

private:
    void beginDecoding(std::string_view asset);

    const FormSpec *m_startUpForm;                 // until the first window is built
    std::shared_ptr<HeadStartDecoding> m_decoding; // until the first picture is asked for
    std::thread m_worker;
};

} // namespace vostrel
