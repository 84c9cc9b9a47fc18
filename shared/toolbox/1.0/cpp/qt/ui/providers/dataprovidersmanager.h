#pragma once

#include "toolbox/paper/units.h"

#include <QObject>

namespace toolbox::qt::ui {

// The units in which every data provider of the process shows paper lengths. They start at points on
// every run; nothing stores them. Used on the thread it was first used on; providers on other threads
// hear of a change through queued calls.
class DataProvidersManager : public QObject
{
    Q_OBJECT

public:
    DataProvidersManager();

    // Made on first use (thread-safe), gone at process exit.
    static DataProvidersManager &instance();

    Q_INVOKABLE toolbox::paper::units::length getCurrentUnits() const;
    // pt, mm, cm or in; anything else is ignored. Emits systemUnitsChanged() when the units change.
    Q_INVOKABLE void setCurrentUnits(toolbox::paper::units::length value);

signals:
    void systemUnitsChanged();

private:
    paper::units::length m_currentUnits = paper::units::pt;
};

} // namespace toolbox::qt::ui
