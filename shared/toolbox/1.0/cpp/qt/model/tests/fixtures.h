#pragma once

#include "toolbox/error/dispatcher.h"
#include "toolbox/paper/paperlength.h"
#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/iversionsource.h"
#include "toolbox/qt/model/submodelslist.h"

#include <QUndoStack>

#include <vector>

// Stores and a document for the model tests.
namespace fixtures {

using namespace toolbox::qt::model;

// A length in points, as a QVariant.
inline QVariant points(double value)
{
    return QVariant::fromValue(toolbox::paper::fromNumber<toolbox::paper::universal_t>(value, 0));
}

// A store with one property of each kind the tests need; `ratio` also has a Qt property.
class Shape : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(double ratio READ ratio NOTIFY ratioChanged)
    // Tells the document which class to make when a map holds a child.
    Q_PROPERTY(fixtures::Shape *child READ child NOTIFY childChanged)

public:
    Q_INVOKABLE explicit Shape(toolbox::qt::model::Document *doc) : DataStore(doc)
    {
        registerProperty("ratio", 0.5, 0.0, 1.0);
        registerProperty("count", 0);
        registerProperty("name", QString("unnamed"));
        registerProperty("enabled", false);
        registerProperty("width", points(10), points(1), points(72));
        registerProperty("child", variantFromSubmodel(nullptr), QVariant(), QVariant(), kindSubmodel);
    }
    double ratio() { return dataProperty("ratio").toDouble(); }
    Shape *child() { return static_cast<Shape *>(submodelFromVariant(dataProperty("child")).get()); }

signals:
    void ratioChanged();
    void childChanged();
};

class Version : public IVersionSource
{
public:
    int version() const override { return 3; }
};

// The error events raised in this process, oldest first.
inline std::vector<toolbox::error::event> &events()
{
    static std::vector<toolbox::error::event> raised;
    return raised;
}

// Registers the fixtures' store classes and a handler that records error events; once per process.
inline void setUpProcess()
{
    static const bool done = [] {
        qRegisterMetaType<Shape *>();
        toolbox::error::add_handler([](const toolbox::error::event &e) { events().push_back(e); });
        return true;
    }();
    Q_UNUSED(done);
}

// A document with an undo stack and a Shape as its root.
struct Fixture
{
    Fixture()
        : ready((setUpProcess(), true)), stack(new QUndoStack),
          document(std::make_shared<Version>(), {}, stack)
    {
        document.setModel(document.createStore("fixtures::Shape"));
    }
    DataStore &root() { return *document.model(); }
    // A new Shape of this document.
    std::shared_ptr<DataStore> shape() { return document.createStore("fixtures::Shape"); }
    std::shared_ptr<SubmodelsList> list()
    {
        return std::static_pointer_cast<SubmodelsList>(
                document.createStore("toolbox::qt::model::SubmodelsList"));
    }

    bool ready;
    UndoStackPtr stack;
    Document document;
};

} // namespace fixtures
