#include "toolbox/qt/ui/providers/dataprovidersmanager.h"

namespace toolbox::qt::ui {

DataProvidersManager::DataProvidersManager()
{
    // QML finds the type of the invokables' argument and result by its name.
    qRegisterMetaType<paper::units::length>();
}

DataProvidersManager &DataProvidersManager::instance()
{
    static DataProvidersManager manager;
    return manager;
}

paper::units::length DataProvidersManager::getCurrentUnits() const
{
    return m_currentUnits;
}

void DataProvidersManager::setCurrentUnits(paper::units::length value)
{
    if (!paper::isUnit(value) || value == m_currentUnits)
        return;
    m_currentUnits = value;
    emit systemUnitsChanged();
}

} // namespace toolbox::qt::ui
