/*
 * Draws an item into its own image through grabToImage and blocks, spinning the event loop, until
 * the grab reports ready.
 */
#include "tests/support/itempictures.h"

#include "tests/support/generouswait.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTest>

QObject *ItemPictures::take(QQuickItem *item)
{
    const QSharedPointer<QQuickItemGrabResult> result = item ? item->grabToImage() : nullptr;
    // A null item, or one that cannot be grabbed, gives null at once.
    if (!result)
        return nullptr;
    bool drawn = false;
    connect(result.data(), &QQuickItemGrabResult::ready, this, [&drawn] { drawn = true; });
    if (!QTest::qWaitFor([&drawn] { return drawn; }, generousWait))
        return nullptr;
    return new ItemPicture(result->image());
}
