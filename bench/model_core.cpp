// The model framework's core against plain Qt doing the same work, measured in the same run:
//   undo       changes of one double property with undo on, then undo and redo of all of them, against
//              a QObject property set through setProperty by QUndoStack commands keeping old and new
//              QVariants (goal <= 3); undo_scaling is the cost per change at 4x the count against the
//              cost at 1x (goal <= 1.3);
//   list       appending items to a sub-models list with undo on, against QUndoStack commands keeping
//              the two whole QVariantLists of a plain list property (goal <= 2), with the peak memory of
//              each, measured in a child process of its own;
//   serialise  writing and reading back stores of six properties (into an empty list and into a list of
//              the same shape), against plain QObjects with six Q_PROPERTYs (goal <= 3).
// Each figure is the median of several repeats; --smoke runs tiny counts once.
#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/iversionsource.h"
#include "toolbox/qt/model/submodelslist.h"

#include <QUndoStack>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace toolbox::qt::model;

// Lets plainList put a std::shared_ptr<QObject> into a QVariantList item through
// QVariant::fromValue; without this declaration that call does not compile.
Q_DECLARE_METATYPE(std::shared_ptr<QObject>)

namespace {

using Clock = std::chrono::steady_clock;

// A version source that always reports 1; newDocument gives one to every Document it builds.
class Version : public IVersionSource
{
public:
    int version() const override { return 1; }
};

// A plain object with the six properties of a Record.
class PlainRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double x MEMBER m_x NOTIFY xChanged)
    Q_PROPERTY(double y MEMBER m_y NOTIFY yChanged)
    Q_PROPERTY(int count MEMBER m_count NOTIFY countChanged)
    Q_PROPERTY(int index MEMBER m_index NOTIFY indexChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY enabledChanged)
    Q_PROPERTY(QVariantList items MEMBER m_items NOTIFY itemsChanged)

signals:
    void xChanged();
    void yChanged();
    void countChanged();
    void indexChanged();
    void nameChanged();
    void enabledChanged();
    void itemsChanged();

private:
    double m_x = 0;
    double m_y = 0;
    int m_count = 0;
    int m_index = 0;
    QString m_name;
    bool m_enabled = false;
    QVariantList m_items;
};

// A store with six data properties.
class Record : public DataStore
{
    Q_OBJECT

public:
    // Registers six data properties whose initial value types (double, double, int, int, QString,
    // bool) match PlainRecord's first six properties and the cases of sampleValue, so both sides
    // store values of the same types.
    Q_INVOKABLE explicit Record(toolbox::qt::model::Document *doc) : DataStore(doc)
    {
        registerProperty("x", 0.0);
        registerProperty("y", 0.0);
        registerProperty("count", 0);
        registerProperty("index", 0);
        registerProperty("name", QString());
        registerProperty("enabled", false);
    }
};

// Index p names the property that sampleValue(p, i) fills, in both Record and PlainRecord; the two
// serialise benchmarks depend on this order.
const char *const propertyNames[] = { "x", "y", "count", "index", "name", "enabled" };

// Gives record i a value of the right type for property index p: for i = 4, p 1 gives 4 * 0.5 + 1
// = 3.0, p 3 gives 7, p 4 gives "4", and p 5 gives true only for odd i.
QVariant sampleValue(int property, int i)
{
    switch (property) {
    case 0:
    case 1:
        return i * 0.5 + property;
    case 2:
    case 3:
        return i + property;
    case 4:
        return QString::number(i);
    default:
        return i % 2 == 1;
    }
}

// One property change of a plain object, as the baseline's undo step.
class PlainChange : public QUndoCommand
{
public:
    PlainChange(QObject *object, const char *name, const QVariant &oldValue, const QVariant &newValue)
        : m_object(object), m_name(name), m_old(oldValue), m_new(newValue)
    { }
    void undo() override { m_object->setProperty(m_name, m_old); }
    // QUndoStack::push calls redo at once, but the caller has already set the new value, so the
    // first call only clears m_first; every later redo, after an undo, writes m_new again.
    void redo() override
    {
        if (!m_first)
            m_object->setProperty(m_name, m_new);
        m_first = false;
    }

private:
    // Not owned: the object must outlive the stack, which plainUndo and plainList ensure by
    // declaring the stack after it, so the stack is destroyed first.
    QObject *m_object;
    // Only the pointer is kept, so the name must outlive the command; the callers pass string
    // literals.
    const char *m_name;
    QVariant m_old;
    QVariant m_new;
    bool m_first = true;
};

// With undo true the document gets a new QUndoStack, otherwise an empty UndoStackPtr; it never
// gets store handlers. frameworkUndo dereferences the undo stack, so it must pass true.
std::unique_ptr<Document> newDocument(bool undo)
{
    return std::make_unique<Document>(std::make_shared<Version>(), QList<std::shared_ptr<IStoreHandler>>(),
                                      undo ? UndoStackPtr(new QUndoStack) : UndoStackPtr());
}

