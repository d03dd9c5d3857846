#pragma once

// Reading the pictures and texts embedded in the program. Every asset is decoded when the form
// that shows it is loaded and lives only as long as that form's window: nothing goes through a
// global cache, so unloading a form really releases its pictures. The loaders check each file
// before and while Qt decodes it, and throw AssetError for one that is missing or damaged; they
// may run on any thread.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace vostrel {

// A form could not be built because one of its assets is missing or broken.
class AssetError final : public std::runtime_error
{
public:
    AssetError(std::string_view asset, const QString &reason);
    const QString &asset() const { return m_asset; }
    const QString &reason() const { return m_reason; }

private:
    QString m_asset;
    QString m_reason;
};

// The resource path of an asset named relative to the assets folder.
QString assetResourcePath(std::string_view asset);

// The bytes of an embedded file. Throws AssetError when there is none.
QByteArray readAsset(std::string_view asset);

// Decodes an embedded JPEG, GIF or ICO picture into an opaque image ready to draw.
QImage loadPicture(std::string_view asset);

// Decodes an embedded ICO file into the image of a window icon, keeping its transparent parts.
QImage loadIconImage(std::string_view asset);

// Decodes an embedded CUR file into a cursor's image and the hot spot the file stores.
struct CursorImage {
    QImage image;
    QPoint hotSpot;
};
CursorImage loadCursorImage(std::string_view asset);

// Decodes an embedded page text: Windows-1251 bytes with CR LF line ends.
QString loadPageText(std::string_view asset);

// Counts pictures while they are alive: one counts from when it is handed to counted() until the
// last copy of its pixels is gone, wherever that copy is kept, even past this count's own end. A
// registry counts the pictures its windows decode (FormRegistry::livePictures()), which shows
// whether unloading a form really releases them.
class LivePictures final
{
public:
    LivePictures();

    int count() const;
    // The same picture, counted from now on.
    QImage counted(QImage image) const;

private:
    std::shared_ptr<std::atomic<int>> m_count; // shared with the pictures counted
};

} // namespace vostrel
