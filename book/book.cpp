#include "book.h"

#include "assets.h"
#include "bookfile.h"
#include "bookmodel.h"
#include "booktexts.h"
#include "formregistry.h"

#include <stdexcept>

namespace vostrel::book {

namespace {

Book bookFor(const FormSpec *page)
{
    return page ? onePage(*page) : wholeGuide();
}

} // namespace

void install(FormRegistry &) { }

QString save(const QString &fileName, const FormSpec *page)
{
    const std::optional<Format> format = formatOf(fileName);
    try {
        return writeFile(fileName, bytesOf(bookFor(page), format.value_or(Format::Pdf)));
    } catch (const AssetError &error) {
        return booktexts::phrase(booktexts::kCannotRead).arg(error.asset(), error.reason());
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace vostrel::book