double seconds(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes the vector by value, so sorting leaves the caller's order alone. The vector must not be
// empty; for an even count it returns the upper of the two middle values, e.g. c for a < b < c <
// d.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of two measurements taken in turns, so that a change in the machine's load weighs on both.
std::pair<double, double> mediansInTurns(int repeats, const std::function<double()> &first,
                                         const std::function<double()> &second)
{
    std::vector<double> firstTimes, secondTimes;
    // Each repeat runs first and then second, so both see the same load in every round.
    for (int i = 0; i < repeats; ++i) {
        firstTimes.push_back(first());
        secondTimes.push_back(second());
    }
    return { median(firstTimes), median(secondTimes) };
}

double frameworkUndo(int changes)
{
    // Building the document and the Record happens outside the timed work, so only the changes,
    // undos and redos are measured.
    auto document = newDocument(true);
    document->setModel(std::make_shared<Record>(document.get()));
    DataStore &store = *document->model();
    QUndoStack &stack = *document->undoStack();
    return seconds([&] {
        // Values 0.5, 1.0, 1.5 and so on: each set differs from the one before it.
        for (int i = 1; i <= changes; ++i)
            store.setDataProperty("x", i * 0.5);
        // Undoes every change, then redoes every one, so the stack ends where the changes left it.
        while (stack.canUndo())
            stack.undo();
        while (stack.canRedo())
            stack.redo();
    });
}

double plainUndo(int changes)
{
    PlainRecord object;
    QUndoStack stack;
    // Reads the old value before setting the new one, so the pushed command can restore it on
    // undo.
    return seconds([&] {
        for (int i = 1; i <= changes; ++i) {
            const QVariant oldValue = object.property("x");
            const QVariant newValue = i * 0.5;
            object.setProperty("x", newValue);
            stack.push(new PlainChange(&object, "x", oldValue, newValue));
        }
        while (stack.canUndo())
            stack.undo();
        while (stack.canRedo())
            stack.redo();
    });
}

double frameworkList(int items)
{
    auto document = newDocument(true);
    SubmodelsList list(document.get());
    // Only the appends are timed; each appends a fresh DataStore of the same document.
    return seconds([&] {
        for (int i = 0; i < items; ++i)
            list.appendItem(std::make_shared<DataStore>(document.get()));
    });
}

double plainList(int items)
{
    PlainRecord holder;
    QUndoStack stack;
    return seconds([&] {
        // Each command keeps the whole list before and after its append, so step i keeps lists of
        // i and i + 1 items and the kept lists grow with the square of the item count.
        for (int i = 0; i < items; ++i) {
            const QVariantList oldItems = holder.property("items").toList();
            QVariantList newItems = oldItems;
            newItems.append(QVariant::fromValue(std::make_shared<QObject>()));
            holder.setProperty("items", newItems);
            stack.push(new PlainChange(&holder, "items", oldItems, newItems));
        }
    });
}

// Runs the work in a child process; gives its time and the child's peak resident memory in MiB.
std::pair<double, double> inChild(const std::function<double()> &work)
{
    // If the pipe cannot be made, gives zero time and zero memory.
    int channel[2];
    if (::pipe(channel) != 0)
        return { 0, 0 };
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The child runs the work on its own copy of the parent's memory, so each run's peak is
        // not mixed with another run's allocations.
        const double time = work();
        (void)!::write(channel[1], &time, sizeof time);
        // _exit ends the child at once, without running the exit handlers and static destructors
        // of the copied parent state.
        _exit(0);
    }
    ::close(channel[1]);
    // The parent closed its write end first, so if the child ends without writing, read meets end
    // of file and time stays 0.
    double time = 0;
    (void)!::read(channel[0], &time, sizeof time);
    ::close(channel[0]);
    struct rusage usage = {};
    int status = 0;
    ::wait4(child, &status, 0, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MiB, e.g. 51200 gives 50.0.
    return { time, usage.ru_maxrss / 1024.0 };
}

// Setup outside the timed part: source holds count records filled with sampleValue, sameShape
// holds count records with their registered defaults, and empty holds none.
double frameworkSerialise(int count)
{
    auto document = newDocument(false);
    SubmodelsList source(document.get());
    SubmodelsList empty(document.get());
    SubmodelsList sameShape(document.get());
    QVariantList sourceItems, sameShapeItems;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_shared<Record>(document.get());
        for (int p = 0; p < 6; ++p)
            record->setDataProperty(propertyNames[p], sampleValue(p, i));
        sourceItems.append(variantFromSubmodel(record));
        sameShapeItems.append(variantFromSubmodel(std::make_shared<Record>(document.get())));
    }
    source.setItemsList(sourceItems);
    sameShape.setItemsList(sameShapeItems);
    // The timed part serialises once and reads the same map back twice, into the empty list and
    // into the list of the same shape.
    return seconds([&] {
        const QVariantMap map = source.serialize();
        empty.deserialize(map, false);
        sameShape.deserialize(map, false);
    });
}

