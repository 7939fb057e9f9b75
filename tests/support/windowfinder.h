#pragma once

#include <QWidget>

// Controls are found by their object names; members of a control array
// carry their index in the "Index" property.
template<class T = QWidget> T* FindControl(const QWidget* root, const QString& name, int index = -1)
{
    for (T* widget : root->findChildren<T*>(name)) {
        if (index < 0 || widget->property("Index").toInt() == index)
            return widget;
    }
    return nullptr;
}
