#pragma once

#include "toolbox/qt/model/animation/key.h"
#include "toolbox/qt/model/submodelslist.h"

#include <memory>
#include <vector>

namespace toolbox::qt::model {
class Document;
}

namespace toolbox::qt::model::animation {

class Animation;

// The list of a document's animations; every document makes one. It also keeps a frame document: a
// second document of the same class, copied from the document when it changed, into which the
// animated values of a time are written. The document's class needs an invokable constructor taking
// one UndoStackPtr that sets its root model.
//
// The invokables are where QML calls in: their animations stay owned by the timeline, and what they
// throw is raised as an error event. Threads: that of its document.
class Timeline : public SubmodelsList
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Timeline(toolbox::qt::model::Document *document);
    ~Timeline() override;

    // The animation of the key path, made with the default interpolator of the property's type when
    // there is none yet; null when that fails.
    Q_INVOKABLE toolbox::qt::model::animation::Animation *addAnimation(QString keyPath);
    // The first animation of exactly that key path, or null.
    Q_INVOKABLE toolbox::qt::model::animation::Animation *animationForKey(QString keyPath);
    std::vector<std::shared_ptr<Animation>> animations();

    // Made on first use, copied again after the document changed. Throws toolbox::error::exception
    // (flag 1) when the document's class cannot make one.
    std::shared_ptr<Document> frameDocument();
    // The frame document with every animation applied at time t.
    std::shared_ptr<Document> documentAt(time_t t);
    // Writes each animation's value at time t into the model, at the animation's key path.
    void applyAt(DataStore *model, time_t t);

    bool acceptsItem(std::shared_ptr<DataStore> item) override;

private:
    Animation *createAnimation(const QString &keyPath);

    std::shared_ptr<Document> m_frameDocument;
    bool m_frameStale = true;
};

} // namespace toolbox::qt::model::animation
