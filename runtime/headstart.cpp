#include "headstart.h"

#include "assets.h"
#include "form.h"
#include "formregistry.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace vostrel {

Q_LOGGING_CATEGORY(lcHeadStart, "vostrel.headstart", QtWarningMsg)

struct HeadStartDecoding {
    std::string asset;
    std::thread::id owner; // the thread that may take the picture
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool givenUp = false; // no longer wanted: dropped as soon as it exists
    QImage picture;
    std::exception_ptr failure;
};

namespace {

// What the head start still holds for the thread that began it.
std::mutex g_mutex;
std::shared_ptr<HeadStartDecoding> g_waiting; // the picture, until taken or given up
const FormSpec *g_incomplete = nullptr;       // the start-up form, until its window is built
std::thread::id g_incompleteOwner;

// Completes the start-up window once its first frame is on the screen: after its first paint
// event, from the message loop, so that the frame is out first.
class CompleteAfterFirstFrame final : public QObject
{
public:
    explicit CompleteAfterFirstFrame(Form &form)
        : QObject(&form)
        , m_form(form)
    {
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_form.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { complete(); });
        }
        return false;
    }

private:
    void complete()
    {
        if (!m_form.isRetired() && !m_form.registry().hasEnded()) {
            try {
                m_form.completeAfterFirstFrame();
            } catch (const AssetError &error) {
                m_form.registry().reportFailure(m_form.spec(), error);
                return;
            }
            qCDebug(lcHeadStart) << "completed:" << m_form.objectName();
        }
        deleteLater();
    }

    Form &m_form;
};

void giveUp(HeadStartDecoding &decoding)
{
    std::lock_guard lock(decoding.mutex);
    decoding.givenUp = true;
    decoding.picture = QImage();
    decoding.failure = nullptr;
}

} // namespace

HeadStart::HeadStart(const FormSpec &startUpForm)
    : m_decoding(std::make_shared<HeadStartDecoding>())
{
    m_decoding->owner = std::this_thread::get_id();
    {
        std::lock_guard lock(g_mutex);
        g_incomplete = &startUpForm;
        g_incompleteOwner = m_decoding->owner;
    }
    if (startUpForm.backPicture.empty())
        return;
    m_decoding->asset = std::string(startUpForm.backPicture);
    QByteArray bytes;
    try {
        bytes = readAsset(m_decoding->asset);
    } catch (const AssetError &) {
        return; // the window reports it when it asks for the picture
    }
    // Decoding into an image made here lets the worker allocate none: a new QImage asks the
    // QGuiApplication for its primary screen's resolution, and the worker must leave the
    // application alone while it is being created.
    QImage target = jpegDecodeTarget(bytes);
    if (target.isNull())
        return;

    // Two more things must happen on this thread before the worker starts. Qt takes the first
    // thread that uses it for its main thread. And Qt's list of image plugins is built from the
    // library paths, which the QApplication's constructor resets without a lock: a reader asked
    // for a format that no plugin has builds the list now (reading the plugins' metadata, loading
    // none of them), so that the worker never reads those paths.
    QThread::currentThread();
    QBuffer nothing;
    QImageReader listPlugins(&nothing, "none");
    listPlugins.setAutoDetectImageFormat(false);
    listPlugins.canRead();
    {
        std::lock_guard lock(g_mutex);
        g_waiting = m_decoding;
    }
    m_worker = std::thread([decoding = m_decoding, bytes = std::move(bytes), target = std::move(target)]() mutable {
        QImage picture;
        std::exception_ptr failure;
        try {
            picture = decodePicture(decoding->asset, bytes, std::move(target));
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(decoding->mutex);
        if (!decoding->givenUp) {
            decoding->picture = std::move(picture);
            decoding->failure = failure;
        }
        decoding->done = true;
        decoding->finished.notify_all();
    });
}

HeadStart::~HeadStart()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_waiting == m_decoding)
            g_waiting.reset();
        if (g_incompleteOwner == m_decoding->owner)
            g_incomplete = nullptr;
    }
    giveUp(*m_decoding);
    if (m_worker.joinable())
        m_worker.join();
}

std::optional<QImage> HeadStart::take(std::string_view asset)
{
    std::shared_ptr<HeadStartDecoding> decoding;
    {
        std::lock_guard lock(g_mutex);
        if (!g_waiting || g_waiting->owner != std::this_thread::get_id())
            return std::nullopt;
        decoding = std::exchange(g_waiting, nullptr);
    }
    if (decoding->asset != asset) {
        qCDebug(lcHeadStart) << "given up:" << decoding->asset.c_str() << "is not the first picture asked for";
        giveUp(*decoding);
        return std::nullopt;
    }
    std::unique_lock lock(decoding->mutex);
    qCDebug(lcHeadStart) << (decoding->done ? "ready:" : "waiting for:") << decoding->asset.c_str();
    decoding->finished.wait(lock, [&] { return decoding->done; });
    qCDebug(lcHeadStart) << "taken:" << decoding->asset.c_str();
    if (decoding->failure)
        std::rethrow_exception(std::exchange(decoding->failure, nullptr));
    return std::exchange(decoding->picture, QImage());
}

bool HeadStart::completesAfterFirstFrame(Form &form)
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_incomplete || g_incompleteOwner != std::this_thread::get_id())
            return false;
        const bool startUp = g_incomplete == &form.spec();
        g_incomplete = nullptr;
        if (!startUp)
            return false;
    }
    new CompleteAfterFirstFrame(form);
    return true;
}

} // namespace vostrel