// One QVariantMap per object, keyed by the six names of propertyNames, with the same order as the
// objects.
QVariantList writePlain(const std::vector<std::unique_ptr<PlainRecord>> &objects)
{
    QVariantList maps;
    for (const auto &object : objects) {
        QVariantMap map;
        for (const char *name : propertyNames)
            map.insert(QString::fromLatin1(name), object->property(name));
        maps.append(map);
    }
    return maps;
}

// When objects is empty, first makes one object per map (the empty-list case); otherwise objects
// must hold at least maps.size() objects, as sameShape does.
void readPlain(const QVariantList &maps, std::vector<std::unique_ptr<PlainRecord>> &objects)
{
    if (objects.empty()) {
        for (int i = 0; i < maps.size(); ++i)
            objects.push_back(std::make_unique<PlainRecord>());
    }
    for (int i = 0; i < maps.size(); ++i) {
        const QVariantMap map = maps.at(i).toMap();
        for (auto value = map.begin(); value != map.end(); ++value)
            objects[i]->setProperty(value.key().toLatin1().constData(), value.value());
    }
}

double plainSerialise(int count)
{
    // Only source is filled; sameShape gets count default objects and empty stays empty until
    // readPlain fills it.
    std::vector<std::unique_ptr<PlainRecord>> source, empty, sameShape;
    for (int i = 0; i < count; ++i) {
        source.push_back(std::make_unique<PlainRecord>());
        for (int p = 0; p < 6; ++p)
            source.back()->setProperty(propertyNames[p], sampleValue(p, i));
        sameShape.push_back(std::make_unique<PlainRecord>());
    }
    return seconds([&] {
        const QVariantList maps = writePlain(source);
        readPlain(maps, empty);
        readPlain(maps, sameShape);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    // Smoke mode runs each measurement once, so its medians are single values.
    const int repeats = smoke ? 1 : 7;
    const int changes = smoke ? 100 : 10000;
    const int items = smoke ? 40 : 4000;
    const int records = smoke ? 100 : 10000;
    qRegisterMetaType<Record *>();

    const auto [undoPlain, undoFramework] = mediansInTurns(
            repeats, [&] { return plainUndo(changes); }, [&] { return frameworkUndo(changes); });
    // Both runs use the framework, at 1x and 4x the change count, to see whether the cost per
    // change stays level.
    const auto [undoSmall, undoLarge] = mediansInTurns(
            repeats, [&] { return frameworkUndo(changes); }, [&] { return frameworkUndo(4 * changes); });
    std::printf("undo: %d changes, undo and redo: plain %.2f ms, framework %.2f ms; %d changes: %.2f ms\n",
                changes, undoPlain * 1e3, undoFramework * 1e3, 4 * changes, undoLarge * 1e3);
    std::printf("ratio undo %.2f (goal <= 3)\n", undoFramework / undoPlain);
    // Cost per change at 4x over cost per change at 1x: a small run of 10 ms and a large run of 48
    // ms give 12 / 10 = 1.2.
    std::printf("ratio undo_scaling %.2f (goal <= 1.3)\n", undoLarge / 4 / undoSmall);

    std::vector<double> listPlainTimes, listFrameworkTimes;
    double listPlainPeak = 0, listFrameworkPeak = 0;
    // Each repeat runs the plain list and the framework list, each in a child process of its own;
    // times take the median, peaks the highest value seen.
    for (int i = 0; i < repeats; ++i) {
        const auto plain = inChild([&] { return plainList(items); });
        const auto framework = inChild([&] { return frameworkList(items); });
        listPlainTimes.push_back(plain.first);
        listFrameworkTimes.push_back(framework.first);
        listPlainPeak = std::max(listPlainPeak, plain.second);
        listFrameworkPeak = std::max(listFrameworkPeak, framework.second);
    }
    const double listPlain = median(listPlainTimes), listFramework = median(listFrameworkTimes);
    std::printf("list: %d appends: plain %.2f ms, peak %.1f MiB; framework %.2f ms, peak %.1f MiB\n", items,
                listPlain * 1e3, listPlainPeak, listFramework * 1e3, listFrameworkPeak);
    std::printf("ratio list %.2f (goal <= 2)\n", listFramework / listPlain);
    // Ratio of the highest peaks, with no goal printed for it.
    std::printf("ratio list_memory %.2f\n", listFrameworkPeak / listPlainPeak);

    const auto [serialisePlain, serialiseFramework] = mediansInTurns(
            repeats, [&] { return plainSerialise(records); }, [&] { return frameworkSerialise(records); });
    std::printf("serialise: %d records of 6 properties, written and read twice: plain %.2f ms, framework "
                "%.2f ms\n",
                records, serialisePlain * 1e3, serialiseFramework * 1e3);
    std::printf("ratio serialise %.2f (goal <= 3)\n", serialiseFramework / serialisePlain);
    return 0;
}

#include "model_core.moc"
