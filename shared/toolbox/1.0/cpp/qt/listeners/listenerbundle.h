#pragma once

#include <QStringList>

#include <functional>
#include <list>
#include <memory>

namespace toolbox::qt {

// One listener per path from the same root, in the order of the paths, each calling `onChange`
// after its own changed(); what the multi-listeners are made of. Throws what a listener's
// constructor throws.
template<typename Listener, typename Root>
std::list<std::shared_ptr<Listener>> listenToEach(const Root &root, const QStringList &paths,
                                                  const std::function<void()> &onChange)
{
    std::list<std::shared_ptr<Listener>> listeners;
    for (const QString &path : paths) {
        auto listener = std::make_shared<Listener>(root, path);
        listener->callback = onChange;
        listeners.push_back(std::move(listener));
    }
    return listeners;
}

} // namespace toolbox::qt
