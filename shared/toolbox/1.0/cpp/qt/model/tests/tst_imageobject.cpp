/*
 * Tests ImageObject, which keeps its picture as encoded bytes in a Blob submodel under the
 * encodedImage property and emits imageChanged when that blob's data changes. init() gives each
 * test a new undo stack and a Document built on it, so command counts start at zero. makeImage()
 * registers each object with that document. The tests cover PNG round trips, undo, repeated equal
 * images, construction with an image, swapping the blob, reading back serialized data and refusing
 * a cycle.
 */
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/blob.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/imageobject.h"

#include <QQmlEngine>
#include <QUndoStack>
#include <QtTest>

using namespace toolbox::qt::model;

namespace {

QImage filled(QColor color)
{
    // A small 4 by 3 image in one colour, so equal colours give pixel-equal images.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

bool samePicture(const QImage &a, const QImage &b)
{
    // Both sides are converted to ARGB32 so that a picture decoded in another format is compared
    // by pixels, not by format.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ImageObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTripThroughPng();
    void undoShowsPreviousPicture();
    void sameImageAgainRecordsNothing();
    void builtWithImageRecordsNothing();
    void replacedBlobKeepsOtherReceivers();
    void readBackDecodesOnFirstRead();
    void readingWithResetRecordsNothing();
    void itselfAsItsBlobIsRefused();

private:
    std::shared_ptr<ImageObject> makeImage()
    {
        // The object is registered with the document, as a document-created store would be.
        auto image = std::make_shared<ImageObject>(m_document.get());
        m_document->registerStore(image);
        return image;
    }

    UndoStackPtr m_undo;
    std::unique_ptr<Document> m_document;
};

void ImageObjectTest::init()
{
    m_undo.reset(new QUndoStack);
    // The document gets a null version, no store handlers and the fresh undo stack.
    m_document = std::make_unique<Document>(nullptr, QList<std::shared_ptr<IStoreHandler>>(), m_undo);
}

void ImageObjectTest::roundTripThroughPng()
{
    const auto object = makeImage();
    // The blob has C++ ownership, so a QML engine will not delete it.
    QCOMPARE(QQmlEngine::objectOwnership(object->encodedImageObject()), QQmlEngine::CppOwnership);
    QSignalSpy imageChanged(object.get(), &ImageObject::imageChanged);
    const QImage red = filled(Qt::red);
    object->setImage(red);
    // One setImage emits imageChanged twice but records a single undo step, and the blob's bytes
    // begin with the PNG signature.
    QCOMPARE(imageChanged.count(), 2);
    QCOMPARE(m_undo->count(), 1);
    QVERIFY(object->encodedImage()->data().startsWith("\x89PNG"));
    QVERIFY(samePicture(object->image(), red));
}

void ImageObjectTest::undoShowsPreviousPicture()
{
    const auto object = makeImage();
    object->setImage(filled(Qt::red));
    object->setImage(filled(Qt::blue));
    QVERIFY(samePicture(object->image(), filled(Qt::blue)));
    QSignalSpy imageChanged(object.get(), &ImageObject::imageChanged);
    m_undo->undo();
    // Each undo steps back one image with one imageChanged, and the first undo returns to the null
    // image held before any setImage.
    QCOMPARE(imageChanged.count(), 1);
    QVERIFY(samePicture(object->image(), filled(Qt::red)));
    m_undo->undo();
    QVERIFY(object->image().isNull());
}

void ImageObjectTest::sameImageAgainRecordsNothing()
{
    const auto object = makeImage();
    object->setImage(filled(Qt::red));
    QSignalSpy imageChanged(object.get(), &ImageObject::imageChanged);
    QSignalSpy dataChanged(object->encodedImage().get(), &Blob::dataChanged);
    // An equal image records nothing, leaves the blob's data untouched and emits no imageChanged.
    object->setImage(filled(Qt::red));
    QCOMPARE(m_undo->count(), 1);
    QCOMPARE(dataChanged.count(), 0);
    QCOMPARE(imageChanged.count(), 1);
}

void ImageObjectTest::builtWithImageRecordsNothing()
{
    // Constructing with an image records no step and leaves undo enabled afterwards.
    ImageObject object(m_document.get(), filled(Qt::green));
    QCOMPARE(m_undo->count(), 0);
    QVERIFY(m_document->isUndoEnabled());
    QVERIFY(samePicture(object.image(), filled(Qt::green)));
}

void ImageObjectTest::replacedBlobKeepsOtherReceivers()
{
    const auto object = makeImage();
    const auto oldBlob = object->encodedImage();
    QSignalSpy oldData(oldBlob.get(), &Blob::dataChanged);
    auto newBlob = std::make_shared<Blob>(m_document.get());
    m_document->registerStore(newBlob);
    // After the swap, the old blob still signals its own receivers but no longer drives
    // imageChanged, and the new blob does. The old blob stays in the registry while oldBlob still
    // owns it.
    object->setDataProperty("encodedImage", variantFromSubmodel(newBlob));
    QCOMPARE(QQmlEngine::objectOwnership(newBlob.get()), QQmlEngine::CppOwnership);

    QSignalSpy imageChanged(object.get(), &ImageObject::imageChanged);
    oldBlob->setData("old");
    QCOMPARE(oldData.count(), 1);
    QCOMPARE(imageChanged.count(), 0);
    newBlob->setData("new");
    QCOMPARE(imageChanged.count(), 1);
    QCOMPARE(m_document->findStore(oldBlob.get()), oldBlob);
}

void ImageObjectTest::readBackDecodesOnFirstRead()
{
    const auto object = makeImage();
    object->setImage(filled(Qt::red));
    const QVariantMap map = object->serialize();
    const auto copy = makeImage();
    // image() on the copy yields the picture carried by the serialized bytes.
    copy->deserialize(map, false);
    QVERIFY(samePicture(copy->image(), filled(Qt::red)));
}

// The blob is reset with its image before the bytes are read back: neither counts as an undo step.
void ImageObjectTest::readingWithResetRecordsNothing()
{
    const auto object = makeImage();
    object->setImage(filled(Qt::red));
    const QVariantMap map = object->serialize();

    object->deserialize(map, true);

    // The single step is the original setImage; undoing it reaches the null image, and redo brings
    // red back.
    QCOMPARE(m_undo->count(), 1);
    QVERIFY(m_document->isUndoEnabled());
    m_undo->undo();
    QVERIFY(object->image().isNull());
    m_undo->redo();
    QVERIFY(samePicture(object->image(), filled(Qt::red)));
}

void ImageObjectTest::itselfAsItsBlobIsRefused()
{
    const auto object = makeImage();
    const auto blob = object->encodedImage();
    // Taking itself as its blob is refused, and the old blob stays attached and still drives
    // imageChanged.
    QVERIFY_EXCEPTION_THROWN(object->setDataProperty("encodedImage", variantFromSubmodel(object)),
                             toolbox::error::exception);
    QCOMPARE(object->encodedImage(), blob);
    QSignalSpy imageChanged(object.get(), &ImageObject::imageChanged);
    blob->setData("bytes");
    QCOMPARE(imageChanged.count(), 1);
}

QTEST_MAIN(ImageObjectTest)
#include "tst_imageobject.moc"
