#pragma once

#include "host/sim/simdocument.h"

#include <QByteArray>
#include <string>

namespace hostsim {

// The simulated host's document file: JSON of our own making (see host/README.md). Reading checks
// the structure and throws std::runtime_error with the reason; art without an "id" gets a new one.
QByteArray documentToJson(const SimDocument &document);
SimDocument documentFromJson(const QByteArray &json);

SimDocument loadDocument(const std::string &path);
void saveDocument(const SimDocument &document, const std::string &path);

} // namespace hostsim
