#pragma once

#include "formspec.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace vostrel {

class Form;
struct HeadStartDecoding; // what the worker hands over

// What the start-up window does differently so that it is on the screen sooner; the program's one
// start-only step. It changes nothing the window shows: the window is built from its layout as
// always. Two things move off the road to its first frame:
//
// - its background picture is decoded on a worker thread while the QApplication is being created
//   (connecting to the display takes about as long as decoding the splash's 640 x 480 JPEG; side
//   by side instead of one after the other), and loadPicture() hands it over;
// - its icon and mouse pointers are set, and it is activated, just after its first frame
//   (completesAfterFirstFrame).
//
// The first picture that the thread which began the head start asks loadPicture() for takes it,
// waiting for the worker if need be; a decoding failure is thrown there, just as if the picture
// had been decoded then. If that first picture is another one (say the sharper twin of the
// picture on a high-density screen), the head start's picture is given up unused.
class HeadStart final
{
public:
    // Begins decoding the form's background picture if it is a JPEG whose frame header tells its
    // size; any other is left to be decoded as usual when the window is built. Meant for before
    // the QApplication is created.
    explicit HeadStart(const FormSpec &startUpForm);
    // Waits for the worker; a picture nobody took is released.
    ~HeadStart();
    HeadStart(const HeadStart &) = delete;
    HeadStart &operator=(const HeadStart &) = delete;

    // For loadPicture(): the picture decoded ahead, if a head start begun on this thread is still
    // waiting to be taken and was begun for this asset. The first call on that thread settles it.
    static std::optional<QImage> take(std::string_view asset);

    // For Form: true if this is the start-up form's window, the first built on the thread that
    // began the head start; Form::completeAfterFirstFrame() then runs just after its first frame
    // is on the screen (a failure goes to the error report as any other). It sets the icon and
    // the mouse pointers, which means loading Qt's icon plugin and its colour tables, and it
    // activates the window, which Qt on X11 does with a round trip to the display server: the
    // splash need not wait for either. It has no title bar or taskbar button to show the icon or
    // the activation, a pointer already over its link turns into the hand a moment after it
    // appears, and the keyboard reaches it a moment later too.
    static bool completesAfterFirstFrame(Form &form);

private:
    std::shared_ptr<HeadStartDecoding> m_decoding;
    std::thread m_worker;
};

} // namespace vostrel
