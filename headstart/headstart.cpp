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
#include <utility>

namespace vostrel {

Q_LOGGING_CATEGORY(lcHeadStart, "vostrel.headstart", QtWarningMsg)

struct HeadStartDecoding {
    std::string asset;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool givenUp = false; // no longer wanted: dropped as soon as it exists
    QImage picture;
    std::exception_ptr failure;
};

namespace {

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
                m_form.completeDecoration();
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

// Qt's list of image plugins is built from the library paths, which the QApplication's
// constructor resets without a lock. A reader asked for a format that no plugin has builds the
// list now (reading the plugins' metadata, loading none of them), so that the worker never reads
// those paths.
void listImagePluginsNow()
{
    QBuffer nothing;
    QImageReader listPlugins(&nothing, "none");
    listPlugins.setAutoDetectImageFormat(false);
    listPlugins.canRead();
}

void decodeOnWorker(const std::shared_ptr<HeadStartDecoding> &decoding, const QByteArray &bytes, QImage target)
{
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
}

} // namespace

HeadStart::HeadStart(const FormSpec &startUpForm)
    : m_startUpForm(&startUpForm)
{
    if (!startUpForm.backPicture.empty())
        beginDecoding(startUpForm.backPicture);
}

void HeadStart::beginDecoding(std::string_view asset)
{
    QByteArray bytes;
    try {
        bytes = readAsset(asset);
    } catch (const AssetError &) {
        return; // the window reports it when it asks for the picture
    }
    // Decoding into an image made here lets the worker allocate none: a new QImage asks the
    // QGuiApplication for its primary screen's resolution, and the worker must leave the
    // application alone while it is being created.
    QImage target = jpegDecodeTarget(bytes);
    if (target.isNull())
        return;
    // Qt takes the first thread that uses it for its main thread: this one, not the worker.
    QThread::currentThread();
    listImagePluginsNow();
    m_decoding = std::make_shared<HeadStartDecoding>();
    m_decoding->asset = std::string(asset);
    m_worker = std::thread(decodeOnWorker, m_decoding, std::move(bytes), std::move(target));
}

HeadStart::~HeadStart()
{
    if (m_decoding)
        giveUp(*m_decoding);
    if (m_worker.joinable())
        m_worker.join();
}

std::optional<QImage> HeadStart::decodedAhead(std::string_view file)
{
    const std::shared_ptr<HeadStartDecoding> decoding = std::exchange(m_decoding, nullptr);
    if (!decoding)
        return std::nullopt;
    if (decoding->asset != file) {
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

void HeadStart::formBuilt(Form &form)
{
    const bool startUp = std::exchange(m_startUpForm, nullptr) == &form.spec();
    if (!startUp)
        return;
    form.deferDecoration();
    new CompleteAfterFirstFrame(form);
}

} // namespace vostrel
