/*
 * Implements ImageObject. The constructor registers a new Blob with the document and as the
 * "encodedImage" sub-model, then connects to its changes. setImage encodes the picture as PNG into
 * the blob. Any data property change of the current blob clears the cached picture, which image()
 * decodes again from the bytes on the next read.
 */
#include "toolbox/qt/model/imageobject.h"

#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/qt/model/document.h"

#include <QBuffer>
#include <QQmlEngine>

namespace toolbox::qt::model {

namespace {

const QString encodedImageName = QStringLiteral("encodedImage");

void keepFromQml(Blob *blob)
{
    if (blob)
        QQmlEngine::setObjectOwnership(blob, QQmlEngine::CppOwnership);
}

} // namespace

ImageObject::ImageObject(Document *doc) : DataStore(doc), m_encodedImage(this, encodedImageName)
{
    auto blob = std::make_shared<Blob>(doc);
    doc->registerStore(blob);
    registerProperty("encodedImage", variantFromSubmodel(blob), QVariant(), QVariant(), kindSubmodel);
    watchBlob();
}

ImageObject::ImageObject(Document *doc, QImage image) : ImageObject(doc)
{
    // The initial picture is set silenced, so building the object adds no undo step.
    const auto silenced = doc->silence();
    setImage(image);
}

std::shared_ptr<Blob> ImageObject::encodedImage() const
{
    return std::dynamic_pointer_cast<Blob>(m_encodedImage.get());
}

Blob *ImageObject::encodedImageObject() const
{
    Blob *blob = encodedImage().get();
    keepFromQml(blob);
    return blob;
}

QImage ImageObject::image() const
{
    // A failed or empty decode leaves the cache null, so every later read tries again.
    if (m_image.isNull()) {
        if (const auto blob = encodedImage())
            m_image.loadFromData(blob->data());
    }
    return m_image;
}

void ImageObject::setImage(const QImage &image)
{
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        // An equal picture changes nothing: no bytes are written and no signal is sent.
        if (image == m_image)
            return;
        m_image = image;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG", -1);
        if (const auto blob = encodedImage())
            blob->setData(png);
        notifyPropertyChanged(QStringLiteral("image"));
    });
}

// Only this object's own link to the old blob is cut: the document and listeners stay connected. It
// is cut once the new blob is held, so that a refused assignment leaves the old one watched.
bool ImageObject::assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value)
{
    if (name != encodedImageName)
        return DataStore::assignProperty(name, info, value);
    keepFromQml(encodedImage().get());
    const bool changed = DataStore::assignProperty(name, info, value);
    disconnect(m_blobConnection);
    // Watches the blob now held, which is the old one again when the value did not change.
    watchBlob();
    return changed;
}

void ImageObject::watchBlob()
{
    Blob *blob = encodedImage().get();
    keepFromQml(blob);
    if (blob)
        m_blobConnection = connect(blob, &DataStore::dataPropertyChanged, this, &ImageObject::dropDecoded);
}

void ImageObject::dropDecoded()
{
    // Clearing the cache makes the next image() call decode the new bytes.
    m_image = QImage();
    emit imageChanged();
}

} // namespace toolbox::qt::model
