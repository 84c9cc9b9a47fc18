/*
 * Base of the providers. It holds the bound object as a QPointer, the key and the display options.
 * value() and setValue() wrap the subclass's readValue() and writeValue() in catchAtBoundary and
 * pass values through the transformer. initialize() picks that transformer once, from the type of
 * the value then read. For a paper length it also subscribes to the manager's unit changes, so
 * that units, precision and step follow the current units from then on.
 */
#include "toolbox/qt/ui/providers/dataproviderbase.h"

#include "toolbox/paper/paperlength.h"
#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/qt/ui/providers/dataprovidersmanager.h"
#include "toolbox/qt/ui/providers/datatransformer_currentunits.h"

namespace toolbox::qt::ui {

DataProviderBase::DataProviderBase(QObject *object, const QString &key, const QVariantMap &options)
    : m_object(object), m_key(key)
{
    if (options.contains(QStringLiteral("precision")))
        m_precision = options.value(QStringLiteral("precision")).toInt();
    if (options.contains(QStringLiteral("step")))
        m_step = options.value(QStringLiteral("step")).toDouble();
    if (options.contains(QStringLiteral("scale")))
        m_scale = options.value(QStringLiteral("scale")).toDouble();
}

QVariant DataProviderBase::value() const
{
    // A detached provider shows 0 rather than an invalid value.
    if (isDetached())
        return QVariant(0);
    QVariant shown;
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        const QVariant stored = readValue();
        // Nothing read is shown as nothing, not made a number of by the unit conversion.
        shown = stored.isValid() ? toUi(stored) : stored;
    });
    return shown;
}

void DataProviderBase::setValue(const QVariant &value)
{
    if (isDetached())
        return;
    // fromUi() runs inside the boundary as well, so a conversion failure becomes an event too.
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] { writeValue(fromUi(value)); });
}

QString DataProviderBase::units() const
{
    if (!m_unitValue)
        return QStringLiteral("??");
    return QString::fromStdString(paper::unitName(DataProvidersManager::instance().getCurrentUnits()));
}

int DataProviderBase::precision() const
{
    // Example: the default 2 becomes 3 in cm or in.
    return showsTenths() ? m_precision + 1 : m_precision;
}

double DataProviderBase::step() const
{
    // Example: the default 1.0 becomes 0.1 in cm or in.
    return showsTenths() ? m_step * 0.1 : m_step;
}

double DataProviderBase::scale() const
{
    return m_scale;
}

QVariant DataProviderBase::toUi(const QVariant &value) const
{
    return m_transformer ? m_transformer->toUi(value) : value;
}

QVariant DataProviderBase::fromUi(const QVariant &value) const
{
    return m_transformer ? m_transformer->fromUi(value) : value;
}

void DataProviderBase::initialize()
{
    // Later calls change nothing, even if the value's type has changed since.
    if (m_initialized)
        return;
    // Only a variant that holds a paper length counts; one that merely converts to it does not.
    paper::registerMetaTypes();
    // Called outside any boundary, so what readValue() throws reaches the caller of initialize().
    const int type = readValue().userType();
    if (type == qMetaTypeId<paper::universal_t>()) {
        m_unitValue = true;
        m_transformer = std::make_shared<DataTransformer_CurrentUnits<paper::universal_t>>();
    } else if (type == qMetaTypeId<paper::multi_t>()) {
        m_unitValue = true;
        m_transformer = std::make_shared<DataTransformer_CurrentUnits<paper::multi_t>>();
    }
    if (m_unitValue) {
        // Only unit values listen; other providers never refresh on a unit change.
        connect(&DataProvidersManager::instance(), &DataProvidersManager::systemUnitsChanged, this,
                &DataProviderBase::onSystemUnitsChanged);
    }
    m_initialized = true;
}

void DataProviderBase::onSystemUnitsChanged()
{
    // Emitted in this order, value first, then units, precision and step.
    emit valueChanged();
    emit unitsChanged();
    emit precisionChanged();
    emit stepChanged();
}

bool DataProviderBase::showsTenths() const
{
    if (!m_unitValue)
        return false;
    const int units = DataProvidersManager::instance().getCurrentUnits();
    // pt and mm keep the configured precision and step.
    return units == paper::units::cm || units == paper::units::in;
}

} // namespace toolbox::qt::ui
