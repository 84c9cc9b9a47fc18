/*
 * Keeps a document's animations as submodels and writes their values into a frame document.
 * addAnimation and animationForKey are where QML calls in: each pointer they return stays in C++
 * ownership, and creation failures become error events. frameDocument makes one instance of the
 * document's own class and copies the root model into it whenever documentChanged has marked it
 * stale. documentAt then writes each animation's value into that copy.
 */
#include "toolbox/qt/model/animation/timeline.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/qt/model/accesspoint.h"
#include "toolbox/qt/model/animation/animation.h"
#include "toolbox/qt/model/animation/interpolatorregistry.h"
#include "toolbox/qt/model/document.h"

#include <QQmlEngine>

namespace toolbox::qt::model::animation {

namespace {

// QML must never delete what the timeline owns.
Animation *keptFromQml(Animation *animation)
{
    // A null pointer, from a failed add or an unknown key path, passes through untouched.
    if (animation)
        QQmlEngine::setObjectOwnership(animation, QQmlEngine::CppOwnership);
    return animation;
}

} // namespace

Timeline::Timeline(Document *document) : SubmodelsList(document)
{
    // A timeline read back from a map makes its animations and keys by class name.
    static const bool registered = (qRegisterMetaType<Animation *>(), qRegisterMetaType<Key *>(), true);
    Q_UNUSED(registered);
    if (document)
        connect(document, &Document::documentChanged, this, [this] { m_frameStale = true; });
}

Timeline::~Timeline() = default;

Animation *Timeline::addAnimation(QString keyPath)
{
    Animation *animation = nullptr;
    // On a throw, the exception is raised as an error event and animation stays null.
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] { animation = createAnimation(keyPath); });
    return keptFromQml(animation);
}

Animation *Timeline::animationForKey(QString keyPath)
{
    for (QObject *item : items()) {
        auto *animation = qobject_cast<Animation *>(item);
        if (animation && animation->keyPath() == keyPath)
            return keptFromQml(animation);
    }
    return nullptr;
}

std::vector<std::shared_ptr<Animation>> Timeline::animations()
{
    std::vector<std::shared_ptr<Animation>> result;
    for (const QVariant &element : itemsList()) {
        if (auto animation = std::dynamic_pointer_cast<Animation>(submodelFromVariant(element)))
            result.push_back(std::move(animation));
    }
    return result;
}

std::shared_ptr<Document> Timeline::frameDocument()
{
    if (!m_frameDocument) {
        const QMetaObject *meta = document() ? document()->metaObject() : nullptr;
        if (!meta)
            throw error::exception("Can not retrieve QMetaObject for the document type.", error::show);
        UndoStackPtr noUndo;
        // The argument's type name must match the constructor's parameter; the null UndoStackPtr
        // leaves the frame without an undo stack.
        QObject *made = meta->newInstance(QGenericArgument("UndoStackPtr", &noUndo));
        auto *frame = qobject_cast<Document *>(made);
        if (!frame) {
            // newInstance gives null when no constructor fits; anything it made that is not a
            // Document is deleted.
            delete made;
            throw error::exception("Document construction failed.", error::show);
        }
        m_frameDocument.reset(frame);
        // A new frame holds only constructor defaults, so it is copied below.
        m_frameStale = true;
    }
    if (m_frameStale) {
        // The root model is carried over whole, by serialising the document's model and loading
        // the result into the frame.
        m_frameDocument->model()->deserialize(document()->model()->serialize(), true);
        m_frameStale = false;
    }
    return m_frameDocument;
}

std::shared_ptr<Document> Timeline::documentAt(time_t t)
{
    const std::shared_ptr<Document> frame = frameDocument();
    // Values go into the frame's model, so the document keeps its own.
    applyAt(frame->model().get(), t);
    return frame;
}

void Timeline::applyAt(DataStore *model, time_t t)
{
    for (const std::shared_ptr<Animation> &animation : animations())
        access_point(model, animation->keyPath()).setValue(animation->valueAt(t));
}

bool Timeline::acceptsItem(std::shared_ptr<DataStore> item)
{
    return qobject_cast<Animation *>(item.get()) != nullptr;
}

Animation *Timeline::createAnimation(const QString &keyPath)
{
    // Repeated adds of one key path share one animation.
    if (Animation *existing = animationForKey(keyPath))
        return existing;
    auto animation = std::make_shared<Animation>(document(), keyPath);
    document()->registerStore(animation);
    // What silence() returns lives until this function returns or throws, covering the lookup and
    // the append.
    const auto silenced = document()->silence();
    const int type = access_point(document()->model().get(), keyPath).type();
    // An empty name asks for the type's default interpolator.
    const auto interpolator = findInterpolator(type, std::string());
    if (!interpolator) {
        throw error::exception("Can not find interpolator for type presented by path "
                               + keyPath.toStdString());
    }
    animation->setInterpolatorObject(interpolator);
    // Appended only after an interpolator is set, so a failed lookup leaves the timeline's count
    // unchanged.
    appendItem(animation);
    return animation.get();
}

} // namespace toolbox::qt::model::animation
