#pragma once

#include <QObject>
#include <QString>

namespace quendry::test {

// The child widget or action with this object name; the test ends at once when there is none.
template <typename T> T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

} // namespace quendry::test
