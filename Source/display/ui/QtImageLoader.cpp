#include "display/ui/QtImageLoader.h"

#include "base/Files.h"

#include <QByteArray>

namespace qor {

namespace {

// A picture of a sequence is read by the file layer first, so that a pipe
// or a device in its place is refused at once instead of waited on.
constexpr size_t kMaxPictureBytes = 64u << 20;

}  // namespace

std::shared_ptr<SequenceImage> QtImageLoader::load(const std::string& path)
{
    std::string bytes;
    if (fs::readFile(path, bytes, kMaxPictureBytes) != fs::kNoErr)
        return nullptr;
    QImage image;
    if (!image.loadFromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
        || image.isNull())
        return nullptr;
    return std::make_shared<QtSequenceImage>(std::move(image));
}

}  // namespace qor
