#pragma once

#include "formspec.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace vostrel {

struct HeadStartDecoding; // what the worker hands over

// Decodes the start-up form's background picture on a worker thread while the QApplication is
// being created. Connecting to the display takes about as long as decoding the splash's
// 640 x 480 JPEG; side by side instead of one after the other, the splash is up sooner. This is
// the program's one start-only step, and it changes nothing the form shows: the window is built
// from its layout as always, and loadPicture() hands over the picture decoded here instead of
// decoding it again.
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

private:
    std::shared_ptr<HeadStartDecoding> m_decoding;
    std::thread m_worker;
};

} // namespace vostrel
