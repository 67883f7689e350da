#pragma once

#include <QIcon>
#include <QString>

// The program's named images: the desktop theme's icon where a freedesktop name fits, our own
// SVG from the resources otherwise.
namespace AppIcons {

QIcon icon(const QString& name);
// Makes the compiled-in resources (icons, help pages) available; safe to call more than once.
void initResources();

} // namespace AppIcons
