#pragma once

#include "toolbox/qt/model/document.h"

namespace toolbox::qt::model {

// Turns a document's undo recording off for its lifetime and then restores it. Silencers nest: the
// outermost one restores the state from before the first. Made by Document::silence().
class silencer : public Document::ISilencer
{
public:
    explicit silencer(Document *document);
    ~silencer() override;

private:
    Document *m_document;
    bool m_savedEnabled;
};

} // namespace toolbox::qt::model
