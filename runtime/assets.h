#pragma once

// Reading the pictures and texts embedded in the program. Every asset is decoded when the form
// that shows it is loaded and lives only as long as that form's window: nothing goes through a
// global cache, so unloading a form really releases its pictures.

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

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

// Decodes an embedded ICO file into a window icon, keeping its transparent parts.
QIcon loadIcon(std::string_view asset);
// The same icon's image, for whoever builds the icon itself.
QImage loadIconImage(std::string_view asset);

// Decodes an embedded CUR file into a cursor with the hot spot the file stores.
QCursor loadCursor(std::string_view asset);
// The same cursor's image and hot spot, for whoever builds the cursor itself.
struct CursorImage {
    QImage image;
    QPoint hotSpot;
};
CursorImage loadCursorImage(std::string_view asset);

// Decodes an embedded page text: Windows-1251 bytes with CR LF line ends.
QString loadPageText(std::string_view asset);

// How many pictures decoded by the loaders above are alive: one counts from its decoding until
// the last copy of its pixels is gone, wherever that copy is kept. Read-only, for checking that
// unloading a form really releases what it decoded.
int liveDecodedPictures();

} // namespace vostrel
