#pragma once

#include "toolbox/paper/paperlength.h"
#include "toolbox/qt/ui/providers/dataprovidersmanager.h"
#include "toolbox/qt/ui/providers/datatransformer.h"

namespace toolbox::qt::ui {

// Shows a paper length (universal_t or multi_t) as a plain number in the current units of the
// application, and turns an edited number into a length of that unit. The edit replaces the whole
// length: what it held in other units is dropped.
template<typename Length>
class DataTransformer_CurrentUnits : public DataTransformer
{
public:
    // The length in the current units, as a double; NaN when the length is unknown there.
    QVariant toUi(const QVariant &value) const override
    {
        const Length length = paper::fromVariant<Length>(value);
        return QVariant(static_cast<double>(paper::valueIn(length, currentUnits())));
    }

    // A number that does not read as one counts as 0.
    QVariant fromUi(const QVariant &value) const override
    {
        const double number = value.toDouble();
        return QVariant::fromValue(paper::fromNumber<Length>(number, currentUnits()));
    }

private:
    static int currentUnits() { return DataProvidersManager::instance().getCurrentUnits(); }
};

} // namespace toolbox::qt::ui
