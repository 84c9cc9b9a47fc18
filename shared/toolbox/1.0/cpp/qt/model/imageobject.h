#pragma once

#include "toolbox/qt/model/blob.h"
#include "toolbox/qt/model/dataproperty.h"
#include "toolbox/qt/model/datastore.h"

#include <QImage>

namespace toolbox::qt::model {

// A store holding a picture as PNG bytes in a Blob sub-model ("encodedImage"), serialised and undone
// like any sub-model. The picture is encoded when it is set and decoded on the first read after its
// bytes changed; the decoded picture is never serialised.
//
// Both constructors need a document: the blob is made through it. The property setters are where
// QML writes: what they throw stops there and is raised as an error event.
// Threads: that of its document.
class ImageObject : public DataStore
{
    Q_OBJECT
    // The blob holding the PNG bytes; owned by this object, never by QML.
    Q_PROPERTY(toolbox::qt::model::Blob *encodedImage READ encodedImageObject NOTIFY encodedImageChanged)
    // The decoded picture; null when the bytes are empty or do not decode.
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)

public:
    Q_INVOKABLE explicit ImageObject(toolbox::qt::model::Document *doc);
    // Sets the picture without recording it for undo.
    Q_INVOKABLE ImageObject(toolbox::qt::model::Document *doc, QImage image);

    std::shared_ptr<Blob> encodedImage() const;
    Blob *encodedImageObject() const;
    QImage image() const;
    void setImage(const QImage &image);

signals:
    void encodedImageChanged();
    void imageChanged();

protected:
    bool assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value) override;

private:
    void watchBlob();
    void dropDecoded();

    mutable QImage m_image;
    DataProperty<std::shared_ptr<DataStore>> m_encodedImage;
    QMetaObject::Connection m_blobConnection;
};

} // namespace toolbox::qt::model
